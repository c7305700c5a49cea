/*
 * Parses material JSON strictly: ParseMaterial starts from the default material, lets ReadTint and
 * ReadBlend overwrite the values present, and stops at the first key or value it can't accept.
 */
#include "engine/core/resources/MaterialFormat.h"
#include "engine/core/files/JsonText.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using nlohmann::json;

bool ReadTint(const json& value, Color& tint) {
  if (!value.is_array() || value.size() != 4) return false;
  // All channels are checked before any is read, because get<float>() throws on a non-number. A
  // refused tint is left unchanged.
  for (const json& channel : value)
    if (!channel.is_number()) return false;
  tint = {value[0].get<float>(), value[1].get<float>(), value[2].get<float>(), value[3].get<float>()};
  return true;
}

bool ReadBlend(const json& value, BlendMode& blend) {
  // A value that is not a string compares unequal to both names, so it is refused without a type
  // check.
  if (value == "alpha") {
    blend = BlendMode::Alpha;
  } else if (value == "additive") {
    blend = BlendMode::Additive;
  } else {
    return false;
  }
  return true;
}

}  // namespace

std::optional<MaterialAsset> ParseMaterial(std::string_view text, std::string& error) {
  std::optional<json> parsed = ParseJson(text, error);
  if (!parsed) return std::nullopt;
  json& document = *parsed;
  if (!document.is_object()) {
    error = "it is not a JSON object";
    return std::nullopt;
  }

  MaterialAsset material;
  // An empty object skips the loop and yields the defaults.
  for (const auto& [key, value] : document.items()) {
    if (key == "tint") {
      if (!ReadTint(value, material.tint)) {
        error = "\"tint\" must be an array of 4 numbers";
        return std::nullopt;
      }
    } else if (key == "blend") {
      if (!ReadBlend(value, material.blend)) {
        error = "\"blend\" must be \"alpha\" or \"additive\"";
        return std::nullopt;
      }
    } else {
      error = "unknown key \"" + key + "\"";
      return std::nullopt;
    }
  }
  return material;
}

}  // namespace engine
