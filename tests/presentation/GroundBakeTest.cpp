/*
 * Draws shapes into a GroundBake and reads colours back, first on a small white image and then on
 * the full pattern that GroundPattern bakes. Positions are world units with y upwards, while the
 * pixel rows run from the top down, so the tests pin down that flip as well as the blending. The
 * last test checks that the image path follows the layout.
 */
#include <gtest/gtest.h>

#include <string>

#include "presentation/GroundBake.h"
#include "presentation/GroundPattern.h"

namespace riftguard {
namespace {

using engine::Color;

// Compares channel by channel; the label tells which sampled place failed when the cases come from
// a loop.
void ExpectColor(Color actual, Color expected, float tolerance, const std::string& where) {
  EXPECT_NEAR(actual.r, expected.r, tolerance) << where;
  EXPECT_NEAR(actual.g, expected.g, tolerance) << where;
  EXPECT_NEAR(actual.b, expected.b, tolerance) << where;
  EXPECT_NEAR(actual.a, expected.a, tolerance) << where;
}

// A white 4x4 unit box at 8 pixels a unit: 32x32 pixels, rows top first.
class GroundBakeTest : public ::testing::Test {
 protected:
  GroundBakeTest() { bake.FillRect({-2.f, -2.f}, {2.f, 2.f}, Color::White()); }
  GroundBake bake{{-2.f, -2.f}, {2.f, 2.f}, 8.f};
};

// At 8 pixels a unit one pixel is 0.125 wide, so the black rect from (-2, 1.875) to (-1.875, 2)
// covers exactly pixel 0. Each pixel takes four bytes with alpha last, which puts the right
// neighbour at byte 4 and the pixel below at 32 * 4 = 128.
TEST_F(GroundBakeTest, TheFirstRowIsTheTopAndTheFirstPixelTheLeft) {
  ASSERT_EQ(bake.Width(), 32);
  ASSERT_EQ(bake.Height(), 32);
  bake.FillRect({-2.f, 1.875f}, {-1.875f, 2.f}, Color::Black());  // the top-left pixel
  const auto& px = bake.Pixels();
  EXPECT_EQ(px[0], 0);
  EXPECT_EQ(px[3], 255);
  EXPECT_EQ(px[4], 255);                          // its right neighbour
  EXPECT_EQ(px[32 * 4], 255);  // the one below
  ExpectColor(bake.ColorAt({-1.95f, 1.95f}), Color::Black(), 1e-3f, "top left");
  // A position off the image reads as clear and is not clamped to the nearest edge pixel.
  ExpectColor(bake.ColorAt({5.f, 0.f}), Color::Clear(), 1e-3f, "outside");
}

TEST_F(GroundBakeTest, ShapesBlendByTheirAlphaAndCoverage) {
  const Color halfBlack{0.f, 0.f, 0.f, 0.5f};
  // Half-transparent black over white gives 1 * 0.5 + 0 * 0.5 = 0.5 grey.
  bake.FillDisc({-1.f, 1.f}, 0.75f, halfBlack);
  bake.FillBand({1.f, -1.f}, 0.5f, 0.9f, Color::Black());
  // Half a pixel wide along the middle of a pixel row: half the colour there.
  bake.FillLine({-2.f, -1.3125f}, {-0.5f, -1.3125f}, 0.0625f, Color::Black());
  // A rect edge through the middle of a pixel column.
  bake.FillRect({1.3125f, 1.f}, {2.f, 2.f}, Color::Black());
  // The partly covered samples sit on half pixels: the line's y gives (-1.3125 + 2) * 8 = 5.5, the
  // middle of a row, and the rect's edge gives (1.3125 + 2) * 8 = 26.5, the middle of column 26,
  // where x = 1.3 also falls. The band sample is 0.7 from its centre, between 0.5 and 0.9.
  const struct {
    const char* where;
    glm::vec2 at;
    float grey;
  } cases[] = {
      {"disc centre", {-1.f, 1.f}, 0.5f},      {"beside the disc", {-0.1f, 0.1f}, 1.f},
      {"band's hole", {1.f, -1.f}, 1.f},       {"on the band", {1.f, -1.7f}, 0.f},
      {"on the thin line", {-1.f, -1.3f}, 0.5f}, {"past the line's end", {-0.2f, -1.3f}, 1.f},
      {"half-covered column", {1.3f, 1.5f}, 0.5f}, {"inside the rect", {1.8f, 1.5f}, 0.f},
  };
  for (const auto& c : cases) ExpectColor(bake.ColorAt(c.at), {c.grey, c.grey, c.grey, 1.f}, 0.02f, c.where);
}

TEST(GroundPatternBakeTest, KnownPlacesOfTheFieldHaveTheirColours) {
  GroundPattern ground;
  // A field of 64 units at 4 pixels a unit makes the 256 pixels checked below.
  ground.halfExtent = 32.f;
  ground.pixelsPerUnit = 4.f;
  ground.gates = {{0.f, 26.f}};
  const GroundBake bake = ground.Bake();
  ASSERT_EQ(bake.Width(), 256);
  ASSERT_EQ(bake.Height(), 256);
  // The two grass samples are 4 units apart and their greens differ by 0.025, so their tolerance
  // of 0.015 is tight enough to tell the tones apart. The sample at (0, -25) mirrors the gate's
  // side and must stay grass.
  const struct {
    const char* where;
    glm::vec2 at;
    Color expected;
    float tolerance;
  } cases[] = {
      {"paved centre", {0.3f, 0.3f}, {0.35f, 0.34f, 0.31f, 1.f}, 0.03f},
      {"scorched gate", {0.f, 25.f}, {0.16f, 0.11f, 0.13f, 1.f}, 0.03f},
      {"light grass tile", {-29.f, -29.f}, {0.168f, 0.238f, 0.149f, 1.f}, 0.015f},
      {"dark grass tile", {-25.f, -29.f}, {0.149f, 0.213f, 0.139f, 1.f}, 0.015f},
      {"no path where no gate", {0.f, -25.f}, {0.16f, 0.226f, 0.145f, 1.f}, 0.03f},
  };
  for (const auto& c : cases) ExpectColor(bake.ColorAt(c.at), c.expected, c.tolerance, c.where);
}

TEST(GroundPatternBakeTest, ADifferentLayoutGetsADifferentImage) {
  GroundPattern a, b;
  a.gates = b.gates = {{0.f, 26.f}};
  EXPECT_EQ(a.ImagePath(), b.ImagePath());
  b.gates.front().x = 1.f;
  EXPECT_NE(a.ImagePath(), b.ImagePath());
  // Puts the gates back to equal so that the next check sees the radius as the only difference.
  b.gates = a.gates;
  b.clearingRadius += 1.f;
  EXPECT_NE(a.ImagePath(), b.ImagePath());
}

}  // namespace
}  // namespace riftguard
