#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "combat/SkillButtonLayout.h"
#include "views/battle_ui/SkillButtonBuilder.h"
#include "engine/core/ui/Canvas.h"
#include "presentation/FieldCamera.h"
#include "base/UiLayout.h"

namespace riftguard {
namespace {

struct Shape {
  const char* name;
  glm::vec2 screen;
};

class FieldAtEveryShape : public ::testing::TestWithParam<Shape> {};

// The gates stand 26 units out with a glow of 3.4; the skill column hangs
// from the HUD's right edge.
TEST_P(FieldAtEveryShape, KeepsEveryGateInViewAndClearOfTheSkillColumn) {
  const glm::vec2 screen = GetParam().screen;
  constexpr float kGateReach = 26.f + 3.4f;
  const float halfHeight = FieldCamera::HalfHeightFor(screen, FieldCamera().fieldHalfExtent);
  const float pixelsPerUnit = screen.y / (2.f * halfHeight);
  EXPECT_GE(halfHeight, kGateReach) << "top and bottom gates";
  EXPECT_GE(screen.x / 2.f / pixelsPerUnit, kGateReach) << "side gates";

  const float uiScale = engine::FitScale(screen, kReferenceResolution);
  float column = 0.f;
  for (const glm::vec2 at : SkillButtonPositions(8)) column = std::max(column, -at.x + kSkillButtonSize);
  const float rightGate = screen.x / 2.f + kGateReach * pixelsPerUnit;
  EXPECT_LT(rightGate, screen.x - column * uiScale) << "the column leaves the right gate clear";
  // The field keeps its size against the HUD: one rule scales both.
  EXPECT_NEAR(pixelsPerUnit / uiScale, kReferenceResolution.y / (2.f * FieldCamera().fieldHalfExtent), 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, FieldAtEveryShape,
                         ::testing::Values(Shape{"Wide16by9", {1280.f, 720.f}}, Shape{"Phone", {2340.f, 1080.f}},
                                           Shape{"Tablet", {1024.f, 768.f}}, Shape{"Portrait", {600.f, 820.f}},
                                           Shape{"UltraWide", {2560.f, 1080.f}}),
                         [](const ::testing::TestParamInfo<Shape>& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace riftguard
