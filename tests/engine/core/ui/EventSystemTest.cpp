/*
 * Sends simulated presses, moves and touches through the event system and checks which handlers
 * hear about them. Recorder components on the fixture's objects append "name:event" to one shared
 * log, so a test reads as input followed by the expected log. A target is sought upwards from the
 * object that was hit, separately for each kind of event, so one press may reach one object while
 * its click goes to another.
 */
#include "engine/core/ui/EventSystem.h"

#include <gtest/gtest.h>

#include "tests/engine/core/ui/UiTestFixture.h"

namespace engine {
namespace {

using Log = std::vector<std::string>;

// A scroll area with a button inside it and a label on the button; the
// label has no handlers, so events bubble up from it.
struct PointerFixture : testing::UiFixture {
  Log log;
  // These initialisers run in the order of declaration, and each image needs its parent to exist
  // already.
  Canvas& canvas = MakeCanvas("Canvas");
  Image& scroll = MakeImage("Scroll", canvas.GetTransform(), {0.f, 0.f}, {500.f, 500.f});
  Image& button = MakeImage("Button", *scroll.GetRectTransform(), {100.f, 100.f}, {200.f, 100.f});
  Image& label = MakeImage("Label", *button.GetRectTransform(), {10.f, 10.f}, {50.f, 50.f});
  Image& other = MakeImage("Other", canvas.GetTransform(), {600.f, 0.f}, {100.f, 100.f});

  PointerFixture() {
    button.GetGameObject().AddComponent<testing::ClickRecorder>(&log);
    other.GetGameObject().AddComponent<testing::PointerRecorder>(&log);
  }
  // Optional, because with a handler on the scroll area presses on the button also log Scroll:down
  // and Scroll:up.
  void ScrollTakesDrags() { scroll.GetGameObject().AddComponent<testing::PointerRecorder>(&log); }
};

// The label covers 110 to 160 on both axes, its offsets being added to those of the button, so
// this point lies on label, button and scroll area.
const glm::vec2 kOnLabel{120.f, 120.f};

TEST(EventSystemTest, PressAndReleaseOnTheSameHandlerClicks) {
  PointerFixture f;
  f.Tap(kOnLabel);
  EXPECT_EQ(f.log, (Log{"Button:click"}));
  // The selection is the object that handles the click, not the label that was hit.
  EXPECT_EQ(f.events.CurrentSelected(), &f.button.GetGameObject());

  f.log.clear();
  f.Tap({650.f, 50.f});
  EXPECT_EQ(f.log, (Log{"Other:down", "Other:up", "Other:click"}));
}

TEST(EventSystemTest, ReleasingElsewhereIsNoClick) {
  PointerFixture f;
  f.Press(kOnLabel);
  f.MoveTo({650.f, 50.f});  // the button has no drag handler, so this is no drag
  f.Release({650.f, 50.f});
  EXPECT_TRUE(f.log.empty());

  // The same again without a move in between, so the release itself has to notice that it is
  // elsewhere.
  f.Press(kOnLabel);
  f.Release({650.f, 50.f});  // lifting over another handler tells it nothing
  EXPECT_TRUE(f.log.empty());
}

TEST(EventSystemTest, SmallMovesStillClick) {
  PointerFixture f;
  f.ScrollTakesDrags();
  f.Press(kOnLabel);
  // The move is sqrt(36 + 64) = 10 long.
  f.MoveTo(kOnLabel + glm::vec2(6.f, 8.f));  // exactly the threshold: not more than it
  f.Release(kOnLabel + glm::vec2(6.f, 8.f));
  // The button records clicks only, so down and up pass on to the scroll area while the click
  // stops at the button.
  EXPECT_EQ(f.log, (Log{"Scroll:down", "Scroll:up", "Button:click"}));
}

TEST(EventSystemTest, DragPastTheThresholdGoesToTheParentAndCancelsTheClick) {
  PointerFixture f;
  f.ScrollTakesDrags();
  f.Press(kOnLabel);
  // Five units are below the threshold and send nothing. The move to 25 sends both begindrag and
  // the first drag, the move to 40 the second.
  f.MoveTo(kOnLabel + glm::vec2(0.f, 5.f));
  f.MoveTo(kOnLabel + glm::vec2(0.f, 25.f));
  f.MoveTo(kOnLabel + glm::vec2(0.f, 40.f));
  f.Release(kOnLabel + glm::vec2(0.f, 40.f));
  EXPECT_EQ(f.log, (Log{"Scroll:down", "Scroll:begindrag", "Scroll:drag", "Scroll:drag", "Scroll:up",
                        "Scroll:enddrag"}));
  // The delta is measured from the previous move, 40 - 25 = 15, not from the press.
  EXPECT_EQ(f.scroll.GetGameObject().GetComponent<testing::PointerRecorder>()->lastDelta, glm::vec2(0.f, 15.f));
}

TEST(EventSystemTest, DragThresholdIsASetting) {
  PointerFixture f;
  f.ScrollTakesDrags();
  f.events.dragThreshold = 50.f;
  f.Press(kOnLabel);
  // About 42.4 units, well past the default threshold but below 50.
  f.MoveTo(kOnLabel + glm::vec2(30.f, 30.f));
  f.Release(kOnLabel + glm::vec2(30.f, 30.f));
  EXPECT_EQ(f.log, (Log{"Scroll:down", "Scroll:up", "Button:click"}));
}

TEST(EventSystemTest, PressingNothingClearsTheSelection) {
  PointerFixture f;
  f.Tap(kOnLabel);
  ASSERT_NE(f.events.CurrentSelected(), nullptr);
  // No image reaches this point, so the press has no target and the log keeps its single entry.
  f.Tap({900.f, 900.f});
  EXPECT_EQ(f.events.CurrentSelected(), nullptr);
  EXPECT_EQ(f.log.size(), 1u);
}

TEST(EventSystemTest, FingersAreIndependent) {
  PointerFixture f;
  // Both fingers go down in one frame and lift in the opposite order. Each must remember its own
  // press for both clicks to arrive.
  f.Frame({PlatformEvent::TouchEvent(PlatformEventKind::TouchDown, 0, kOnLabel),
           PlatformEvent::TouchEvent(PlatformEventKind::TouchDown, 1, {650.f, 50.f})});
  f.Frame({PlatformEvent::TouchEvent(PlatformEventKind::TouchUp, 1, {650.f, 50.f})});
  f.Frame({PlatformEvent::TouchEvent(PlatformEventKind::TouchUp, 0, kOnLabel)});
  EXPECT_EQ(f.log, (Log{"Other:down", "Other:up", "Other:click", "Button:click"}));
}

TEST(EventSystemTest, CanceledTouchReleasesWithoutClick) {
  PointerFixture f;
  f.Press({650.f, 50.f});
  // Losing focus ends the press: the handler gets its up event, so it is not left held down, but
  // no click.
  f.Frame({PlatformEvent::AppEvent(PlatformEventKind::FocusLost)});
  f.Frame();
  EXPECT_EQ(f.log, (Log{"Other:down", "Other:up"}));
}

TEST(EventSystemTest, HandlerDestroyedWhilePressedIsSkipped) {
  PointerFixture f;
  f.Press({650.f, 50.f});
  // The handler vanishes between press and release, so the release must not call into it, and no
  // up is logged.
  f.world.DestroyImmediate(f.other.GetGameObject());
  f.Release({650.f, 50.f});
  EXPECT_EQ(f.log, (Log{"Other:down"}));
}

TEST(EventSystemTest, DisabledHandlerIsPassedOver) {
  PointerFixture f;
  f.ScrollTakesDrags();
  f.button.GetGameObject().GetComponent<testing::ClickRecorder>()->SetEnabled(false);
  f.Tap(kOnLabel);
  // The search for a click handler goes on past the disabled one and reaches the scroll area.
  EXPECT_EQ(f.log, (Log{"Scroll:down", "Scroll:up", "Scroll:click"}));
}

}  // namespace
}  // namespace engine
