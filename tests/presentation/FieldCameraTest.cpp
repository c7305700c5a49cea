/*
 * Checks how the field camera chooses its zoom and its centre on screens of many shapes. The first
 * two groups test the static sizing rules with plain numbers, against the HUD's scale and button
 * positions. The third projects the field's edges through a real camera to test how far the centre
 * may travel. The last runs the component in a headless app, where the test changes the target and
 * reach that the focus callback reports and then lets frames pass.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "combat/SkillButtonLayout.h"
#include "views/battle_ui/SkillButtonBuilder.h"
#include "engine/core/object/World.h"
#include "engine/core/physics/Layers.h"
#include "engine/core/render/Camera.h"
#include "engine/core/ui/Canvas.h"
#include "presentation/FieldCamera.h"
#include "presentation/UnitLooks.h"
#include "base/UiLayout.h"
#include "tests/support/HeadlessApp.h"

namespace riftguard {
namespace {

struct Shape {
  const char* name;
  glm::vec2 screen;
};

class FieldAtEveryShape : public ::testing::TestWithParam<Shape> {};

// Without a focus the camera frames the whole field. The gates stand 26
// units out with a glow of 3.4; the skill column hangs from the HUD's right
// edge.
TEST_P(FieldAtEveryShape, TheWholeFieldKeepsEveryGateInViewAndClearOfTheSkillColumn) {
  const glm::vec2 screen = GetParam().screen;
  // 29.4 units from the centre to the outer rim of a gate's glow.
  constexpr float kGateReach = 26.f + 3.4f;
  const float halfHeight = FieldCamera::HalfHeightFor(screen, FieldCamera().fieldHalfExtent);
  // The view is two half heights tall, so this is the screen's pixels divided by the world units
  // they show. It holds sideways as well, since pixels are square.
  const float pixelsPerUnit = screen.y / (2.f * halfHeight);
  EXPECT_GE(halfHeight, kGateReach) << "top and bottom gates";
  EXPECT_GE(screen.x / 2.f / pixelsPerUnit, kGateReach) << "side gates";

  const float uiScale = engine::FitScale(screen, kReferenceResolution);
  float column = 0.f;
  // Positions run leftwards from the right edge and so have negative x. The largest -x plus a
  // button's size is how far the column reaches into the screen, in canvas units.
  for (const glm::vec2 at : SkillButtonPositions(8)) column = std::max(column, -at.x + kSkillButtonSize);
  // The camera is centred on the field here, so the right gate lies its reach in pixels to the
  // right of mid-screen.
  const float rightGate = screen.x / 2.f + kGateReach * pixelsPerUnit;
  EXPECT_LT(rightGate, screen.x - column * uiScale) << "the column leaves the right gate clear";
  // The field keeps its size against the HUD: one rule scales both.
  EXPECT_NEAR(pixelsPerUnit / uiScale, kReferenceResolution.y / (2.f * FieldCamera().fieldHalfExtent), 1e-3f);
}

// Following, the hero's body is big enough to read: at least 6 % of a
// landscape screen's height, and the HUD's scale rule keeps it in step with
// the buttons on a taller one.
TEST_P(FieldAtEveryShape, FollowingShowsTheHeroLargeEnoughToRead) {
  const glm::vec2 screen = GetParam().screen;
  const float halfHeight = FieldCamera::HalfHeightFor(screen, FieldCamera().viewHalfExtent);
  // Twice the radius gives the body's full height, to compare with the full height of the view.
  const float body = 2.f * LookOfModel("Hero_1", engine::kHeroLayer, 0.5f).radius;
  const float share = body / (2.f * halfHeight);
  const float uiScale = engine::FitScale(screen, kReferenceResolution);
  // share * screen.y is the body's height in pixels; dividing by the HUD's scale turns it into
  // canvas units, which can be compared across screens.
  EXPECT_GE(share * screen.y / uiScale, 0.06f * kReferenceResolution.y) << "in canvas units, against the HUD";
  // Only screens of 16:9 or wider have to meet the plain 6 %. The slack of one pixel keeps 1280 by
  // 720 in this group despite rounding; the tablet and portrait shapes stay out.
  if (screen.x >= screen.y * 16.f / 9.f - 1.f) {
    EXPECT_GE(share, 0.06f);
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, FieldAtEveryShape,
                         ::testing::Values(Shape{"Wide16by9", {1280.f, 720.f}}, Shape{"Phone", {2340.f, 1080.f}},
                                           Shape{"Tablet", {1024.f, 768.f}}, Shape{"Portrait", {600.f, 820.f}},
                                           Shape{"UltraWide", {2560.f, 1080.f}}, Shape{"Phone19by9", {1560.f, 720.f}}),
                         [](const ::testing::TestParamInfo<Shape>& c) { return std::string(c.param.name); });

struct RangeCase {
  const char* name;
  glm::vec2 screen;
  float halfHeight;
  ScreenInsets insets;
};

class CentreRangeCase : public ::testing::TestWithParam<RangeCase> {};

// At either end of the range the field's edge lies on the edge of the part
// the HUD leaves free; a free part wider than the field holds it centred.
TEST_P(CentreRangeCase, PutsTheFieldsEdgeOnTheFreePartsEdgeAtEitherEnd) {
  const RangeCase& c = GetParam();
  const float field = FieldCamera().fieldHalfExtent;
  // The range limits the camera's centre, not the field: the further right the centre, the further
  // left the field appears.
  const FieldCamera::CentreRange range = FieldCamera::CentreRangeFor(c.screen, c.halfHeight, c.insets, field);
  testing::HeadlessApp app("assets", "centre-range");
  engine::Camera& camera = app.World().CreateGameObject("Camera").AddComponent<engine::Camera>();
  camera.orthographicSize = c.halfHeight;
  // Moves the camera to the given centre and tells where a world point then lands, in pixels. Each
  // call moves it anew, so the order of the checks does not matter.
  const auto screenOf = [&](glm::vec2 centre, glm::vec2 worldPoint) {
    camera.GetTransform().SetPosition({centre, -10.f});
    return camera.WorldToScreenPoint({worldPoint, 0.f}, c.screen);
  };
  const float freeWidth = c.screen.x - c.insets.left - c.insets.right;
  const float freeHeight = c.screen.y - c.insets.bottom - c.insets.top;
  const float fieldPixels = 2.f * field * camera.PixelsPerUnit(c.screen);
  // A field wider than the free part can scroll: at the largest x its right edge meets the free
  // part's right edge, at the smallest its left edge meets the left one.
  if (fieldPixels >= freeWidth) {
    EXPECT_NEAR(screenOf(range.max, {field, 0.f}).x, c.screen.x - c.insets.right, 0.05f);
    EXPECT_NEAR(screenOf(range.min, {-field, 0.f}).x, c.insets.left, 0.05f);
  } else {
    // Nothing to scroll, so both ends are one value, and the field's middle sits in the middle of
    // the free part rather than of the screen.
    EXPECT_EQ(range.min.x, range.max.x);
    EXPECT_NEAR(screenOf(range.min, {0.f, 0.f}).x, c.insets.left + freeWidth / 2.f, 0.05f);
  }
  // Height is judged apart from width: a wide screen can hold the field still sideways while it
  // still scrolls up and down.
  if (fieldPixels >= freeHeight) {
    EXPECT_NEAR(screenOf(range.max, {0.f, field}).y, c.screen.y - c.insets.top, 0.05f);
    EXPECT_NEAR(screenOf(range.min, {0.f, -field}).y, c.insets.bottom, 0.05f);
  } else {
    EXPECT_EQ(range.min.y, range.max.y);
  }
  // Each axis is clamped by itself: x is far too large and takes the maximum, y far too small and
  // takes the minimum.
  const glm::vec2 held = range.Clamp({1000.f, -1000.f});
  EXPECT_EQ(held, glm::vec2(range.max.x, range.min.y));
}

INSTANTIATE_TEST_SUITE_P(Cases, CentreRangeCase,
                         ::testing::Values(RangeCase{"CloseNoHud", {1280.f, 720.f}, 11.f, {}},
                                           RangeCase{"CloseWithHud", {1280.f, 720.f}, 11.f, {0.f, 185.f, 0.f, 140.f}},
                                           RangeCase{"PhoneWithHud", {2340.f, 1080.f}, 11.f, {0.f, 278.f, 170.f, 210.f}},
                                           RangeCase{"WholeFieldWide", {2560.f, 1080.f}, 30.5f, {0.f, 278.f, 0.f, 210.f}}),
                         [](const ::testing::TestParamInfo<RangeCase>& c) { return std::string(c.param.name); });

class FollowingCamera : public ::testing::Test {
 protected:
  FollowingCamera() : app("assets", "field-camera") {
    engine::GameObject& object = app.World().CreateGameObject("Main Camera");
    object.SetTag("MainCamera");
    // The camera is added before the component that steers it.
    camera = &object.AddComponent<engine::Camera>();
    object.GetTransform().SetPosition({0.f, 0.f, -10.f});
    field = &object.AddComponent<FieldCamera>();
    // The callback reads the fixture's members whenever it is called, so a test steers the camera
    // by assigning target or reach and running frames.
    field->focus = [this] { return std::optional<FieldFocus>(FieldFocus{target, reach}); };
    app.Frames(1);
  }
  glm::vec2 Centre() const { return glm::vec2(camera->GetTransform().Position()); }

  testing::HeadlessApp app;
  engine::Camera* camera = nullptr;
  FieldCamera* field = nullptr;
  glm::vec2 target{0.f};
  float reach = 0.f;
};

TEST_F(FollowingCamera, EasesOntoTheFocusAndStopsAtTheFieldsEdge) {
  const glm::vec2 screen = app.Platform().ScreenSize();
  target = {8.f, -5.f};
  app.Frames(1);
  // The centre starts at the origin, so its distance from there is the length of the first step.
  const float firstStep = glm::length(Centre());
  EXPECT_GT(firstStep, 0.f);
  // The target is about 9.4 units away, so one frame may cover less than 4.7 of them.
  EXPECT_LT(firstStep, glm::length(target) / 2.f) << "eased, not jumped";
  app.Frames(120);
  EXPECT_NEAR(Centre().x, target.x, 0.01f);
  EXPECT_NEAR(Centre().y, target.y, 0.01f);

  // Far outside the field, so the centre must stop at its limit on both axes.
  target = {200.f, 200.f};
  app.Frames(120);
  const float edge = field->fieldHalfExtent;
  const glm::vec2 corner = camera->WorldToScreenPoint({edge, edge, 0.f}, screen);
  EXPECT_NEAR(corner.x, screen.x, 0.5f) << "the field's edge on the screen's edge, never beyond";
  EXPECT_NEAR(corner.y, screen.y, 0.5f);
}

TEST_F(FollowingCamera, PullsOutForTheReachAskedAndStandsStillWhilePaused) {
  // The zoom with no reach asked for, which the camera must return to at the end.
  const float close = camera->orthographicSize;
  EXPECT_NEAR(close, FieldCamera::HalfHeightFor(app.Platform().ScreenSize(), field->viewHalfExtent), 1e-3f);
  reach = 15.f;
  app.Frames(90);
  EXPECT_NEAR(camera->orthographicSize, 15.f, 0.05f) << "15 units above and below the focus";
  reach = 0.f;
  for (int i = 0; i < 90; ++i) {
    // A request does not last, so it is repeated before every frame; once the calls stop, the view
    // closes in again.
    field->KeepInView(13.f);  // the aim marker asks each frame
    app.Frames(1);
  }
  EXPECT_NEAR(camera->orthographicSize, 13.f, 0.05f);
  app.Frames(90);
  EXPECT_NEAR(camera->orthographicSize, close, 0.05f) << "back once nothing asks";

  // At a time scale of 0 the frames still run, but the camera may not move: its centre has to stay
  // exactly at the origin, not merely near it.
  app.World().GetTime().SetTimeScale(0.f);
  target = {6.f, 6.f};
  app.Frames(30);
  EXPECT_EQ(Centre(), glm::vec2(0.f)) << "the guide's pointers stay on their targets";
  app.World().GetTime().SetTimeScale(1.f);
}

}  // namespace
}  // namespace riftguard
