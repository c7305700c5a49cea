/*
 * Checks the building blocks of skills mostly without playing out a fight: the arithmetic on
 * effect delays, the geometry of attack ranges, the lookup from skill id to behaviour, and the
 * chaining of gained skills. Everything but the delay test needs an arena, because the skills
 * there belong to a hero.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/object/GameObject.h"
#include "combat/Skill.h"
#include "combat/SkillLogic.h"
#include "tests/combat/Arena.h"

namespace riftguard {
namespace {

struct ChainCase {
  std::string bullet, hit, expected;
};

// The bullet's third field is added to the last field of the hit spec, and whole sums lose their
// decimals: 0.5 + 0.5 gives "1". An empty hit spec stays empty whatever the bullet's delay.
TEST(SkillHitDelay, OnlyTheDelayFieldOfTheHitSpecChanges) {
  const ChainCase cases[] = {
      {"effect;Bullet;0.3", "Hit;0.5", "Hit;0.8"},
      {"effect;Bullet;0.5", "hit;Hit0.5;0.5", "hit;Hit0.5;1"},  // names keep their digits
      {"effect;Bullet;0", "Hit;0.2", "Hit;0.2"},
      {"", "Hit;0.2", "Hit;0.2"},
      {"effect;Bullet;0.3", "", ""},
  };
  for (const ChainCase& c : cases) EXPECT_EQ(Skill::ChainHitDelay(c.bullet, c.hit), c.expected) << c.hit;
}

// For rectangles the two numbers change meaning: radius holds the width and angle the length.
struct RangeCase {
  SkillAttackRange shape;
  float radius, angle;
  glm::vec3 target;
  bool hit;
};

// The unit faces down (0, -1); side is +x.
TEST(SkillRange, CircleSectorAndRectangleEdges) {
  testing::Arena arena;
  Hero& hero = arena.MakeHero({0, 0, 0});
  auto skill = Skill::Create(1, 1, &hero);
  const RangeCase cases[] = {
      {SkillAttackRange::Rotundity, 1.f, 0.f, {0, -1, 0}, true},
      {SkillAttackRange::Rotundity, 1.f, 0.f, {0, -1.01f, 0}, false},
      {SkillAttackRange::Sector, 3.f, 90.f, {0, -3, 0}, false},  // distance 3 is outside
      {SkillAttackRange::Sector, 3.f, 90.f, {1.414f, -1.415f, 0}, true},  // 2 away, 45 degrees
      {SkillAttackRange::Sector, 3.f, 90.f, {1.6f, -1.2f, 0}, false},  // 53 degrees
      {SkillAttackRange::Rectangle, 2.f, 6.f, {0.9f, -5, 0}, true},  // width 2, length 6
      {SkillAttackRange::Rectangle, 2.f, 6.f, {1.1f, -5, 0}, false},
      {SkillAttackRange::Rectangle, 2.f, 6.f, {0, 0.5f, 0}, false},  // behind
      {SkillAttackRange::Rectangle, 2.f, 6.f, {0, -6.1f, 0}, false},
  };
  engine::GameObject& target = arena.World().CreateGameObject("Target");
  for (const RangeCase& c : cases) {
    skill->rangeType = c.shape;
    target.GetTransform().SetPosition(c.target);
    EXPECT_EQ(skill->AttackRangeDetection(hero.GetTransform(), target.GetTransform(), c.radius, c.angle), c.hit)
        << static_cast<int>(c.shape) << " at " << c.target.x << "," << c.target.y;
  }
}

TEST(SkillRange, TheRectangleCellReadsLengthFirstAndQueriesItsLength) {
  testing::Arena arena;
  Hero& hero = arena.MakeHero({0, 0, 0});
  Monster& ahead = arena.MakeMonster(1010, {0.9f, -5, 0});
  Monster& wide = arena.MakeMonster(1010, {1.1f, -5, 0});
  arena.Frames(1);
  auto skill = Skill::Create(1, 1, &hero);
  skill->hitEffect.clear();
  skill->rangeType = SkillAttackRange::Rectangle;
  // Width 2 reaches 1 to each side, so 0.9 is hit and 1.1 is not. Both stand 5 ahead, so a search
  // reaching only as far as the width would miss the first one too.
  skill->SkillAttack(&hero, nullptr, 2.f, 6.f, 30.f, 0.f, nullptr, 0, false);
  EXPECT_EQ(ahead.Hp(), 90.f);
  EXPECT_EQ(wide.Hp(), 120.f);
}

TEST(SkillDispatch, EveryTableIdHasItsBehaviourAndOthersAreLogged) {
  testing::Arena arena;
  Hero& hero = arena.MakeHero({0, 0, 0});
  auto skill = Skill::Create(1, 1, &hero);
  for (std::int32_t id : {1, 2, 4, 1001, 1051, 5003, 5005, 5011, 6001, 6003}) {
    auto logic = SkillLogic::GetSkillLogicByID(id, skill);
    // Stops before the next line would use an empty result.
    ASSERT_TRUE(logic) << id;
    EXPECT_EQ(logic->LogicID(), id);
  }
  EXPECT_FALSE(SkillLogic::GetSkillLogicByID(999, skill));
}

TEST(SkillDispatch, GainingASkillTwiceChainsItOnce) {
  testing::Arena arena;
  Hero& hero = arena.MakeHero({0, 0, 0});
  for (int level = 1; level <= 2; ++level) {
    // Two separate objects with the same id, so the repeat has to be recognised by id, not by
    // pointer. The preID of 1 sends both to the normal attack's list.
    auto gained = Skill::Create(1007, 1, &hero);
    gained->preID = 1;
    gained->TriggerRogueSkillLogic(1007);
  }
  EXPECT_EQ(hero.normalSkill->talentExtraSkillID, (std::vector<std::int32_t>{1007}));
}

}  // namespace
}  // namespace riftguard
