#pragma once
#include <string>

namespace engine {
class World;
}

namespace riftguard {

inline constexpr const char* kDemoSceneName = "Demo";

// A small scene that exercises the engine until the game's own scenes
// exist: a camera, an orbiting sprite, shapes, widgets, a blinking routine
// and a countdown timer.
void BuildDemoScene(engine::World& world);

}  // namespace riftguard
