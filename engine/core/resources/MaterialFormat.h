#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/resources/ResourceAssets.h"

namespace engine {

// A material file (.mat.json) is one JSON object with two optional keys:
//   {"tint": [r, g, b, a], "blend": "alpha" | "additive"}
// A missing key keeps the default (white, alpha). Any other key is refused
// so that a misspelt one is not silently ignored.
// On failure returns nullopt and says why in `error`.
std::optional<MaterialAsset> ParseMaterial(std::string_view text, std::string& error);

}  // namespace engine
