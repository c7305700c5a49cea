#pragma once

namespace riftguard {

// The game's three scenes, as the scene loader knows them.
inline constexpr const char* kLoadingScene = "Loading";
inline constexpr const char* kStartScene = "Start";
inline constexpr const char* kGameScene = "Game";

}  // namespace riftguard
