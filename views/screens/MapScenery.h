#pragma once

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace riftguard {

// The land a map segment's path runs through: trees, rocks and ponds drawn
// with the battle's shape parts and colours, in a band above the path and
// one below the mines, behind everything else of the segment.
void BuildMapScenery(engine::World& world, engine::Transform& segment);

}  // namespace riftguard
