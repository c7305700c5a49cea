/*
 * Checks how canvases scale to a screen and what they hand over for drawing. The two parameterised
 * suites compare scale factor and canvas size with tables, one for blending between width and
 * height and one for choosing by aspect. The remaining tests build small UI trees with the fixture
 * and, mostly, run a frame and inspect the draw commands left in its frame data. Those cover
 * drawing order, canvases with differing scales, mask clipping and group fading.
 */
#include "engine/core/ui/Canvas.h"

#include <gtest/gtest.h>

#include "engine/core/ui/CanvasGroup.h"
#include "engine/core/ui/RectMask.h"
#include "tests/engine/core/ui/UiTestFixture.h"

namespace engine {
namespace {

using testing::UiFixture;

struct ScaleCase {
  glm::vec2 screen;
  // 0 follows the width ratio, 1 the height ratio, and values between blend the two.
  float match;
  float scale;
  glm::vec2 canvasSize;
};

class CanvasScaleTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(CanvasScaleTest, BlendsWidthAndHeightRatiosLogarithmically) {
  const ScaleCase& c = GetParam();
  UiFixture f;
  Canvas& canvas = f.MakeCanvas("Canvas");  // 1080 x 1920 reference
  canvas.matchWidthOrHeight = c.match;
  // The blend is made on the logarithms of the ratios. For 1080 x 2400 they are 1 and 1.25, so
  // halfway gives sqrt(1.25) = 1.118034, where a plain average would give 1.125.
  EXPECT_NEAR(canvas.ScaleFactor(c.screen), c.scale, 1e-4f);
  // The canvas size is the screen divided by the scale: 2400 / 1.25 = 1920 units of height when
  // matched on height.
  const glm::vec2 size = canvas.CanvasSize(c.screen);
  EXPECT_NEAR(size.x, c.canvasSize.x, 0.05f);
  EXPECT_NEAR(size.y, c.canvasSize.y, 0.05f);
  // A screen of zero size has no far corner to convert.
  if (c.screen.x == 0.f) return;
  // The far corner of the screen must land on the far corner of the canvas, which ties the point
  // conversion to the size checked above.
  const glm::vec2 corner = canvas.ScreenToCanvas(c.screen, c.screen);
  EXPECT_NEAR(corner.x, c.canvasSize.x, 0.05f);
  EXPECT_NEAR(corner.y, c.canvasSize.y, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(
    Canvas, CanvasScaleTest,
    ::testing::Values(ScaleCase{{1080.f, 1920.f}, 0.f, 1.f, {1080.f, 1920.f}},
                      ScaleCase{{540.f, 960.f}, 0.5f, 0.5f, {1080.f, 1920.f}},
                      // A taller phone: matched on width it gets more height...
                      ScaleCase{{1080.f, 2400.f}, 0.f, 1.f, {1080.f, 2400.f}},
                      // ...matched on height it gets less width...
                      ScaleCase{{1080.f, 2400.f}, 1.f, 1.25f, {864.f, 1920.f}},
                      // ...and halfway it is the geometric mean.
                      ScaleCase{{1080.f, 2400.f}, 0.5f, 1.118034f, {965.98f, 2146.63f}},
                      ScaleCase{{1440.f, 1920.f}, 0.f, 1.333333f, {1080.f, 1440.f}},
                      ScaleCase{{1440.f, 1920.f}, 1.f, 1.f, {1440.f, 1920.f}},
                      ScaleCase{{2160.f, 1920.f}, 0.5f, 1.414214f, {1527.35f, 1357.65f}},
                      // No screen yet: nothing to scale against.
                      ScaleCase{{0.f, 0.f}, 0.5f, 1.f, {1080.f, 1920.f}}));

struct FitCase {
  glm::vec2 screen;
  float scale;
  glm::vec2 canvasSize;
};

class CanvasFitTest : public ::testing::TestWithParam<FitCase> {};

// A landscape reference: narrower screens match the width, wider the height.
TEST_P(CanvasFitTest, MatchingByAspectAlwaysFitsTheWholeReference) {
  const FitCase& c = GetParam();
  UiFixture f;
  Canvas& canvas = f.MakeCanvas("Canvas");
  canvas.referenceResolution = {1920.f, 1080.f};
  canvas.matchWidthOrHeight = 0.5f;  // unused
  canvas.matchByAspect = true;
  // The smaller of the two ratios is used. For 1024 x 768 they are 0.533 and 0.711, so the scale
  // is 0.533 and the canvas becomes 1920 x 1440, with extra height instead of a cut width.
  EXPECT_NEAR(canvas.ScaleFactor(c.screen), c.scale, 1e-4f);
  const glm::vec2 size = canvas.CanvasSize(c.screen);
  EXPECT_NEAR(size.x, c.canvasSize.x, 0.05f);
  EXPECT_NEAR(size.y, c.canvasSize.y, 0.05f);
  // Holds for every row: the canvas is never smaller than the reference, apart from rounding.
  EXPECT_GE(size.x, 1920.f - 0.05f);
  EXPECT_GE(size.y, 1080.f - 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Canvas, CanvasFitTest,
                         ::testing::Values(FitCase{{1280.f, 720.f}, 2.f / 3.f, {1920.f, 1080.f}},
                                           FitCase{{2340.f, 1080.f}, 1.f, {2340.f, 1080.f}},
                                           FitCase{{1024.f, 768.f}, 1024.f / 1920.f, {1920.f, 1440.f}},
                                           FitCase{{600.f, 820.f}, 600.f / 1920.f, {1920.f, 2624.f}},
                                           FitCase{{2560.f, 1080.f}, 1.f, {2560.f, 1080.f}},
                                           FitCase{{0.f, 0.f}, 1.f, {1920.f, 1080.f}}));

TEST(CanvasTest, RootRectangleCoversTheCanvas) {
  UiFixture f;
  Canvas& canvas = f.MakeCanvas("Canvas");
  // The width is matched here: 720 / 1080 = 2/3, and 1600 / (2/3) = 2400 units of height.
  canvas.ApplyScreenSize({720.f, 1600.f});  // scale 2/3
  const Rect world = canvas.GetRectTransform()->WorldRect();
  EXPECT_FLOAT_EQ(world.x, 0.f);
  EXPECT_FLOAT_EQ(world.y, 0.f);
  EXPECT_FLOAT_EQ(world.width, 1080.f);
  EXPECT_FLOAT_EQ(world.height, 2400.f);
}

// The solid colours of the screen commands, in the order they are drawn.
std::vector<float> DrawnReds(const FrameDrawData& frame) {
  // Each test image gets its own red value, so the reds identify the images in drawing order.
  // Items without a command are skipped.
  std::vector<float> reds;
  for (const DrawList::Item& item : frame.screen.Sorted())
    if (item.command) reds.push_back(item.command->vertices.front().color.r);
  return reds;
}

// Returns the image it was given so that the call can wrap MakeImage inside an expression.
Image& Solid(Image& image, float red) {
  image.color = {red, 0.f, 0.f, 1.f};
  return image;
}

TEST(CanvasTest, DrawsInPainterOrderAndCanvasesBySortingOrder) {
  UiFixture f;
  // Top is created first but has the higher sorting order, so it must still be drawn last.
  Canvas& top = f.MakeCanvas("Top", 5);
  Canvas& bottom = f.MakeCanvas("Bottom", -1);
  RectTransform& panel =
      *Solid(f.MakeImage("Panel", bottom.GetTransform(), {0.f, 0.f}, {100.f, 100.f}), 0.1f).GetRectTransform();
  Solid(f.MakeImage("Child", panel, {0.f, 0.f}, {10.f, 10.f}), 0.2f);
  Solid(f.MakeImage("Sibling", bottom.GetTransform(), {0.f, 0.f}, {10.f, 10.f}), 0.3f);
  Solid(f.MakeImage("Popup", top.GetTransform(), {0.f, 0.f}, {10.f, 10.f}), 0.9f);
  Image& hidden = Solid(f.MakeImage("Hidden", bottom.GetTransform(), {0.f, 0.f}, {10.f, 10.f}), 0.5f);
  hidden.GetGameObject().SetActive(false);
  Image& disabled = Solid(f.MakeImage("Disabled", panel, {0.f, 0.f}, {10.f, 10.f}), 0.6f);
  disabled.SetEnabled(false);

  f.Frame();
  // A parent comes before its child, and the child before the parent's next sibling. The hidden
  // 0.5 and the disabled 0.6 must not appear.
  EXPECT_EQ(DrawnReds(f.frame), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.9f}));
  EXPECT_EQ(f.frame.canvasSize, glm::vec2(1080.f, 1920.f));
}

TEST(CanvasTest, CanvasWithAnotherScaleIsDrawnInTheFirstCanvasUnits) {
  UiFixture f;
  f.MakeCanvas("Hud");  // drawn first, so its units are the frame's
  Canvas& debug = f.MakeCanvas("Debug", 1);
  debug.referenceResolution = {540.f, 960.f};  // two screen pixels per unit
  f.MakeImage("Box", debug.GetTransform(), {10.f, 20.f}, {30.f, 40.f});
  f.Frame();
  // An assertion, because the next line indexes the first command and must not run on an empty
  // list.
  ASSERT_EQ(f.frame.screen.Commands().size(), 1u);
  const DrawCommand& box = f.frame.screen.Commands()[0].command;
  EXPECT_EQ(box.order, 1);
  // One debug unit is two units of the first canvas, so the corners (10, 20) and (40, 60) become
  // (20, 40) and (80, 120).
  EXPECT_EQ(box.vertices[0].position, glm::vec2(20.f, 40.f));
  EXPECT_EQ(box.vertices[2].position, glm::vec2(80.f, 120.f));
}

TEST(CanvasTest, MaskClipsDescendantsAndGroupsFade) {
  UiFixture f;
  Canvas& canvas = f.MakeCanvas("Canvas");
  RectTransform& viewport = f.MakeBox("Viewport", canvas.GetTransform(), {100.f, 100.f}, {200.f, 300.f});
  viewport.GetGameObject().AddComponent<RectMask>();
  viewport.GetGameObject().AddComponent<CanvasGroup>().alpha = 0.5f;
  // Placed relative to the viewport, so it starts at (150, 150) on the canvas and reaches past the
  // viewport's right edge.
  RectTransform& inner = f.MakeBox("Inner", viewport, {50.f, 50.f}, {400.f, 100.f});
  inner.GetGameObject().AddComponent<RectMask>();
  f.MakeImage("Item", inner, {0.f, 0.f}, {500.f, 500.f});
  f.Frame();
  ASSERT_EQ(f.frame.screen.Commands().size(), 1u);
  const DrawCommand& item = f.frame.screen.Commands()[0].command;
  EXPECT_TRUE(item.clip);
  // Horizontally the viewport covers 100 to 300 and the inner mask 150 to 550, leaving 150 to 300.
  // Vertically 100 to 400 and 150 to 250 leave 150 to 250.
  EXPECT_EQ(item.clipRect, (Rect{150.f, 150.f, 150.f, 100.f}));  // both masks overlapped
  // The group sits two levels above the image, and its alpha still reaches the image's vertices.
  EXPECT_FLOAT_EQ(item.vertices[0].color.a, 0.5f);
}

}  // namespace
}  // namespace engine
