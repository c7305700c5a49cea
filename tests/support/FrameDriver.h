#pragma once
#include "engine/core/object/World.h"
#include "engine/core/time/Clock.h"

namespace engine::testing {

// One frame of a bare world (no input, drawing or platform), in the
// application's order.
inline void RunFrameSteps(World& world) {
  world.BeginFrame();
  world.RunPendingStarts();
  world.RunUpdates();
  world.RunRoutines();
  world.RunLateUpdates();
  world.RunEndOfFrameRoutines();
  world.ProcessDestroys();
  world.RunSceneSwitch();
}

// A world on a fixed 1/60 s clock, stepped through the frame order by hand.
struct WorldFixture {
  FixedStepClock clock;
  World world{clock};

  void Frame() { RunFrameSteps(world); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
};

}  // namespace engine::testing
