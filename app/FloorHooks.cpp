/*
 * Assigns AdScreen::create a function that builds a LocalAdScreen in the world it is given.
 */
#include "app/FloorHooks.h"

#include "services/ads/AdScreen.h"
#include "views/screens/LocalAdScreen.h"

namespace riftguard {

void ConnectFloors() {
  AdScreen::create = [](engine::World& world) -> engine::Component& { return LocalAdScreen::Create(world); };
}

}  // namespace riftguard
