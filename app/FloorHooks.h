#pragma once

namespace riftguard {

// Sets the hooks through which a lower floor reaches a higher one for the
// whole run (the ad source's screen). The program calls it once at start;
// so do the tests' headless apps, so they run on the same wiring.
void ConnectFloors();

}  // namespace riftguard
