#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/object/World.h"
#include "engine/core/render/DrawList.h"
#include "engine/core/render/RenderSystem.h"
#include "engine/core/time/Clock.h"

namespace engine {

// A world with a render system, stepped by hand one frame at a time.
class RenderTest : public ::testing::Test {
 protected:
  RenderTest() { world.GetServices().Set(&renderSystem); }

  // The application's frame steps, drawing included.
  FrameDrawData RunFrame(glm::vec2 screenSize = {800.f, 600.f}) {
    world.BeginFrame();
    world.RunPendingStarts();
    world.RunUpdates();
    world.RunRoutines();
    world.RunLateUpdates();
    FrameDrawData frame = Draw(screenSize);
    world.RunEndOfFrameRoutines();
    world.ProcessDestroys();
    world.RunSceneSwitch();
    return frame;
  }

  FrameDrawData Draw(glm::vec2 screenSize = {800.f, 600.f}) {
    FrameDrawData frame;
    renderSystem.Draw(world, frame, screenSize);
    return frame;
  }

  // Declared before the world so it outlives the renderers' OnDisable.
  FixedStepClock clock;
  RenderSystem renderSystem;
  World world{clock};
};

// What the world list draws, in order: a command's texture or a text's text.
inline std::vector<std::string> DrawnNames(const FrameDrawData& frame) {
  std::vector<std::string> names;
  for (const DrawList::Item& item : frame.world.Sorted())
    names.push_back(item.command ? item.command->texture : item.text->text);
  return names;
}

}  // namespace engine
