/*
 * Converts preference values to JSON text and back. Encoding visits each variant and wraps it in
 * an object whose single key names its type; decoding checks the version, then the "values"
 * object, then each entry by that tag and its range. The first problem rejects the whole text with
 * a reason, so a caller gets a complete map or none. IsStorableText tells beforehand which strings
 * the encoder can dump.
 */
#include "engine/core/files/PreferenceFormat.h"
#include "engine/core/files/JsonText.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using nlohmann::json;

constexpr int kFormatVersion = 1;
constexpr const char* kIntTag = "int";
constexpr const char* kFloatTag = "float";
constexpr const char* kStringTag = "string";

json EncodeValue(int value) { return json::object({{kIntTag, value}}); }
// Widening to double is exact, so the float read back equals the one written; 0.1f is stored as
// 0.10000000149011612.
json EncodeValue(float value) { return json::object({{kFloatTag, static_cast<double>(value)}}); }
json EncodeValue(const std::string& value) { return json::object({{kStringTag, value}}); }

std::optional<PreferenceValue> DecodeInt(const json& number) {
  constexpr std::int64_t kMin = std::numeric_limits<int>::min();
  constexpr std::int64_t kMax = std::numeric_limits<int>::max();
  // The parser stores non-negative integers as unsigned, so these are checked first:
  // 18446744073709551615 read as int64 would become -1 and pass the range test.
  if (number.is_number_unsigned()) {
    const auto value = number.get<std::uint64_t>();
    if (value > static_cast<std::uint64_t>(kMax)) return std::nullopt;
    return static_cast<int>(value);
  }
  const auto value = number.get<std::int64_t>();
  if (value < kMin || value > kMax) return std::nullopt;
  return static_cast<int>(value);
}

std::optional<PreferenceValue> DecodeFloat(const json& number) {
  const auto value = number.get<double>();
  // Checked while still a double, since 1e39 does not fit a float and converting it would be
  // undefined.
  if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(value);
}

// An entry is an object with exactly one type tag.
std::optional<PreferenceValue> DecodeValue(const json& entry) {
  if (!entry.is_object() || entry.size() != 1) return std::nullopt;
  const std::string& tag = entry.begin().key();
  const json& value = entry.begin().value();
  // A number with a fraction under the int tag is refused, while the float tag also takes whole
  // numbers.
  if (tag == kIntTag && value.is_number_integer()) return DecodeInt(value);
  if (tag == kFloatTag && value.is_number()) return DecodeFloat(value);
  if (tag == kStringTag && value.is_string()) return value.get<std::string>();
  return std::nullopt;
}

}  // namespace

std::string EncodePreferences(const PreferenceValues& values) {
  json encoded = json::object();
  for (const auto& [key, value] : values) {
    encoded[key] = std::visit([](const auto& v) { return EncodeValue(v); }, value);
  }
  const json document = {{"version", kFormatVersion}, {"values", std::move(encoded)}};
  return document.dump(2) + "\n";
}

std::optional<PreferenceValues> DecodePreferences(std::string_view text, std::string& error) {
  std::optional<json> parsed = ParseJson(text, error);
  if (!parsed) return std::nullopt;
  json& document = *parsed;

  const auto version = document.find("version");  // end() unless an object
  if (version == document.end() || *version != kFormatVersion) {
    error = "not a version " + std::to_string(kFormatVersion) + " preference file";
    return std::nullopt;
  }
  const auto encoded = document.find("values");
  if (encoded == document.end() || !encoded->is_object()) {
    error = "it has no \"values\" object";
    return std::nullopt;
  }
  PreferenceValues values;
  for (const auto& [key, entry] : encoded->items()) {
    auto value = DecodeValue(entry);
    if (!value) {
      error = "the value of key \"" + key + "\" is malformed or out of range";
      return std::nullopt;
    }
    values.emplace(key, std::move(*value));
  }
  return values;
}

// Runs the real serializer, whose dump throws on invalid UTF-8, so this test agrees with what
// EncodePreferences accepts.
bool IsStorableText(std::string_view text) {
  try {
    (void)json(std::string(text)).dump();
    return true;
  } catch (const json::type_error&) {  // invalid UTF-8
    return false;
  }
}

}  // namespace engine
