#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "data/save/PlayerData.h"

namespace riftguard {

// The record as a JSON object with its members in field order.
nlohmann::ordered_json PlayerDataToJson(const PlayerData& data);
// The text of the save file: indented, one member per line, UTF-8.
std::string ToSaveText(const PlayerData& data);

// Reads a save document. Members may come in any order; absent ones keep the
// value of a new record and unknown ones are ignored. A text that is not
// JSON, not an object, or has a known member of the wrong type (a number
// outside 32 bits included) gives nothing and says where in `error`.
std::optional<PlayerData> ParseSaveText(std::string_view text, std::string& error);

}  // namespace riftguard
