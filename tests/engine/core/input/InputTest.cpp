/*
 * Feeds hand-made platform events to Input, one BeginFrame per frame, and checks the touches,
 * keys, focus and screen size it then reports. Touch phases are driven by a table in which each
 * case lists the events of successive frames beside the touches expected after them. One Input
 * lives through a whole case, because a phase depends on what earlier frames left behind. A rule
 * that recurs for touches and keys is that a press is shown for a frame of its own, so a release
 * arriving with it is reported one frame later.
 */
#include "engine/core/input/Input.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace engine {
namespace {

PlatformEvent Down(int finger, glm::vec2 at) { return PlatformEvent::TouchEvent(PlatformEventKind::TouchDown, finger, at); }
PlatformEvent Move(int finger, glm::vec2 at) { return PlatformEvent::TouchEvent(PlatformEventKind::TouchMove, finger, at); }
PlatformEvent Up(int finger, glm::vec2 at) { return PlatformEvent::TouchEvent(PlatformEventKind::TouchUp, finger, at); }
PlatformEvent KeyDown(const std::string& key) { return PlatformEvent::KeyEvent(PlatformEventKind::KeyDown, key); }
PlatformEvent KeyUp(const std::string& key) { return PlatformEvent::KeyEvent(PlatformEventKind::KeyUp, key); }

// The touches Input reports for one frame, in its order.
std::vector<Touch> TouchesOf(const Input& input) {
  std::vector<Touch> touches;
  for (std::size_t i = 0; i < input.TouchCount(); ++i) touches.push_back(input.GetTouch(i));
  return touches;
}

// Positions are compared exactly, which holds because the cases use small whole numbers that
// floats and their differences represent without rounding.
bool SameTouch(const Touch& a, const Touch& b) {
  return a.fingerId == b.fingerId && a.phase == b.phase && a.position == b.position &&
         a.deltaPosition == b.deltaPosition;
}

struct PhaseCase {
  std::string name;
  std::vector<std::vector<PlatformEvent>> frames;  // events delivered per frame
  std::vector<std::vector<Touch>> expected;        // touches seen per frame
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name in
// failures, instead of falling back to the raw bytes of the struct.
void PrintTo(const PhaseCase& c, std::ostream* out) { *out << c.name; }

class TouchPhaseTest : public ::testing::TestWithParam<PhaseCase> {};

TEST_P(TouchPhaseTest, ReportsEachFrame) {
  const PhaseCase& c = GetParam();
  // The loop indexes both lists by frame, so a case with fewer expectations than frames would read
  // past the end.
  ASSERT_EQ(c.frames.size(), c.expected.size());
  Input input;
  for (std::size_t f = 0; f < c.frames.size(); ++f) {
    input.BeginFrame(c.frames[f]);
    const std::vector<Touch> seen = TouchesOf(input);
    // A wrong count ends the case here, because the loop below indexes the expected touches by the
    // seen ones.
    ASSERT_EQ(seen.size(), c.expected[f].size()) << "frame " << f;
    for (std::size_t i = 0; i < seen.size(); ++i) {
      const Touch& e = c.expected[f][i];
      EXPECT_TRUE(SameTouch(seen[i], e))
          << "frame " << f << " touch " << i << ": finger " << seen[i].fingerId << " phase "
          << static_cast<int>(seen[i].phase) << " at (" << seen[i].position.x << ", " << seen[i].position.y
          << ") delta (" << seen[i].deltaPosition.x << ", " << seen[i].deltaPosition.y << "), expected finger "
          << e.fingerId << " phase " << static_cast<int>(e.phase);
    }
  }
}

using P = TouchPhase;
const glm::vec2 kA{100.f, 200.f}, kB{130.f, 240.f}, kC{150.f, 200.f};
const glm::vec2 kZero{0.f};

// With kA (100, 200), kB (130, 240) and kC (150, 200), moves from kA to kC and then kB in one
// frame give a single Moved at kB with the net delta (30, 40). Down, move and up in one frame show
// Began at kA with no delta, and the next frame shows Ended at kC with delta (50, 0). When a
// finger lifts and presses again within a frame, the old touch shows Ended first and the new Began
// waits a frame. The case names become test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Input, TouchPhaseTest,
    ::testing::Values(
        PhaseCase{"TapWithinOneFrameKeepsItsBegan",
                  {{Down(0, kA), Up(0, kA)}, {}, {}},
                  {{{0, P::Began, kA, kZero}}, {{0, P::Ended, kA, kZero}}, {}}},
        PhaseCase{"MovesAddUpWithinAFrame",
                  {{Down(0, kA)}, {Move(0, kC), Move(0, kB)}, {}, {Up(0, kC)}},
                  {{{0, P::Began, kA, kZero}},
                   {{0, P::Moved, kB, kB - kA}},
                   {{0, P::Stationary, kB, kZero}},
                   {{0, P::Ended, kC, kC - kB}}}},
        PhaseCase{"MovesAfterBeganWaitForTheNextFrame",
                  {{Down(0, kA), Move(0, kB), Up(0, kC)}, {}, {}},
                  {{{0, P::Began, kA, kZero}}, {{0, P::Ended, kC, kC - kA}}, {}}},
        PhaseCase{"SameFingerLiftsAndPressesAgain",
                  {{Down(0, kA)}, {Up(0, kA), Down(0, kB)}, {}},
                  {{{0, P::Began, kA, kZero}}, {{0, P::Ended, kA, kZero}}, {{0, P::Began, kB, kZero}}}},
        PhaseCase{"MoveOnTheSpotIsStationary",
                  {{Down(0, kA)}, {Move(0, kA)}},
                  {{{0, P::Began, kA, kZero}}, {{0, P::Stationary, kA, kZero}}}},
        PhaseCase{"FingersOrderedById",
                  {{Down(3, kA), Down(1, kB)}, {Down(2, kC), Up(3, kA)}, {}},
                  {{{1, P::Began, kB, kZero}, {3, P::Began, kA, kZero}},
                   {{1, P::Stationary, kB, kZero}, {2, P::Began, kC, kZero}, {3, P::Ended, kA, kZero}},
                   {{1, P::Stationary, kB, kZero}, {2, P::Stationary, kC, kZero}}}},
        PhaseCase{"MovesAndLiftsOfUnknownFingersAreIgnored",
                  {{Move(4, kA), Up(5, kA)}, {}},
                  {{}, {}}},
        PhaseCase{"RepeatedDownOnlyMoves",
                  {{Down(0, kA)}, {Down(0, kB)}},
                  {{{0, P::Began, kA, kZero}}, {{0, P::Moved, kB, kB - kA}}}}),
    [](const ::testing::TestParamInfo<PhaseCase>& param) { return param.param.name; });

TEST(InputTest, MousePositionFollowsFingerZeroEvenWithoutAPress) {
  Input input;
  // A move with no press before it creates no touch but still sets the mouse position, as a
  // hovering pointer would.
  input.BeginFrame({Move(0, kA)});
  EXPECT_EQ(input.TouchCount(), 0u);
  EXPECT_EQ(input.MousePosition(), kA);
  // Finger 1 lands at kB, and the mouse position must stay at kA because only finger 0 drives it.
  input.BeginFrame({Down(1, kB)});
  EXPECT_EQ(input.MousePosition(), kA);
  input.BeginFrame({Down(0, kC)});
  EXPECT_EQ(input.MousePosition(), kC);
}

TEST(InputTest, KeysGoDownAreHeldAndGoUp) {
  Input input;
  input.BeginFrame({KeyDown("Space")});
  EXPECT_TRUE(input.GetKeyDown("Space"));
  EXPECT_TRUE(input.GetKey("space"));  // names ignore case
  EXPECT_FALSE(input.GetKeyUp("Space"));

  input.BeginFrame({KeyDown("Space")});  // a stray repeat is not a new press
  EXPECT_FALSE(input.GetKeyDown("Space"));
  EXPECT_TRUE(input.GetKey("Space"));

  input.BeginFrame({KeyUp("Space")});
  EXPECT_TRUE(input.GetKeyUp("Space"));
  EXPECT_FALSE(input.GetKey("Space"));

  // The up edge lasts one frame, so even a frame without events has to clear it.
  input.BeginFrame({});
  EXPECT_FALSE(input.GetKeyUp("Space"));
}

TEST(InputTest, KeyPressedAndReleasedInOneFrameIsDownForThatFrame) {
  Input input;
  // If the release took effect at once, code that polls once per frame would never see this press;
  // GetKey therefore stays true until the next frame.
  input.BeginFrame({KeyDown("Escape"), KeyUp("Escape")});
  EXPECT_TRUE(input.GetKeyDown("Escape"));
  EXPECT_TRUE(input.GetKey("Escape"));
  input.BeginFrame({});
  EXPECT_TRUE(input.GetKeyUp("Escape"));
  EXPECT_FALSE(input.GetKey("Escape"));
}

TEST(InputTest, LosingFocusCancelsTouchesAndReleasesKeys) {
  Input input;
  input.BeginFrame({Down(0, kA), KeyDown("A")});
  // Finger 0 was already down and is cancelled in this frame. Finger 1 goes down in the same frame
  // as the focus loss, so its cancel has to wait. Key A, held since the frame before, is released
  // at once.
  input.BeginFrame({Down(1, kB), PlatformEvent::AppEvent(PlatformEventKind::FocusLost)});
  EXPECT_FALSE(input.HasFocus());
  ASSERT_EQ(input.TouchCount(), 2u);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Canceled);
  EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Began);  // shows its press first
  EXPECT_TRUE(input.GetKeyUp("A"));
  ASSERT_EQ(input.AppEvents().size(), 1u);
  EXPECT_EQ(input.AppEvents()[0].kind, PlatformEventKind::FocusLost);

  // The pending cancel of finger 1 comes out without further events, while finger 0 is gone, which
  // moves finger 1 to index 0.
  input.BeginFrame({});
  ASSERT_EQ(input.TouchCount(), 1u);
  EXPECT_EQ(input.GetTouch(0).fingerId, 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Canceled);
  EXPECT_TRUE(input.AppEvents().empty());
}

TEST(InputTest, ResizeEventsSetTheScreenSize) {
  Input input;
  input.SetScreenSize({1080.f, 1920.f});
  input.BeginFrame({PlatformEvent::ResizeEvent({720.f, 1280.f})});
  EXPECT_EQ(input.ScreenSize(), glm::vec2(720.f, 1280.f));
  // The resize is applied to the screen size and also stays in the list of application events for
  // that frame.
  EXPECT_EQ(input.AppEvents().size(), 1u);
}

}  // namespace
}  // namespace engine
