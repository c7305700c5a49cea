#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using PreferenceValue = std::variant<int, float, std::string>;
// Ordered by key, so the saved text is the same for the same content.
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;

// The preference file is JSON with each value tagged by its type, so an int
// never comes back as a float:
//   {"version": 1, "values": {"vibrate": {"int": 1}, "volume": {"float": 0.5}}}
std::string EncodePreferences(const PreferenceValues& values);
// nullopt with a readable reason (JSON position included) when the text is
// not a preference file this version understands.
std::optional<PreferenceValues> DecodePreferences(std::string_view text, std::string& error);

// Whether the text can go into the file: JSON only holds valid UTF-8.
bool IsStorableText(std::string_view text);

}  // namespace engine
