/*
 * Checks that a camera converts between screen pixels and the z = 0 plane consistently, and that
 * the right camera feeds the drawn frame. The parameterised tests build one camera per case and
 * send points to the screen and back, to the screen's edge, or along a ray to the plane. The
 * remaining tests place cameras by hand to settle which one counts as main, what a frame takes
 * from it, and what happens when its size is not positive.
 */
#include <cmath>
#include <ostream>

#include <gtest/gtest.h>

#include "engine/core/physics/Ray.h"
#include "engine/core/render/Camera.h"
#include "tests/engine/core/render/RenderTestSupport.h"

namespace engine {
namespace {

struct CameraCase {
  glm::vec2 screenSize;
  float orthographicSize;
  glm::vec3 position;
  float turnDegrees;  // about z
};

// GoogleTest finds this by argument-dependent lookup and prints it for a failing case; it has to
// stay in the namespace of CameraCase, or the parameter is shown as raw bytes.
std::ostream& operator<<(std::ostream& out, const CameraCase& c) {
  return out << c.screenSize.x << "x" << c.screenSize.y << " ortho " << c.orthographicSize << " at ("
             << c.position.x << ", " << c.position.y << ") turned " << c.turnDegrees;
}

// RenderTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class CameraConversionTest : public RenderTest, public ::testing::WithParamInterface<CameraCase> {
 protected:
  Camera& MakeCamera() {
    const CameraCase& c = GetParam();
    GameObject& go = world.CreateGameObject("Camera");
    go.GetTransform().SetPosition(c.position);
    go.GetTransform().SetEulerAngles({0.f, 0.f, c.turnDegrees});
    Camera& camera = go.AddComponent<Camera>();
    camera.orthographicSize = c.orthographicSize;
    return camera;
  }
};

TEST_P(CameraConversionTest, WorldToScreenToWorldRoundTrips) {
  const CameraCase& c = GetParam();
  const Camera& camera = MakeCamera();
  // Rounding error grows with the size of the numbers involved, so the allowance does too: the
  // first case gives 1e-4 * (5 + 10 + 10) = 0.0025 world units.
  const float tolerance = 1e-4f * (c.orthographicSize + glm::length(c.position) + 10.f);
  // The last offset can fall outside the view. With 600 pixels for a half height of 5, a unit is
  // 60 pixels, so (20, 20) lands at (1600, 1500) on an 800 by 600 screen and must still come back
  // unclamped.
  for (const glm::vec2 offset : {glm::vec2(0.f), glm::vec2(1.5f, -2.f), glm::vec2(-7.f, 3.25f), glm::vec2(20.f, 20.f)}) {
    const glm::vec3 point(glm::vec2(c.position) + offset, 0.f);
    const glm::vec2 screen = camera.WorldToScreenPoint(point, c.screenSize);
    const glm::vec3 back = camera.ScreenToWorldPoint(screen, c.screenSize);
    EXPECT_NEAR(back.x, point.x, tolerance) << "offset " << offset.x << ", " << offset.y;
    EXPECT_NEAR(back.y, point.y, tolerance) << "offset " << offset.x << ", " << offset.y;
    // Exact, because the point is put on the plane whatever the camera's own z is.
    EXPECT_EQ(back.z, 0.f);
  }
}

TEST_P(CameraConversionTest, ScreenEdgesSeeOrthographicSizeAroundTheCamera) {
  const CameraCase& c = GetParam();
  const Camera& camera = MakeCamera();
  const glm::vec2 centre = camera.WorldToScreenPoint(c.position, c.screenSize);
  EXPECT_NEAR(centre.x, c.screenSize.x * 0.5f, 1e-3f);
  EXPECT_NEAR(centre.y, c.screenSize.y * 0.5f, 1e-3f);
  // The camera's own up (its y axis turned with it) reaches the top edge.
  const float turn = glm::radians(c.turnDegrees);
  // The y axis turned by the angle: at 90 degrees it is (-1, 0), so a point to the camera's left
  // in the world shows at the top of the screen.
  const glm::vec3 up(-std::sin(turn), std::cos(turn), 0.f);
  const glm::vec2 top = camera.WorldToScreenPoint(c.position + up * c.orthographicSize, c.screenSize);
  EXPECT_NEAR(top.x, c.screenSize.x * 0.5f, 1e-2f);
  // Screen y grows upwards, so the top edge is the full height and not 0.
  EXPECT_NEAR(top.y, c.screenSize.y, 1e-2f);
}

TEST_P(CameraConversionTest, RayThroughTouchMeetsBattlefieldAtTouchedPoint) {
  const CameraCase& c = GetParam();
  const Camera& camera = MakeCamera();
  const glm::vec3 target(glm::vec2(c.position) + glm::vec2(2.f, -1.f), 0.f);
  const glm::vec2 touch = camera.WorldToScreenPoint(target, c.screenSize);
  // The last case has the camera at z 0, on the plane itself, and its ray must still give a hit.
  const std::optional<glm::vec3> hit = IntersectPlaneZ0(camera.ScreenPointToRay(touch, c.screenSize));
  ASSERT_TRUE(hit.has_value());
  EXPECT_NEAR(hit->x, target.x, 1e-3f);
  EXPECT_NEAR(hit->y, target.y, 1e-3f);
  EXPECT_EQ(hit->z, 0.f);
}

INSTANTIATE_TEST_SUITE_P(
    ScreensAndSizes, CameraConversionTest,
    ::testing::Values(CameraCase{{800.f, 600.f}, 5.f, {0.f, 0.f, -10.f}, 0.f},
                      CameraCase{{1920.f, 1080.f}, 12.5f, {30.f, -4.f, -10.f}, 0.f},
                      CameraCase{{1080.f, 2340.f}, 9.f, {-3.f, 7.5f, -10.f}, 0.f},  // portrait phone
                      CameraCase{{2048.f, 1536.f}, 1.f, {0.25f, 0.5f, -1.f}, 0.f},
                      CameraCase{{1280.f, 720.f}, 6.f, {5.f, 5.f, -10.f}, 90.f},
                      CameraCase{{1280.f, 720.f}, 6.f, {-2.f, 1.f, -10.f}, 30.f},
                      CameraCase{{640.f, 480.f}, 3.f, {0.f, 0.f, 0.f}, 0.f}));  // camera on the plane

TEST_F(RenderTest, MainCameraIsTheFirstTaggedOneThenTheFirstEnabledOne) {
  EXPECT_EQ(Camera::Main(world), nullptr);

  Camera& untagged = world.CreateGameObject("Minimap").AddComponent<Camera>();
  GameObject& hiddenObject = world.CreateGameObject("Hidden");
  hiddenObject.SetTag(Camera::kMainCameraTag);
  hiddenObject.AddComponent<Camera>();
  hiddenObject.SetActive(false);
  GameObject& disabledObject = world.CreateGameObject("Disabled");
  disabledObject.SetTag(Camera::kMainCameraTag);
  disabledObject.AddComponent<Camera>().SetEnabled(false);
  // Both tagged cameras are out of play, one through its object and one through its component, so
  // the tag alone does not win and the untagged camera is the fallback.
  EXPECT_EQ(Camera::Main(world), &untagged);

  GameObject& mainObject = world.CreateGameObject("Main");
  mainObject.SetTag(Camera::kMainCameraTag);
  Camera& tagged = mainObject.AddComponent<Camera>();
  GameObject& secondObject = world.CreateGameObject("Second");
  secondObject.SetTag(Camera::kMainCameraTag);
  secondObject.AddComponent<Camera>();
  // A usable tagged camera beats the older untagged one, and the second tagged one changes
  // nothing.
  EXPECT_EQ(Camera::Main(world), &tagged);
}

TEST_F(RenderTest, DrawTakesViewAndClearColourFromMainCamera) {
  GameObject& go = world.CreateGameObject("Camera");
  go.SetTag(Camera::kMainCameraTag);
  go.GetTransform().SetPosition({4.f, -2.f, -10.f});
  go.GetTransform().SetEulerAngles({0.f, 0.f, 90.f});
  Camera& camera = go.AddComponent<Camera>();
  camera.orthographicSize = 7.f;
  camera.backgroundColor = {0.2f, 0.3f, 0.4f, 1.f};

  const FrameDrawData frame = Draw();
  // Only x and y of the position reach the frame; the camera's z of -10 is dropped.
  EXPECT_EQ(frame.camera.center, glm::vec2(4.f, -2.f));
  EXPECT_EQ(frame.camera.orthographicSize, 7.f);
  EXPECT_NEAR(frame.camera.rotationDegrees, 90.f, 1e-3f);
  EXPECT_EQ(frame.clearColor, camera.backgroundColor);
}

TEST_F(RenderTest, CameraWithoutSizeMapsToItsCentreWithoutNaN) {
  GameObject& go = world.CreateGameObject("Camera");
  go.GetTransform().SetPosition({3.f, 1.f, -10.f});
  Camera& camera = go.AddComponent<Camera>();
  // Neither size gives a usable scale. Every screen point then maps to the camera's own x and y on
  // the plane, and the way back must at least not yield NaN.
  for (const float size : {0.f, -1.f}) {
    camera.orthographicSize = size;
    EXPECT_EQ(camera.ScreenToWorldPoint({10.f, 20.f}, {800.f, 600.f}), glm::vec3(3.f, 1.f, 0.f));
    const glm::vec2 screen = camera.WorldToScreenPoint({5.f, 5.f, 0.f}, {800.f, 600.f});
    EXPECT_FALSE(std::isnan(screen.x) || std::isnan(screen.y));
  }
}

}  // namespace
}  // namespace engine
