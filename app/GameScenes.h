#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "base/SceneNames.h"

namespace engine {
class World;
}

namespace riftguard {

inline constexpr const char* kAdViewName = "AdUI";
// The prompt with its video already started: a look at the ad source (nothing is paid).
inline constexpr const char* kAdVideoViewName = "AdVideo";

// The views of the main scene that --view may open right after it loads
// ("MainUI", the home screen, is open anyway).
struct StartViewListing {
  std::string_view name;
  std::string_view note;  // a few words --help says beside the name; empty for most
};
// All of them, in the order --help names them.
std::vector<StartViewListing> StartViewListings();
bool IsStartView(const std::string& name);
void SetStartView(std::string name);
std::string StartViewName();

// Registers the loading scene, the main scene "Start" and the battle scene
// "Game" with the world.
void RegisterGameScenes(engine::World& world);

}  // namespace riftguard
