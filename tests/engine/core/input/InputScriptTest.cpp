/*
 * Builds input scripts and checks both the events they hold per frame and the touches that come
 * out when those events pass through a real Input. Replay feeds frames 1 to n in order into one
 * Input and records a single finger once per frame, and the tap and drag tests read that record by
 * index. The last test leaves Input out and looks at the stored events alone.
 */
#include "engine/core/input/InputScript.h"

#include <gtest/gtest.h>

#include "engine/core/input/Input.h"

namespace engine {
namespace {

// Plays a script through Input the way the headless backend does: frame n
// gets the script's events for n.
std::vector<Touch> Replay(const InputScript& script, std::uint64_t frames, int finger) {
  Input input;
  std::vector<Touch> seen;
  // Frames count from 1, so seen[0] is frame 1 and seen[n] is frame n + 1.
  for (std::uint64_t frame = 1; frame <= frames; ++frame) {
    input.BeginFrame(script.EventsAt(frame));
    const Touch* touch = input.FindTouch(finger);
    // A finger id of -1 marks a frame without a touch, which keeps one entry per frame.
    seen.push_back(touch ? *touch : Touch{-1, TouchPhase::Canceled, {}, {}});
  }
  return seen;
}

TEST(InputScriptTest, TapIsOneFramePressThatInputSpreadsOverTwo) {
  InputScript script;
  script.Tap(2, {10.f, 20.f}, 1);
  EXPECT_EQ(script.EventsAt(2).size(), 2u);
  EXPECT_EQ(script.LastFrame(), 2u);

  const std::vector<Touch> seen = Replay(script, 4, 1);
  EXPECT_EQ(seen[0].fingerId, -1);
  EXPECT_EQ(seen[1].phase, TouchPhase::Began);
  EXPECT_EQ(seen[2].phase, TouchPhase::Ended);
  EXPECT_EQ(seen[3].fingerId, -1);
}

TEST(InputScriptTest, DragMovesInEvenStepsAndLiftsOnArrival) {
  InputScript script;
  script.Drag(1, {0.f, 0.f}, {300.f, -60.f}, 3);
  EXPECT_EQ(script.LastFrame(), 4u);

  const std::vector<Touch> seen = Replay(script, 5, 0);
  EXPECT_EQ(seen[0].phase, TouchPhase::Began);
  EXPECT_EQ(seen[0].position, glm::vec2(0.f, 0.f));
  // The drag covers (300, -60) in three steps of (100, -20), so step 2 stands at (200, -40) in
  // frame 3.
  for (int step = 1; step <= 3; ++step) {
    EXPECT_EQ(seen[static_cast<std::size_t>(step)].position, glm::vec2(100.f, -20.f) * static_cast<float>(step));
    EXPECT_EQ(seen[static_cast<std::size_t>(step)].deltaPosition, glm::vec2(100.f, -20.f));
  }
  EXPECT_EQ(seen[1].phase, TouchPhase::Moved);
  // Arrival and lift share frame 4, so the touch reads Ended and still carries its last delta.
  EXPECT_EQ(seen[3].phase, TouchPhase::Ended);
  EXPECT_EQ(seen[4].fingerId, -1);
}

TEST(InputScriptTest, KeepsAddOrderWithinAFrame) {
  InputScript script;
  script.PressKey(5, "Escape").Add(5, PlatformEvent::AppEvent(PlatformEventKind::QuitRequested));
  const std::vector<PlatformEvent> events = script.EventsAt(5);
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].kind, PlatformEventKind::KeyDown);
  EXPECT_EQ(events[1].kind, PlatformEventKind::KeyUp);
  EXPECT_EQ(events[2].kind, PlatformEventKind::QuitRequested);
  EXPECT_TRUE(script.EventsAt(4).empty());
}

}  // namespace
}  // namespace engine
