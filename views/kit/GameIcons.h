#pragma once
#include <optional>
#include <string_view>

#include "engine/core/render/DrawList.h"
#include "engine/core/render/Sprite.h"

namespace riftguard::game_icons {

// The image every icon is cut from, and the folder of the picked SVG files
// under the asset root (scripts/icons.sh writes them).
inline constexpr std::string_view kAtlasTexture = "Icons/Atlas";
inline constexpr std::string_view kFolder = "Icons";

// The picture of a game icon name ("Skill_1001", "Gold"): its region of the
// icon atlas. The atlas is built on the first call for the running
// application, from Data/IconMap and the SVG files it names; a file that is
// missing is logged (one line for all of them) and its icon has no picture.
// nullptr when the name maps to nothing or its picture is missing.
const engine::Sprite* Find(std::string_view name);
// The colour the icon map gives the icon, when it gives one.
std::optional<engine::Color> Tint(std::string_view name);

}  // namespace riftguard::game_icons
