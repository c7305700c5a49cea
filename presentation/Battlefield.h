#pragma once

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace riftguard {

// Dresses the battlefield built under `field`: the ground, a portal gate
// at every spawn anchor ("MonsterPos" children; the four sides at 26 when
// there are none) and the teleportation array's rings, runes and pulsing
// glow under its scaled "Range" child, so they grow with the stage's array
// size and sour as the array loses health. Call it once the array exists.
void BuildBattlefieldLook(engine::World& world, engine::Transform& field);

}  // namespace riftguard
