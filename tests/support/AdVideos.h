#pragma once
#include "services/ads/SDKManager.h"
#include "tests/support/HeadlessApp.h"

namespace riftguard::testing {

// Lets the local ad source play the pending rewarded video to its end (or
// to its failure): frames run until the facade waits on no video.
inline void WatchVideo(HeadlessApp& app, int maxFrames = 1200) {
  for (int frame = 0; frame < maxFrames && SDKManager::Instance && SDKManager::Instance->PendingReward(); ++frame)
    app.Frames(1);
}

// Quick local ads for tests of the screens that pay for them.
inline AdSettings QuickAds() {
  AdSettings settings;
  settings.loadSeconds = 0.1f;
  settings.videoSeconds = 0.5f;
  return settings;
}

}  // namespace riftguard::testing
