#pragma once
#include <string>
#include <string_view>

#include "engine/core/render/DrawList.h"
#include "base/Config.h"
#include "combat/SkillTypes.h"

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace riftguard {

class SkillUI;

// Size of a skill button in canvas units (1920 x 1080 landscape canvas).
inline constexpr float kSkillButtonSize = 130.f;

// Our skill art is drawn, not loaded (colours in SkillCardBuilder.h): the frame takes the rank's
// colour, the icon the series' colour with the first character of the name
// on it.
std::string SkillSign(std::string_view name);
// The language font when the localization is running, else the default.
std::string BattleFont();

// One equipped-skill button: pivot at its right edge, mid height, so the
// battle's column positions place it by that edge. Its first child holds
// everything shown (it is what hiding the skill buttons hides): the ready
// glow, the rank frame, the icon, its grey copy, the cooldown mask, the
// sign, the name and the energy cost badge. Call Init on the result.
SkillUI& BuildSkillButton(engine::World& world, engine::Transform* parent);

// The zone that cancels a skill drag: pivot at its right edge, mid height,
// placed on the right edge over the skill column, hidden. Its first child is
// the highlight shown while the finger is inside.
engine::GameObject& BuildCancelZone(engine::World& world, engine::Transform* parent);

}  // namespace riftguard
