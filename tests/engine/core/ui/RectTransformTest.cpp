/*
 * Checks how a RectTransform turns anchors, pivot, size delta and anchored position into a
 * rectangle on the canvas. Everything hangs from a panel with a known rectangle and a centred
 * pivot, and the children are measured in canvas units. A table covers the placement rules; the
 * other tests cover parent scale, the link between local and anchored position, parent resizing,
 * sizing under stretched anchors and pivot changes.
 */
#include "engine/core/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <ostream>

#include "tests/engine/core/ui/UiTestFixture.h"

namespace engine {
namespace {

using testing::UiFixture;

void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_FLOAT_EQ(actual.x, expected.x);
  EXPECT_FLOAT_EQ(actual.y, expected.y);
  EXPECT_FLOAT_EQ(actual.width, expected.width);
  EXPECT_FLOAT_EQ(actual.height, expected.height);
}

// A 400 x 200 panel whose bottom left is at (100, 50) on the canvas, with
// its pivot in the middle, so child layouts are measured against it.
struct PanelFixture : UiFixture {
  Canvas& canvas = MakeCanvas("Canvas");
  RectTransform& panel = MakeBox("Panel", canvas.GetTransform(), {100.f, 50.f}, {400.f, 200.f});
  PanelFixture() {
    // The pivot's new place is the panel's centre: 100 + 400 / 2 = 300 and 50 + 200 / 2 = 150.
    panel.SetPivot({0.5f, 0.5f});  // the rectangle moves about the pivot...
    panel.SetAnchoredPosition({300.f, 150.f});  // ...so put it back
  }

  RectTransform& MakeChild() {
    // The cast is valid only because the object is created with a RectTransform as its transform;
    // with a plain Transform it would be undefined behaviour.
    return static_cast<RectTransform&>(world.CreateGameObjectWith<RectTransform>("Child", &panel).GetTransform());
  }
};

struct LayoutCase {
  const char* name;
  // The anchors are fractions of the parent's rectangle, the pivot a fraction of the child's own.
  // The size delta is added to the span between the anchors, so it is the full size when they
  // coincide and may be negative when they stretch.
  glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
  Rect expected;  // canvas units
};

void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.name; }

class RectLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

// Size is the anchor span plus the size delta, and the pivot sits at the anchors plus the anchored
// position. For TopRightCornerInset the panel's corner is (500, 250), the pivot lands on (490,
// 245), and taking off 40 x 20 gives (450, 225). For StretchBothWithMargin the size is 400 - 20 by
// 200 - 40, centred on (300, 150).
TEST_P(RectLayoutTest, WorldRectFollowsAnchorsAndPivot) {
  const LayoutCase& c = GetParam();
  PanelFixture f;
  RectTransform& child = f.MakeChild();
  child.SetAnchors(c.anchorMin, c.anchorMax);
  child.SetPivot(c.pivot);
  child.SetSizeDelta(c.sizeDelta);
  child.SetAnchoredPosition(c.anchoredPosition);
  ExpectRect(child.WorldRect(), c.expected);
  EXPECT_EQ(child.AnchoredPosition(), c.anchoredPosition);
}

INSTANTIATE_TEST_SUITE_P(
    RectTransform, RectLayoutTest,
    ::testing::Values(
        LayoutCase{"CentredPoint", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {40.f, 20.f}, {0.f, 0.f},
                   {280.f, 140.f, 40.f, 20.f}},
        LayoutCase{"BottomLeftCorner", {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f}, {40.f, 20.f}, {10.f, 5.f},
                   {110.f, 55.f, 40.f, 20.f}},
        LayoutCase{"TopRightCornerInset", {1.f, 1.f}, {1.f, 1.f}, {1.f, 1.f}, {40.f, 20.f}, {-10.f, -5.f},
                   {450.f, 225.f, 40.f, 20.f}},
        LayoutCase{"StretchBothWithMargin", {0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {-20.f, -40.f}, {0.f, 0.f},
                   {110.f, 70.f, 380.f, 160.f}},
        LayoutCase{"StretchAcrossTopBar", {0.f, 1.f}, {1.f, 1.f}, {0.5f, 1.f}, {0.f, 30.f}, {0.f, 0.f},
                   {100.f, 220.f, 400.f, 30.f}},
        LayoutCase{"StretchLeftHalfShifted", {0.f, 0.f}, {0.5f, 1.f}, {0.f, 0.f}, {0.f, 0.f}, {15.f, 0.f},
                   {115.f, 50.f, 200.f, 200.f}}),
    [](const ::testing::TestParamInfo<LayoutCase>& param) { return param.param.name; });

TEST(RectTransformTest, ParentScaleScalesAboutTheParentPivot) {
  PanelFixture f;
  RectTransform& child = f.MakeChild();
  child.SetAnchors({0.f, 0.f}, {0.f, 0.f});
  child.SetPivot({0.f, 0.f});
  child.SetSizeDelta({40.f, 20.f});
  child.SetAnchoredPosition({0.f, 0.f});
  f.panel.SetLocalScale({2.f, 0.5f, 1.f});
  // Panel: centre (300, 150), now 800 x 100 around it.
  ExpectRect(f.panel.WorldRect(), {-100.f, 100.f, 800.f, 100.f});
  // The child is pinned to the panel's bottom left and has no scale of its own, so it follows that
  // corner and its 40 x 20 becomes 80 x 10.
  ExpectRect(child.WorldRect(), {-100.f, 100.f, 80.f, 10.f});
  EXPECT_EQ(child.CanvasScale(), glm::vec2(2.f, 0.5f));
  // The canvas point maps back onto the child's local rectangle.
  const glm::vec2 local = child.CanvasToLocal({-60.f, 105.f});
  EXPECT_FLOAT_EQ(local.x, 20.f);
  EXPECT_FLOAT_EQ(local.y, 10.f);
}

TEST(RectTransformTest, AnchoredPositionAndLocalPositionAreOneValue) {
  PanelFixture f;
  RectTransform& child = f.MakeChild();
  child.SetAnchors({1.f, 0.f}, {1.f, 0.f});  // anchor point: the panel's bottom right, (200, -100) from its pivot
  child.SetAnchoredPosition({-30.f, 12.f});
  // The local position counts from the parent's pivot, the anchored one from the anchor point: 200
  // - 30 = 170 and -100 + 12 = -88.
  EXPECT_EQ(child.LocalPosition(), glm::vec3(170.f, -88.f, 0.f));

  child.SetLocalPosition({0.f, 0.f, 5.f});
  // The same relation read backwards: 0 - 200 and 0 + 100. Depth is not part of the anchored
  // position, so the z of 5 has to survive the move below.
  EXPECT_EQ(child.AnchoredPosition(), glm::vec2(-200.f, 100.f));
  // The panel is not scaled, so a world offset changes the anchored position by the same amount.
  child.SetPosition(child.Position() + glm::vec3(1.f, 2.f, 0.f));
  EXPECT_EQ(child.AnchoredPosition(), glm::vec2(-199.f, 102.f));
  EXPECT_EQ(child.LocalPosition().z, 5.f);
}

TEST(RectTransformTest, ResizingAParentKeepsChildrenOnTheirAnchors) {
  PanelFixture f;
  RectTransform& corner = f.MakeChild();  // pinned 10 in from the panel's top right
  corner.SetAnchors({1.f, 1.f}, {1.f, 1.f});
  corner.SetPivot({1.f, 1.f});
  corner.SetSizeDelta({50.f, 50.f});
  corner.SetAnchoredPosition({-10.f, -10.f});
  RectTransform& fill = f.MakeChild();  // stretched over the panel...
  fill.SetAnchors({0.f, 0.f}, {1.f, 1.f});
  fill.SetSizeDelta({0.f, 0.f});
  fill.SetAnchoredPosition({0.f, 0.f});
  auto& badge = static_cast<RectTransform&>(  // ...with a badge on its left edge
      f.world.CreateGameObjectWith<RectTransform>("Badge", &fill).GetTransform());
  badge.SetAnchors({0.f, 0.5f}, {0.f, 0.5f});
  badge.SetSizeDelta({20.f, 20.f});
  badge.SetAnchoredPosition({10.f, 0.f});

  // The centre stays at (300, 150), so the panel ends up spanning 0 to 600 across and 100 to 200
  // up.
  f.panel.SetSizeWithCurrentAnchors(RectAxis::Horizontal, 600.f);  // grows both ways about its pivot
  f.panel.SetSizeWithCurrentAnchors(RectAxis::Vertical, 100.f);

  ExpectRect(f.panel.WorldRect(), {0.f, 100.f, 600.f, 100.f});
  // The panel's top right is now (600, 200); 10 in and 50 back gives (540, 140).
  ExpectRect(corner.WorldRect(), {540.f, 140.f, 50.f, 50.f});
  ExpectRect(fill.WorldRect(), f.panel.WorldRect());
  // The badge is a grandchild, so the resize has to pass through the stretched rectangle, which
  // was never touched directly. Its centre is 10 in from the left edge, at (10, 150).
  ExpectRect(badge.WorldRect(), {0.f, 140.f, 20.f, 20.f});
  EXPECT_EQ(corner.AnchoredPosition(), glm::vec2(-10.f, -10.f));
}

TEST(RectTransformTest, SetSizeWithCurrentAnchorsOnAStretchedChild) {
  PanelFixture f;
  RectTransform& child = f.MakeChild();
  child.SetAnchors({0.f, 0.f}, {0.5f, 1.f});
  child.SetSizeWithCurrentAnchors(RectAxis::Horizontal, 260.f);
  child.SetSizeWithCurrentAnchors(RectAxis::Vertical, 150.f);
  EXPECT_EQ(child.Size(), glm::vec2(260.f, 150.f));
  // The anchors span half the panel's width and all of its height, 200 x 200. The size delta only
  // makes up the difference: 260 - 200 = 60 and 150 - 200 = -50.
  EXPECT_EQ(child.SizeDelta(), glm::vec2(60.f, -50.f));
}

TEST(RectTransformTest, ChangingThePivotMovesTheRectangleNotThePivot) {
  PanelFixture f;
  RectTransform& child = f.MakeChild();
  child.SetSizeDelta({40.f, 20.f});
  child.SetAnchoredPosition({0.f, 0.f});
  child.SetPivot({0.f, 0.f});
  EXPECT_EQ(child.AnchoredPosition(), glm::vec2(0.f, 0.f));
  // The pivot stays on the panel's centre, so the bottom left corner moves there; with the pivot
  // in the middle the rectangle began at (280, 140).
  ExpectRect(child.WorldRect(), {300.f, 150.f, 40.f, 20.f});
}

}  // namespace
}  // namespace engine
