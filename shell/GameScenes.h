#pragma once

namespace engine {
class World;
}

namespace riftguard {

inline constexpr const char* kLoadingScene = "Loading";
inline constexpr const char* kStartScene = "Start";
inline constexpr const char* kGameScene = "Game";

// Registers the loading scene, the main scene "Start" and the battle scene
// "Game" with the world.
void RegisterGameScenes(engine::World& world);

}  // namespace riftguard
