#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Parses a whole JSON document; on failure returns nothing and describes
// where it went wrong (byte offset), for messages that name the file.
std::optional<nlohmann::json> ParseJson(std::string_view text, std::string& error);

}  // namespace engine
