/*
 * Draws Image widgets and measures the triangles that come out: the area they cover, the bounds of
 * their vertices and the texture coordinates. Some tests run a whole UI frame and read the
 * screen's command list, others call BuildCommand directly with the widget's world rectangle. Two
 * parameterised suites go through partial fills, one for rectangles and one for discs and rings,
 * while single tests cover sweep angle, aspect ratio and colour. The y axis points up here, and v
 * is 0 at the top of the picture.
 */
#include "engine/core/ui/Image.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/core/ui/UiTestFixture.h"

namespace engine {
namespace {

// The area the triangles cover; they never overlap.
float CoveredArea(const DrawCommand& command) {
  // Half the cross product of two edges is a triangle's area, and abs makes the winding
  // irrelevant, so clockwise and anticlockwise fills both add up. A command without indices gives
  // 0.
  float area = 0.f;
  for (std::size_t i = 0; i + 2 < command.indices.size(); i += 3) {
    const glm::vec2 a = command.vertices[command.indices[i]].position;
    const glm::vec2 b = command.vertices[command.indices[i + 1]].position;
    const glm::vec2 c = command.vertices[command.indices[i + 2]].position;
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
  }
  return area;
}

Rect Bounds(const DrawCommand& command) {
  // Starts inside out so that the first vertex sets both corners. Without vertices the result is a
  // huge negative size, so call this only for a command that drew something.
  glm::vec2 low(1e9f), high(-1e9f);
  for (const DrawVertex& v : command.vertices) {
    low = glm::min(low, v.position);
    high = glm::max(high, v.position);
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// One row of the fill table. A coverage of exactly 0 means that no draw command may appear at all.
struct FillCase {
  const char* name;
  ImageFillMethod method;
  // One flag for two settings: the side a horizontal fill starts from, or the direction of a
  // radial one.
  bool fromRightOrClockwise;
  // May lie outside 0 to 1; the row with 3 expects the same picture as 1.
  float amount;
  float coverage;  // share of the rectangle
  Rect bounds;     // of the drawn vertices; unused when nothing is drawn
};

// GoogleTest finds this overload by argument type and prints the name in failure messages instead
// of the raw bytes of the struct.
void PrintTo(const FillCase& c, std::ostream* out) { *out << c.name; }

class ImageFillTest : public ::testing::TestWithParam<FillCase> {};

// A 200 x 100 rectangle at (100, 50): centre (200, 100).
TEST_P(ImageFillTest, CoversTheFilledShare) {
  const FillCase& c = GetParam();
  testing::UiFixture f;
  Canvas& canvas = f.MakeCanvas("Canvas");
  Image& image = f.MakeImage("Bar", canvas.GetTransform(), {100.f, 50.f}, {200.f, 100.f});
  image.fillMethod = c.method;
  // Origin and direction are both set from the flag, and the fill method decides which of them
  // shows.
  image.fillOrigin = c.fromRightOrClockwise ? HorizontalFillOrigin::Right : HorizontalFillOrigin::Left;
  image.fillClockwise = c.fromRightOrClockwise;
  image.SetFillAmount(c.amount);

  f.Frame();
  // An empty fill must leave the command list empty, so the test has to return before it reads the
  // first command.
  if (c.coverage == 0.f) {
    EXPECT_TRUE(f.frame.screen.Commands().empty());
    return;
  }
  ASSERT_EQ(f.frame.screen.Commands().size(), 1u);
  const DrawCommand& command = f.frame.screen.Commands()[0].command;
  // The full rectangle is 20000 units, so a quarter turn must cover 5000, give or take 0.5.
  EXPECT_NEAR(CoveredArea(command), c.coverage * 200.f * 100.f, 0.5f);
  // Area alone cannot tell the left half from the right half; the bounds can.
  const Rect bounds = Bounds(command);
  EXPECT_NEAR(bounds.x, c.bounds.x, 1e-3f);
  EXPECT_NEAR(bounds.y, c.bounds.y, 1e-3f);
  EXPECT_NEAR(bounds.width, c.bounds.width, 1e-3f);
  EXPECT_NEAR(bounds.height, c.bounds.height, 1e-3f);
  // The picture is cut, not squeezed: every uv matches its vertex's place.
  for (const DrawVertex& v : command.vertices) {
    // For example, the top right corner (300, 150) must have uv (1, 0), and the centre (200, 100)
    // must have (0.5, 0.5).
    EXPECT_NEAR(v.uv.x, (v.position.x - 100.f) / 200.f, 1e-5f);
    EXPECT_NEAR(v.uv.y, 1.f - (v.position.y - 50.f) / 100.f, 1e-5f);
  }
}

// Also the bounds of the three-quarter sweep, which touches all four edges; only its area tells it
// from a full one.
const Rect kWhole{100.f, 50.f, 200.f, 100.f};

// The last argument makes each row's name part of the test name, so names must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Image, ImageFillTest,
    ::testing::Values(
        FillCase{"Unfilled", ImageFillMethod::None, false, 0.f, 1.f, kWhole},
        FillCase{"HorizontalEmpty", ImageFillMethod::Horizontal, false, 0.f, 0.f, {}},
        FillCase{"HorizontalHalfFromLeft", ImageFillMethod::Horizontal, false, 0.5f, 0.5f, {100.f, 50.f, 100.f, 100.f}},
        FillCase{"HorizontalHalfFromRight", ImageFillMethod::Horizontal, true, 0.5f, 0.5f, {200.f, 50.f, 100.f, 100.f}},
        FillCase{"HorizontalFull", ImageFillMethod::Horizontal, false, 1.f, 1.f, kWhole},
        FillCase{"HorizontalClampedAboveOne", ImageFillMethod::Horizontal, false, 3.f, 1.f, kWhole},
        FillCase{"RadialEmpty", ImageFillMethod::Radial360, true, 0.f, 0.f, {}},
        // A quarter turn clockwise from the top ends at the middle of the right edge.
        FillCase{"RadialQuarterClockwise", ImageFillMethod::Radial360, true, 0.25f, 0.25f,
                 {200.f, 100.f, 100.f, 50.f}},
        FillCase{"RadialHalfClockwise", ImageFillMethod::Radial360, true, 0.5f, 0.5f, {200.f, 50.f, 100.f, 100.f}},
        FillCase{"RadialHalfAnticlockwise", ImageFillMethod::Radial360, false, 0.5f, 0.5f,
                 {100.f, 50.f, 100.f, 100.f}},
        FillCase{"RadialThreeQuarters", ImageFillMethod::Radial360, true, 0.75f, 0.75f, kWhole},
        FillCase{"RadialFull", ImageFillMethod::Radial360, true, 1.f, 1.f, kWhole}),
    [](const ::testing::TestParamInfo<FillCase>& param) { return param.param.name; });

TEST(ImageTest, RadialSweepTurnsAtAnEvenRate) {
  // 1/8 of a turn on a wide rectangle ends on the top edge at 45 degrees,
  // not at the corner.
  testing::UiFixture f;
  Canvas& canvas = f.MakeCanvas("Canvas");
  Image& image = f.MakeImage("Cooldown", canvas.GetTransform(), {0.f, 0.f}, {200.f, 100.f});
  image.fillMethod = ImageFillMethod::Radial360;
  image.SetFillAmount(0.125f);
  const DrawCommand command = image.BuildCommand(image.GetRectTransform()->WorldRect(), Color::White());
  // The centre is (100, 50) and the top edge lies 50 above it, so 45 degrees meets that edge 50 to
  // the right, at (150, 100). The triangle covers 1250; a sweep that reached the corner would
  // cover 2500.
  EXPECT_NEAR(CoveredArea(command), 0.5f * 50.f * 50.f, 0.01f);
  // Relies on the end of the sweep being the last vertex added.
  EXPECT_NEAR(command.vertices.back().position.x, 150.f, 1e-3f);
  EXPECT_NEAR(command.vertices.back().position.y, 100.f, 1e-3f);
}

// One row for the round shapes. The coverage is a share of the whole ellipse, or of the ring's own
// area when the shape is a ring.
struct RoundCase {
  const char* name;
  RadialFillShape shape;
  bool clockwise;
  float amount;
  float coverage;  // share of the inscribed ellipse's area
  int side;        // +1: everything right of the centre line, -1 left, 0 both
};

// Names the row in failure messages, as for FillCase.
void PrintTo(const RoundCase& c, std::ostream* out) { *out << c.name; }

class RoundRadialFillTest : public ::testing::TestWithParam<RoundCase> {};

// A dial drawn in a 200 x 100 rectangle at (100, 50) keeps to the ellipse
// inside it (no square corners), and a ring leaves its middle open.
TEST_P(RoundRadialFillTest, StaysInsideTheEllipse) {
  const RoundCase& c = GetParam();
  testing::UiFixture f;
  Canvas& canvas = f.MakeCanvas("Canvas");
  Image& image = f.MakeImage("Dial", canvas.GetTransform(), {100.f, 50.f}, {200.f, 100.f});
  image.fillMethod = ImageFillMethod::Radial360;
  image.radialShape = c.shape;
  // A share of the radius: 0.3 leaves the inner edge at 0.7, which the checks below use.
  image.ringThickness = 0.3f;
  image.fillClockwise = c.clockwise;
  image.SetFillAmount(c.amount);
  const DrawCommand command = image.BuildCommand(image.GetRectTransform()->WorldRect(), Color::White());
  if (c.coverage == 0.f) {
    EXPECT_TRUE(command.indices.empty());
    return;
  }
  const float pi = 3.14159265f;
  const float ellipse = pi * 100.f * 50.f;
  // A ring covers 1 - 0.49 = 0.51 of its ellipse.
  const float ring = c.shape == RadialFillShape::Ring ? 1.f - 0.7f * 0.7f : 1.f;
  // The ellipse is about 15708 units, so 1 percent allows about 157. Straight triangle edges cut
  // slightly inside the curve, which an exact comparison would not forgive.
  EXPECT_NEAR(CoveredArea(command), c.coverage * ring * ellipse, 0.01f * ellipse);
  const glm::vec2 center(200.f, 100.f);
  for (const DrawVertex& v : command.vertices) {
    // Dividing by the half sizes turns the ellipse into a unit circle, so one length check holds
    // in every direction.
    const glm::vec2 d = (v.position - center) / glm::vec2(100.f, 50.f);
    const float reach = glm::length(d);
    EXPECT_LE(reach, 1.f + 1e-4f);
    if (c.shape == RadialFillShape::Ring) {
      EXPECT_GE(reach, 0.7f - 1e-4f);
    }
    if (c.side != 0) {
      // Multiplying by the side flips the sign for left-hand fills, so one comparison serves both.
      // The small slack admits vertices on the centre line.
      EXPECT_GE(c.side * (v.position.x - center.x), -1e-3f);
    }
    EXPECT_NEAR(v.uv.x, (v.position.x - 100.f) / 200.f, 1e-5f);
    EXPECT_NEAR(v.uv.y, 1.f - (v.position.y - 50.f) / 100.f, 1e-5f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Image, RoundRadialFillTest,
    ::testing::Values(RoundCase{"DiscEmpty", RadialFillShape::Disc, true, 0.f, 0.f, 0},
                      RoundCase{"DiscHalfClockwise", RadialFillShape::Disc, true, 0.5f, 0.5f, 1},
                      RoundCase{"DiscHalfAnticlockwise", RadialFillShape::Disc, false, 0.5f, 0.5f, -1},
                      RoundCase{"DiscSliver", RadialFillShape::Disc, true, 0.01f, 0.01f, 1},
                      RoundCase{"DiscFull", RadialFillShape::Disc, true, 1.f, 1.f, 0},
                      RoundCase{"RingEmpty", RadialFillShape::Ring, true, 0.f, 0.f, 0},
                      RoundCase{"RingQuarter", RadialFillShape::Ring, true, 0.25f, 0.25f, 1},
                      RoundCase{"RingHalfAnticlockwise", RadialFillShape::Ring, false, 0.5f, 0.5f, -1},
                      RoundCase{"RingFull", RadialFillShape::Ring, true, 1.f, 1.f, 0}),
    [](const ::testing::TestParamInfo<RoundCase>& param) { return param.param.name; });

TEST(ImageTest, PreserveAspectFitsTheSpriteRectangleCentred) {
  testing::UiFixture f;
  Canvas& canvas = f.MakeCanvas("Canvas");
  Image& image = f.MakeImage("Portrait", canvas.GetTransform(), {0.f, 0.f}, {300.f, 100.f});
  image.sprite = {"UI/Portraits", true, {0.f, 0.f, 64.f, 32.f}, 100.f};
  image.preserveAspect = true;
  // The sprite is 64 x 32, twice as wide as high. In 300 x 100 the height limits it to 200 x 100,
  // leaving (300 - 200) / 2 = 50 on each side. In 100 x 300 the width limits it to 100 x 50, with
  // 125 below and above.
  EXPECT_EQ(image.DrawnRect({0.f, 0.f, 300.f, 100.f}), (Rect{50.f, 0.f, 200.f, 100.f}));
  EXPECT_EQ(image.DrawnRect({0.f, 0.f, 100.f, 300.f}), (Rect{0.f, 125.f, 100.f, 50.f}));

  f.Frame();
  ASSERT_FALSE(f.frame.screen.Commands().empty());
  const DrawCommand& command = f.frame.screen.Commands()[0].command;
  EXPECT_EQ(command.texture, "UI/Portraits");
  EXPECT_TRUE(command.subImage);
  // Fitting changes only where the picture is drawn; the part taken from the texture stays as the
  // sprite gives it.
  EXPECT_EQ(command.subImageRect, (Rect{0.f, 0.f, 64.f, 32.f}));
}

TEST(ImageTest, ColourTimesTintFadedByGroups) {
  testing::UiFixture f;
  Canvas& canvas = f.MakeCanvas("Canvas");
  Image& image = f.MakeImage("Panel", canvas.GetTransform(), {0.f, 0.f}, {10.f, 10.f});
  image.color = {1.f, 0.5f, 0.25f, 0.8f};
  image.materialTint = {0.5f, 1.f, 1.f, 0.5f};
  GraphicDrawContext context;
  context.alpha = 0.5f;
  const Color c = image.DrawColor(context);
  // Each channel is multiplied: red 1 x 0.5, green 0.5 x 1, blue 0.25 x 1. The context's alpha
  // fades only the alpha: 0.8 x 0.5 x 0.5 = 0.2.
  EXPECT_EQ(c, (Color{0.5f, 0.5f, 0.25f, 0.2f}));
}

}  // namespace
}  // namespace engine
