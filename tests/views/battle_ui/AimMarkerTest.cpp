/*
 * Checks which shape the aim marker shows for a skill, and its size, turn, place and colour.
 * Skills are made for the stage's hero and handed to ShowWarningCircle, which prepares the marker
 * without a frame. Where a finger is needed, AimAt also switches the marker on and puts the finger
 * down, and later moves run frames so that the marker can follow.
 */
#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/render/ShapeRenderer.h"
#include "combat/Skill.h"
#include "tests/views/battle_ui/BattleUiFixture.h"

namespace riftguard {
namespace {

constexpr std::int32_t kSectorSkill = 1007;  // physical sweep
constexpr std::int32_t kPointSkill = 1001;
constexpr std::int32_t kOwnerRoundSkill = 1013;  // released where the hero stands
constexpr std::int32_t kFoxSummon = 1020;
constexpr std::int32_t kBallSkill = 1032;
constexpr std::int32_t kTripleBallTalent = 1034;

class AimMarker : public testing::BattleUiFixture {
 protected:
  AimMarker() : BattleUiFixture("aim-marker") {}

  std::shared_ptr<Skill> MakeSkill(std::int32_t id) { return Skill::Create(id, 1, &TheHero()); }
  // Opens the marker for the skill with the finger held at a world point.
  void AimAt(const Skill& skill, const glm::vec3& world) {
    // Prepared and switched on before the finger lands, so that the frame run by Down finds the
    // marker open.
    marker->ShowWarningCircle(skill);
    marker->SetSwitch(true);
    Down(WorldToScreen(world));
  }
  glm::vec3 HeroAt() { return TheHero().GetTransform().Position(); }
  bool Shown(const engine::Handle<engine::ShapeRenderer>& shape) { return shape.Get()->GetGameObject().ActiveSelf(); }
  glm::vec3 ScaleOf(const engine::Handle<engine::ShapeRenderer>& shape) { return shape.Get()->GetTransform().LocalScale(); }
};

// For a rectangle, radius and angle hold its two side lengths and fill is not compared.
struct ShapeCase {
  const char* name;
  SkillAttackRange range;
  float radius;
  float angle;
  bool rectangle;
  float fill;
  glm::vec3 scale;
};

class MarkerShapes : public AimMarker, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(MarkerShapes, ShowTheSkillsArea) {
  const ShapeCase& c = GetParam();
  // The table's skill is just a carrier: its range, radius and angle are overwritten, so the
  // expected sizes do not hang on the shipped values.
  std::shared_ptr<Skill> skill = MakeSkill(kSectorSkill);
  skill->rangeType = c.range;
  skill->radius = c.radius;
  skill->angle = c.angle;
  marker->ShowWarningCircle(*skill);
  EXPECT_EQ(Shown(marker->imgCircle), !c.rectangle);
  EXPECT_EQ(Shown(marker->imgRectangle), c.rectangle);
  EXPECT_FALSE(Shown(marker->imgRectangle1));
  const glm::vec3 scale = ScaleOf(c.rectangle ? marker->imgRectangle : marker->imgCircle);
  EXPECT_NEAR(scale.x, c.scale.x, 1e-4f);
  EXPECT_NEAR(scale.y, c.scale.y, 1e-4f);
  EXPECT_EQ(scale.z, 1.f);
  if (!c.rectangle) {
    EXPECT_FLOAT_EQ(marker->CircleFill(), c.fill);
  }
  // No frame has run since the marker was prepared, so this is where ShowWarningCircle itself puts
  // it.
  const glm::vec3 at = marker->GetTransform().Position();
  EXPECT_EQ(glm::vec3(HeroAt().x, HeroAt().y, -0.1f), at) << "prepared at the hero";
}

// Scale is 0.02 per unit: radius 3 gives 0.06, 2.5 gives 0.05, and the 600 by 300 rectangle gives
// 12 by 6. A sector's fill is its share of a full turn, 90 / 360 = 0.25; the round range is filled
// whole though its angle is 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, MarkerShapes,
    ::testing::Values(ShapeCase{"Sector90", SkillAttackRange::Sector, 3.f, 90.f, false, 0.25f, {0.06f, 0.06f, 1.f}},
                      ShapeCase{"Round", SkillAttackRange::Rotundity, 2.5f, 0.f, false, 1.f, {0.05f, 0.05f, 1.f}},
                      ShapeCase{"Rectangle", SkillAttackRange::Rectangle, 600.f, 300.f, true, 1.f, {12.f, 6.f, 1.f}}),
    testing::CaseName<ShapeCase>);

// With the triple ball bought, the ball's aim shows its two side balls too,
// turned by the talent's side angle.
TEST_F(AimMarker, TheTripleBallShowsThreeRectangles) {
  std::shared_ptr<Skill> ball = MakeSkill(kBallSkill);
  TheHero().Skills.push_back(ball);
  marker->ShowWarningCircle(*ball);
  EXPECT_FALSE(Shown(marker->imgRectangle1)) << "a single ball before the talent";
  MakeSkill(kTripleBallTalent)->TriggerRogueSkillLogic(kTripleBallTalent);
  marker->ShowWarningCircle(*ball);
  EXPECT_TRUE(Shown(marker->imgRectangle));
  ASSERT_TRUE(Shown(marker->imgRectangle1));
  ASSERT_TRUE(Shown(marker->imgRectangle2));
  // The side balls sit 20 degrees either side of 180, hence 200 and 160. The angles are local, so
  // they do not depend on how the marker itself is turned.
  EXPECT_NEAR(marker->imgRectangle1.Get()->GetTransform().LocalEulerAngles().z, 200.f, 1e-3f);
  EXPECT_NEAR(marker->imgRectangle2.Get()->GetTransform().LocalEulerAngles().z, 160.f, 1e-3f);
  EXPECT_EQ(ScaleOf(marker->imgRectangle1), ScaleOf(marker->imgRectangle));
}

// Up counts as 0 and angles grow counter-clockwise. Half of 90 adds 45, so up gives 45, right
// gives -90 + 45 = -45 and left gives 90 + 45 = 135.
TEST_F(AimMarker, ASectorTurnsTowardsTheFingerPlusHalfItsAngle) {
  std::shared_ptr<Skill> skill = MakeSkill(kSectorSkill);
  skill->angle = 90.f;
  // Cleared so that half the sector is exactly 45 degrees, whatever extra angle the skill came
  // with.
  skill->additionalExtraCtrl.angle = 0.f;
  const struct {
    glm::vec3 offset;
    float turn;
  } cases[] = {{{0.f, 5.f, 0.f}, 45.f}, {{5.f, 0.f, 0.f}, -45.f}, {{-5.f, 0.f, 0.f}, 135.f}};
  AimAt(*skill, HeroAt() + cases[0].offset);
  for (const auto& c : cases) {
    MoveTo(WorldToScreen(HeroAt() + c.offset), 1);
    const float turn = marker->GetTransform().LocalEulerAngles().z;
    // An angle read back as 315 still matches an expected -45: the difference of 360 folds to 0.
    EXPECT_NEAR(std::remainder(turn - c.turn, 360.f), 0.f, 0.01f) << turn << " aimed at " << c.offset.x << "," << c.offset.y;
  }
  EXPECT_EQ(glm::vec2(marker->GetTransform().Position()), glm::vec2(HeroAt())) << "a directional marker stays";
}

TEST_F(AimMarker, APointSkillFollowsTheFinger) {
  const glm::vec3 at = HeroAt() + glm::vec3(4.f, 3.f, 0.f);
  AimAt(*MakeSkill(kPointSkill), at);
  app.Frames(1);
  EXPECT_NEAR(marker->GetTransform().Position().x, at.x, 1e-3f);
  EXPECT_NEAR(marker->GetTransform().Position().y, at.y, 1e-3f);
  // Following the finger puts the marker at z 0, not at the -0.1 it has when prepared.
  EXPECT_EQ(marker->GetTransform().Position().z, 0.f);
}

// The array sits at the centre of the field.
enum class Spot { Hero, Array, Open };

struct SpotCase {
  const char* name;
  std::int32_t skillId;
  Spot spot;
  bool forbidden;
};

class ForbiddenSpots : public AimMarker, public ::testing::WithParamInterface<SpotCase> {};

TEST_P(ForbiddenSpots, TurnTheMarkerRedUntilTheFingerMovesOff) {
  const SpotCase& c = GetParam();
  const glm::vec3 open = HeroAt() + glm::vec3(-8.f, -4.f, 0.f);
  AimAt(*MakeSkill(c.skillId), open);
  const engine::Color normal = marker->defaultColor;
  EXPECT_NE(normal, engine::Color::White()) << "the circle's own tint";
  const glm::vec3 spot = c.spot == Spot::Hero ? HeroAt() : c.spot == Spot::Array ? glm::vec3(0.f) : open;
  // Two steps, so a frame also runs halfway to the spot. In the open case the finger stays where
  // it is and the colour must not change.
  MoveTo(WorldToScreen(spot), 2);
  EXPECT_EQ(marker->unableReleaseSkill, c.forbidden);
  EXPECT_EQ(marker->imgCircle.Get()->color, c.forbidden ? WarningUI::kForbiddenTint : normal);
  EXPECT_LT(marker->imgCircle.Get()->color.a, 0.5f) << "the array's health reads through it";
  MoveTo(WorldToScreen(open), 2);
  EXPECT_FALSE(marker->unableReleaseSkill);
  EXPECT_EQ(marker->imgCircle.Get()->color, normal);
}

// The summon is refused over both the hero and the array, the owner's round skill over the array
// but not over the hero, and the point skill may be aimed at the array.
INSTANTIATE_TEST_SUITE_P(Cases, ForbiddenSpots,
                         ::testing::Values(SpotCase{"SummonOverTheHero", kFoxSummon, Spot::Hero, true},
                                           SpotCase{"SummonOverTheArray", kFoxSummon, Spot::Array, true},
                                           SpotCase{"SummonInTheOpen", kFoxSummon, Spot::Open, false},
                                           SpotCase{"OwnerRoundOverTheArray", kOwnerRoundSkill, Spot::Array, true},
                                           SpotCase{"OwnerRoundOverTheHero", kOwnerRoundSkill, Spot::Hero, false},
                                           SpotCase{"PointSkillOverTheArray", kPointSkill, Spot::Array, false}),
                         testing::CaseName<SpotCase>);

}  // namespace
}  // namespace riftguard
