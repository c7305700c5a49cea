/*
 * Checks rules the units share, on a small arena: how attackers block a target, how health is
 * limited and which effects survive a clearing. A last test covers ToMove, which removes its
 * object on arrival. Units are placed by hand and mostly no frames are run, so the calls under
 * test act alone.
 */
#include <gtest/gtest.h>

#include "combat/ToMove.h"
#include "tests/combat/Arena.h"

namespace riftguard {
namespace {

TEST(BaseRoleBlocking, ABlockedMonsterIsSkippedUntilAnAttackerWithdraws) {
  testing::Arena arena;
  Hero& hero = arena.MakeHero({0, 0, 0});
  Monster& nearest = arena.MakeMonster(1010, {0, -1, 0});
  Monster& next = arena.MakeMonster(1010, {0, -2, 0});
  nearest.blockNum = 2;
  Beast& first = arena.MakeBeast(101, {1, 0, 0});
  Beast& second = arena.MakeBeast(101, {-1, 0, 0});
  hero.target = &nearest;
  // The two attack events fill both places of nearest.blockNum = 2, so a third attacker passes
  // over it and takes the monster behind, unless its third argument tells the search to ignore
  // blocking.
  nearest.UnderAttackedEvent(&hero, &nearest);
  nearest.UnderAttackedEvent(&first, &nearest);
  std::vector<engine::Collider*> found{nearest.GetGameObject().GetComponent<engine::Collider>(),
                                       next.GetGameObject().GetComponent<engine::Collider>()};
  EXPECT_EQ(second.FindNearestEnemy(found, 10.f, false), &next);
  EXPECT_EQ(second.FindNearestEnemy(found, 10.f, true), &nearest);
  // The hero gives up its target and frees one of the two places, so the nearest monster can be
  // chosen again.
  hero.ChangeTarget();
  EXPECT_EQ(second.FindNearestEnemy(found, 10.f, false), &nearest);
  EXPECT_EQ(second.FindNearestEnemy(found, 1.f, false), nullptr) << "exactly at the limit is not taken";
}

TEST(BaseRoleHealth, MaxHpFillsAndHealingStopsAtTheMaximum) {
  testing::Arena arena;
  Monster& monster = arena.MakeMonster(1010, {0, -1, 0});
  monster.SetHpValue(-83.f, false, false);
  // The damage taken before does not count: a new maximum sets health to the full 500, and the
  // healing of 50 after it adds nothing.
  monster.SetMaxHp(500.f);
  EXPECT_EQ(monster.Hp(), 500.f);
  monster.SetHpValue(50.f, false, false);
  EXPECT_EQ(monster.Hp(), 500.f);
}

TEST(BaseRoleEffects, ReservedEffectsSurviveAClearWithReserve) {
  testing::Arena arena;
  Hero& hero = arena.MakeHero({0, 0, 0});
  for (const char* name : {"FoxBullet", "MeteorPoint", "HitSlash"})
    hero.Effects.emplace_back(&arena.World().CreateGameObject(name));
  hero.ClearAllSkillEffect(true);
  // A frame passes before the world is searched by name, so that a destruction put off to the end
  // of the frame has happened.
  arena.Frames(1);
  ASSERT_EQ(hero.Effects.size(), 2u);
  EXPECT_EQ(hero.Effects[0]->Name(), "FoxBullet");
  EXPECT_EQ(hero.Effects[1]->Name(), "MeteorPoint");
  EXPECT_EQ(arena.World().Find("HitSlash"), nullptr);
}

TEST(ToMoveTest, EndsOnTheFrameItArrives) {
  testing::Arena arena;
  engine::GameObject& ball = arena.World().CreateGameObject("Ball");
  ToMove& mover = ball.AddComponent<ToMove>();
  mover.speed = 5.f;
  mover.to = {10, 0, 0};
  // Ten units at speed 5 take 2 s. After 117 frames the ball has gone about 9.75 units and must
  // still exist; six more frames carry it past the goal.
  arena.Seconds(1.95f);
  ASSERT_NE(arena.World().Find("Ball"), nullptr);
  arena.Seconds(0.1f);
  EXPECT_EQ(arena.World().Find("Ball"), nullptr);
}

}  // namespace
}  // namespace riftguard
