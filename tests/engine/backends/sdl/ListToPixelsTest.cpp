/*
 * Checks the mapping from drawing coordinates, y up, to pixels, y down from the top left. World
 * mappings are compared with what the Camera itself answers for the same points, while canvas
 * mappings and rounded bounds are compared with numbers worked out by hand. A mapping carries its
 * scale in unitPixels, and a camera of size zero must give a scale of zero.
 */
#include <ostream>

#include <gtest/gtest.h>

#include "engine/backends/sdl/ListToPixels.h"
#include "engine/core/render/Camera.h"
#include "tests/support/FrameDriver.h"

namespace engine {
namespace {

struct CameraCase {
  glm::vec2 drawable;
  glm::vec2 center;
  float orthographicSize;
  float turnDegrees;
};

// GoogleTest prints a failing parameter through this operator.
std::ostream& operator<<(std::ostream& out, const CameraCase& c) {
  return out << c.drawable.x << "x" << c.drawable.y << " at " << c.center.x << "," << c.center.y << " size "
             << c.orthographicSize << " turned " << c.turnDegrees;
}

class WorldToPixelsTest : public ::testing::TestWithParam<CameraCase> {};

// The drawing must put things where the camera says they are (taps are
// turned into world points with the same camera).
TEST_P(WorldToPixelsTest, AgreesWithTheCamera) {
  const CameraCase& c = GetParam();
  testing::WorldFixture fixture;
  GameObject& object = fixture.world.CreateGameObject("Camera");
  // The tested points lie in the plane z = 0, ten units away from the camera.
  object.GetTransform().SetPosition({c.center, -10.f});
  object.GetTransform().SetEulerAngles({0.f, 0.f, c.turnDegrees});
  Camera& camera = object.AddComponent<Camera>();
  camera.orthographicSize = c.orthographicSize;

  const ListToPixels map = ListToPixels::ForWorld(camera.View(), c.drawable);
  // With a 1280x720 drawable and size 5, the view is 10 units high, so a unit is 720 / 10 = 72
  // pixels.
  EXPECT_FLOAT_EQ(map.unitPixels, camera.PixelsPerUnit(c.drawable));
  for (glm::vec2 p : {glm::vec2(0, 0), glm::vec2(3, -2), glm::vec2(-7.5f, 4), c.center}) {
    const glm::vec2 screen = camera.WorldToScreenPoint({p, 0.f}, c.drawable);  // y up
    const glm::vec2 pixel = map.Apply(p);                                       // y down
    EXPECT_NEAR(pixel.x, screen.x, 1e-3f) << p.x << "," << p.y;
    EXPECT_NEAR(pixel.y, c.drawable.y - screen.y, 1e-3f) << p.x << "," << p.y;
  }
}

// Covers a centred, a moved and a turned camera, and last a portrait drawable with all three
// changed at once.
INSTANTIATE_TEST_SUITE_P(Cameras, WorldToPixelsTest,
                         ::testing::Values(CameraCase{{1280, 720}, {0, 0}, 5, 0},
                                           CameraCase{{1280, 720}, {2, -1}, 5, 0},
                                           CameraCase{{2560, 1440}, {0, 0}, 8, 30},
                                           CameraCase{{720, 1280}, {-3, 4}, 6.5f, -90}));

TEST(ListToPixelsTest, CanvasCoversTheDrawableWithYUp) {
  const ListToPixels map = ListToPixels::ForCanvas({640, 360}, {1280, 720});
  EXPECT_EQ(map.Apply({0, 0}), glm::vec2(0, 720));
  EXPECT_EQ(map.Apply({640, 360}), glm::vec2(1280, 0));
  // The scale is 2, so x is 100 * 2 = 200 and y is 720 - 50 * 2 = 620.
  EXPECT_EQ(map.Apply({100, 50}), glm::vec2(200, 620));
  EXPECT_FLOAT_EQ(map.unitPixels, 2.f);
}

TEST(ListToPixelsTest, BoundsRoundOutwardsAndNeverGoNegative) {
  const ListToPixels map = ListToPixels::ForCanvas({640, 360}, {1280, 720});
  // The corners land at x 20.5 to 80.5 and y 599.5 to 679.5. Rounding outwards gives 20 to 81 and
  // 599 to 680, hence a width of 61 and a height of 81.
  EXPECT_EQ(map.BoundsOf({10.25f, 20.25f, 30, 40}), glm::vec4(20, 599, 61, 81));
  EXPECT_EQ(map.BoundsOf({10, 10, 0, 5}).z, 0.f);
  // The corners are at x 10 and 6, which are pixels 20 and 12, so the span is 8.
  EXPECT_EQ(map.BoundsOf({10, 10, -4, 5}).z, 8.f) << "a negative width still spans its corners";
}

TEST(ListToPixelsTest, CameraWithoutSizeSeesNothing) {
  CameraView view;
  // Dividing by this size would give an infinite scale, so zero has to be handled apart.
  view.orthographicSize = 0.f;
  EXPECT_EQ(ListToPixels::ForWorld(view, {1280, 720}).unitPixels, 0.f);
}

}  // namespace
}  // namespace engine
