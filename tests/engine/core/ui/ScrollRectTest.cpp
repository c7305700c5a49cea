/*
 * Checks how a ScrollRect moves its content inside a viewport, both when a position is set and
 * when a pointer drags it. The fixture wires up viewport and content and records each reported
 * change, and the tests compare the content's world rectangle with the normalized position. That
 * position runs from 0 at the left to 1 at the right, and from 1 at the top to 0 at the bottom.
 * The content has 600 - 300 = 300 to travel sideways and 1000 - 400 = 600 vertically, which is
 * where most expected numbers come from.
 */
#include "engine/core/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include "engine/core/ui/Button.h"
#include "engine/core/ui/RectMask.h"
#include "tests/engine/core/ui/UiTestFixture.h"

namespace engine {
namespace {

// A 300 x 400 viewport at (100, 100) over a 600 x 1000 content that starts
// with its top left at the viewport's top left, and a button on the content.
struct ScrollFixture : testing::UiFixture {
  // The order of these members matters: each initialiser uses objects declared above it.
  Canvas& canvas = MakeCanvas("Canvas");
  Image& area = MakeImage("Scroll", canvas.GetTransform(), {100.f, 100.f}, {300.f, 400.f});
  ScrollRect& scroll = area.GetGameObject().AddComponent<ScrollRect>();
  RectTransform& viewport = MakeBox("Viewport", *area.GetRectTransform(), {0.f, 0.f}, {300.f, 400.f});
  RectTransform& content = MakeContent({600.f, 1000.f});
  // The button fills the top 100 of the content, which puts it at y 400 to 500 on the canvas at
  // the start.
  Button& button = MakeImage("Item", content, {0.f, 900.f}, {300.f, 100.f}).GetGameObject().AddComponent<Button>();
  std::vector<glm::vec2> changes;

  ScrollFixture() {
    scroll.SetViewport(&viewport);
    scroll.SetContent(&content);
    // The listener keeps a pointer to this fixture, so the fixture must not be copied or moved.
    scroll.onValueChanged.AddListener([this](glm::vec2 p) { changes.push_back(p); });
  }

  RectTransform& MakeContent(glm::vec2 size) {
    RectTransform& rect = MakeBox("Content", viewport, {0.f, 0.f}, size);
    // Anchors and pivot both at the top left make position zero the unscrolled state, and a change
    // of size then moves only the right and bottom edges.
    rect.SetAnchors({0.f, 1.f}, {0.f, 1.f});
    rect.SetPivot({0.f, 1.f});
    rect.SetAnchoredPosition({0.f, 0.f});
    return rect;
  }
};

void ExpectPosition(glm::vec2 actual, glm::vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

TEST(ScrollRectTest, NormalizedPositionIsClampedToTheContentEdges) {
  struct Case {
    glm::vec2 set, read, contentBottomLeft;
  };
  const Case cases[] = {
      {{0.f, 1.f}, {0.f, 1.f}, {100.f, -500.f}},    // top left, where it starts
      {{1.f, 0.f}, {1.f, 0.f}, {-200.f, 100.f}},    // bottom right
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {-50.f, -200.f}},
      {{1.5f, -1.f}, {1.f, 0.f}, {-200.f, 100.f}},
      {{-3.f, 7.f}, {0.f, 1.f}, {100.f, -500.f}},
  };
  for (const Case& c : cases) {
    ScrollFixture f;
    f.scroll.SetNormalizedPosition(c.set);
    ExpectPosition(f.scroll.NormalizedPosition(), c.read);
    const Rect world = f.content.WorldRect();
    EXPECT_NEAR(world.x, c.contentBottomLeft.x, 1e-3f) << c.set.x << ", " << c.set.y;
    EXPECT_NEAR(world.y, c.contentBottomLeft.y, 1e-3f) << c.set.x << ", " << c.set.y;
  }
}

TEST(ScrollRectTest, ContentThatFitsStaysAtTheStart) {
  ScrollFixture f;
  f.content.SetSizeDelta({200.f, 300.f});
  f.scroll.SetNormalizedPosition({0.7f, 0.2f});
  // Smaller content has no distance to travel, so the requested position is ignored and both axes
  // report the start.
  ExpectPosition(f.scroll.NormalizedPosition(), {0.f, 1.f});
  const Rect world = f.content.WorldRect();
  EXPECT_FLOAT_EQ(world.x, 100.f);
  // The content's top lines up with the viewport's top, 100 + 400.
  EXPECT_FLOAT_EQ(world.YMax(), 500.f);
}

TEST(ScrollRectTest, DraggingScrollsTheContentInsteadOfClickingTheItem) {
  ScrollFixture f;
  int clicks = 0;
  f.button.AddListener([&] { ++clicks; });
  // The press lands on the button, so without the drag this would count as a click.
  f.Press({150.f, 450.f});
  f.MoveTo({150.f, 470.f});   // past the threshold: the drag begins with this move
  f.MoveTo({140.f, 770.f});
  EXPECT_TRUE(f.scroll.IsDragging());
  f.Release({140.f, 770.f});
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(f.scroll.IsDragging());
  const Rect world = f.content.WorldRect();
  EXPECT_FLOAT_EQ(world.x, 90.f);    // 10 left...
  // The whole way from the press counts, including the 20 covered before the drag was recognised:
  // 770 - 450 = 320.
  EXPECT_FLOAT_EQ(world.y, -180.f);  // ...and 320 up from (100, -500)
  ASSERT_FALSE(f.changes.empty());
  // 320 of the 600 have been scrolled away from the top, so 280 / 600 remain.
  ExpectPosition(f.changes.back(), {10.f / 300.f, 280.f / 600.f});
}

TEST(ScrollRectTest, DraggingStopsAtTheEdgesAndOnLockedAxes) {
  ScrollFixture f;
  f.scroll.horizontal = false;
  f.Press({150.f, 450.f});
  f.MoveTo({100.f, 300.f});   // down and left: nothing to show above the top, no sideways
  f.MoveTo({100.f, 2000.f});  // far up: stops at the bottom edge
  f.Release({100.f, 2000.f});
  ExpectPosition(f.scroll.NormalizedPosition(), {0.f, 0.f});
  EXPECT_FLOAT_EQ(f.content.WorldRect().x, 100.f);
  // The content's bottom rests on the viewport's bottom, however far the finger went beyond it.
  EXPECT_FLOAT_EQ(f.content.WorldRect().y, 100.f);
}

TEST(ScrollRectTest, ContentOutsideTheViewportIsClippedAndNotHit) {
  ScrollFixture f;
  f.scroll.SetVerticalNormalizedPosition(0.f);  // the item is now far above the viewport
  f.Frame();
  // The fixture adds no RectMask itself, so the scroll view must have given its viewport one.
  EXPECT_NE(f.viewport.GetGameObject().GetComponent<RectMask>(), nullptr);
  bool itemDrawnClipped = false;
  // The item is the only image below the viewport, so a command clipped to the viewport's
  // rectangle must be its own.
  for (const auto& entry : f.frame.screen.Commands())
    if (entry.command.clip && entry.command.clipRect == Rect{100.f, 100.f, 300.f, 400.f}) itemDrawnClipped = true;
  EXPECT_TRUE(itemDrawnClipped);
  const std::optional<UiRaycastHit> hit = f.events.Raycast({150.f, 1250.f}, f.screen);
  EXPECT_FALSE(hit.has_value());
}

TEST(ScrollRectTest, ShrunkContentIsBroughtBackInRange) {
  ScrollFixture f;
  f.scroll.SetNormalizedPosition({1.f, 0.f});
  // The content's top left is at (-200, 1100), so it now ends at x = 200 and y = 500, leaving part
  // of the viewport empty.
  f.content.SetSizeDelta({400.f, 600.f});  // grows from its top left pivot, so its edges are now inside
  // The correction happens during the frame; changing the size alone does not move the content.
  f.Frame();
  ExpectPosition(f.scroll.NormalizedPosition(), {1.f, 0.f});
  const Rect world = f.content.WorldRect();
  // The right edges meet again at 100 + 300.
  EXPECT_FLOAT_EQ(world.XMax(), 400.f);
  EXPECT_FLOAT_EQ(world.y, 100.f);
}

}  // namespace
}  // namespace engine
