#pragma once
#include <string>
#include <string_view>

#include "presentation/Palette.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace riftguard {

// Where an effect sits and what it is for; decides its default drawing and
// whether it lies on the ground (under the units) or in the air over them.
enum class EffectKind : std::uint8_t { Bullet, Hit, Point, Release, Buff, Area, Death };

// The kind an effect name implies: "...Bullet", "...Hit"/"...Impact",
// "...Point", "...Buff", else a release effect.
EffectKind KindOfEffectName(std::string_view name);

// Whether the name has a drawing of its own (every other name gets its
// kind's plain drawing).
bool HasOwnEffectLook(std::string_view name);

// Adds a "Look" child under `root` with the effect's pieces in the tint's
// colours, and an FxAnimator that animates them. Effects that the skills
// scale by their range are drawn for a radius of 1.
void BuildEffectLook(engine::World& world, engine::GameObject& root, std::string_view name, EffectKind kind,
                     const palette::Tint& tint);

}  // namespace riftguard
