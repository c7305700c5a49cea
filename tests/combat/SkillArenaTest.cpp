/*
 * Plays short fights in a simulated arena and checks health, speed and buff state at chosen
 * moments. The fixture gives a test its own arena with a hero at the origin; the test adds other
 * units, triggers a skill or buff directly, and advances time with Frames or Seconds. Hits, poison
 * ticks and buff ends arrive through that simulated time, so several checks sit just before and
 * just after the expected instant. The last test leaves the fixture aside and compares whole runs
 * built from random seeds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/DLog.h"
#include "combat/Buff.h"
#include "combat/SkillLogic.h"
#include "base/Util.h"
#include "tests/combat/Arena.h"

namespace riftguard {
namespace {

using testing::Arena;
using testing::CountingMonster;

// The arena must stay declared above the hero, because members are initialised in declaration
// order and the reference is bound to a unit the arena makes. NormalAttack hands out the hero's
// own skill object, so a test that edits its fields changes what the hero fires next.
class SkillArena : public ::testing::Test {
 protected:
  Arena arena;
  Hero& hero = arena.MakeHero({0, 0, 0});
  std::shared_ptr<Skill> NormalAttack() { return hero.Skills[0]; }
};

// Skill 1 at level 1: 100 % of the basic damage on the target and the
// circle of radius 1 around it, landing with its hit effect 0.2 s later.
TEST_F(SkillArena, NormalAttackHitsTheTargetAndTheCircleAroundIt) {
  Monster& target = arena.MakeMonster(1010, {0, -2, 0});
  // The circle is centred on the target, not the hero: 0.9 from it lies inside the radius of 1,
  // and the next monster at 1.2 lies outside.
  Monster& near = arena.MakeMonster(1010, {0.9f, -2, 0});
  Monster& outside = arena.MakeMonster(1010, {1.2f, -2, 0});
  arena.Frames(1);
  NormalAttack()->TriggerSkillLogic(1, &hero, &target);
  arena.Seconds(0.1f);
  EXPECT_EQ(target.Hp(), 120.f) << "the hit effect's delay holds the damage back";
  // Now 0.3 s after the trigger, past the 0.2 s delay: the hero's 50 basic damage takes 120 down
  // to 70.
  arena.Seconds(0.2f);
  EXPECT_EQ(target.Hp(), 70.f);
  EXPECT_EQ(near.Hp(), 70.f);
  EXPECT_EQ(outside.Hp(), 120.f);
}

TEST_F(SkillArena, ResistanceFromAnInjurySkillTakesTheCeilingTwice) {
  Monster& armoured = arena.MakeMonster(1011, {0, -2, 0});  // 5006 attack, 6001 physics resistance
  // The injury skill works on its own holder and needs no target. It must run before the attack,
  // which reads the resistance it leaves in InjuryList.
  armoured.Skills[1]->TriggerSkillLogic(6001, &armoured, nullptr);
  EXPECT_EQ(armoured.InjuryList[0], 30.f);
  hero.SetBasicDamangeValue(9.5f);
  // Without a hit effect there is no delay to wait for, so the health can be read right after
  // SkillAttack with no time stepped. Unrounded, 70 % of 9.5 would take 6.65; the result has to be
  // a whole 7.
  NormalAttack()->hitEffect.clear();
  NormalAttack()->damageVal = 100.f;
  NormalAttack()->SkillAttack(&hero, &armoured, 0.f, 0.f, 9.5f, 0.f, nullptr, 0, true);
  EXPECT_EQ(armoured.Hp(), 260.f - 7.f);  // ceil(70 x ceil(9.5) / 100)
}

TEST_F(SkillArena, AttackCountThreeFiresThreeTimesAndReportsTheEndOnce) {
  auto& monster = arena.MakeMonster<CountingMonster>(1010, {0, -1, 0});  // 5005: 10 damage, hit after 0.2 s
  const std::shared_ptr<Skill> attack = monster.Skills[0];
  attack->attackCount = 3;
  arena.Frames(1);
  attack->TriggerSkillLogic(attack->skillID, &monster, &hero);
  // attack clip 0.5 s, then 0.1 s to the next firing: fired at 0, 0.6 and 1.2 s.
  arena.Seconds(0.3f);
  EXPECT_EQ(hero.Hp(), 490.f);
  // Reads happen at 0.3, 0.9 and 1.5 s, each 0.1 s after a hit that lands 0.2 s after its firing
  // (0.2, 0.8 and 1.4 s). At 0.9 s two hits have landed but the action must not count as finished
  // yet.
  arena.Seconds(0.6f);
  EXPECT_EQ(hero.Hp(), 480.f);
  EXPECT_EQ(monster.actionsFinished, 0);
  arena.Seconds(0.6f);
  EXPECT_EQ(hero.Hp(), 470.f);
  // The third firing at 1.2 s plus its 0.5 s clip ends at 1.7 s, so by 1.8 s the end has been
  // reported. The extra second after this would expose a second report or a fourth hit.
  arena.Seconds(0.3f);
  EXPECT_EQ(monster.actionsFinished, 1);
  arena.Seconds(1.f);
  EXPECT_EQ(monster.actionsFinished, 1);
  EXPECT_EQ(hero.Hp(), 470.f);
}

TEST_F(SkillArena, AProjectileHitsTheFirstUnitItTouchesAndOnlyThatOne) {
  Monster& archer = arena.MakeMonster(1020, {0, -6, 0});  // 5008: arrow bullet, 12 damage
  // The beast stands on the straight line between archer and hero. The hero is the target handed
  // to the skill, yet the arrow is spent on the beast and the hero keeps all 500 health.
  Beast& inTheWay = arena.MakeBeast(101, {0, -3, 0});
  arena.Frames(1);
  archer.Skills[0]->TriggerSkillLogic(5008, &archer, &hero);
  arena.Seconds(2.f);
  EXPECT_EQ(inTheWay.Hp(), 88.f);
  EXPECT_EQ(hero.Hp(), 500.f);
}

TEST_F(SkillArena, AMonsterAttackAppliesItsBuffToTheHero) {
  Monster& hexer = arena.MakeMonster(1021, {0, -4, 0});  // 5009: hex bullet, slow 6,3 (30 %)
  hero.SetSpeedValue(5.f);
  arena.Frames(1);
  hexer.Skills[0]->TriggerSkillLogic(5009, &hexer, &hero);
  arena.Seconds(1.f);
  EXPECT_EQ(hero.Hp(), 490.f);
  EXPECT_FLOAT_EQ(hero.Speed(), 3.5f);
  // At 3.5 s in total the slow has run out and the speed must return to exactly 5, not stay at the
  // slowed 3.5.
  arena.Seconds(2.5f);
  EXPECT_FLOAT_EQ(hero.Speed(), 5.f);
}

TEST_F(SkillArena, PoisonsTickEverySecondAddUpAndMeetThePlantResistance) {
  Monster& monster = arena.MakeMonster(1010, {0, -2, 0});
  Skill::Create(6003, 1, &monster)->TriggerSkillLogic(6003, &monster, nullptr);  // plant resistance 30
  for (int i = 0; i < 2; ++i) Buff::Create(1, 1, true)->TriggerBuffLogic(&hero, &monster);  // 20 % of 50 each
  EXPECT_TRUE(monster.IsPoisoning());
  std::vector<float> health;
  for (int second = 0; second < 3; ++second) {
    arena.Seconds(1.f);
    health.push_back(monster.Hp());
  }
  // (10 + 10) x 70 % = 14 a second.
  EXPECT_EQ(health, (std::vector<float>{106.f, 92.f, 78.f}));
}

TEST_F(SkillArena, PoisonFromAGoneSenderKeepsItsLastValue) {
  Monster& monster = arena.MakeMonster(1010, {0, -2, 0});
  Beast& beast = arena.MakeBeast(101, {2, 0, 0});
  beast.SetBasicDamangeValue(30.f);
  // The buff has to work out its 6 while the beast still exists. Later ticks may not look at the
  // sender, which is destroyed two frames on.
  Buff::Create(1, 1, false)->TriggerBuffLogic(&beast, &monster);  // ceil(30 x 20 %) = 6
  arena.Frames(2);
  arena.World().Destroy(beast.GetGameObject());
  arena.Seconds(2.f);
  // Three ticks fit into two seconds and two frames because the first comes almost at once, not
  // after a full second.
  EXPECT_EQ(monster.Hp(), 120.f - 6.f * 3.f);
}

TEST_F(SkillArena, AReappliedStunSurvivesTheEndOfTheOldOne) {
  Monster& monster = arena.MakeMonster(1010, {0, -2, 0});
  Buff::Create(2, 1, false)->TriggerBuffLogic(&hero, &monster);
  EXPECT_TRUE(monster.IsVertigo());
  // Clearing and reapplying happen with no frame between them, so the first stun's end hook runs
  // only after the second stun has begun. That late hook must not lift the new stun.
  monster.ClearBuff();
  Buff::Create(2, 1, false)->TriggerBuffLogic(&hero, &monster);
  arena.Frames(3);  // the old stun's end hook has run
  EXPECT_TRUE(monster.IsVertigo());
  arena.Seconds(1.2f);
  EXPECT_FALSE(monster.IsVertigo());
}

TEST_F(SkillArena, StunProtectionAndTheSlowAndDamageTakenBuffs) {
  Monster& monster = arena.MakeMonster(1010, {0, -2, 0});
  monster.SetSpeedValue(5.f);
  // Protection has to be in place before the stun is tried; the order of these two lines is what
  // the test is about.
  Buff::Create(3, 1, false)->TriggerBuffLogic(&hero, &monster);
  Buff::Create(2, 1, false)->TriggerBuffLogic(&hero, &monster);
  EXPECT_FALSE(monster.IsVertigo()) << "protected from stun";
  Buff::Create(6, 2, false)->TriggerBuffLogic(&hero, &monster);  // 30 %
  EXPECT_FLOAT_EQ(monster.Speed(), 3.5f);
  Buff::Create(7, 1, false)->TriggerBuffLogic(&hero, &monster);  // 20 % more damage taken
  // The first argument is a change, not a new value: 50 raised by 20 % is 60, which leaves 60 of
  // 120.
  monster.SetHpValue(-50.f, true, false);
  EXPECT_FLOAT_EQ(monster.Hp(), 60.f);
  arena.Seconds(3.5f);
  EXPECT_FLOAT_EQ(monster.Speed(), 5.f);
  EXPECT_EQ(monster.DamageBonus(), 0.f);
  // Still false after 3.5 s, so the protection outlasts the slow and the damage bonus, which have
  // both ended by now.
  EXPECT_FALSE(monster.IsCanVertigo());
}

TEST_F(SkillArena, HitDelayedDamageLandsAtBulletDelayPlusHitDelay) {
  Monster& archer = arena.MakeMonster(1020, {0, -1.2f, 0});
  const std::shared_ptr<Skill> shot = archer.Skills[0];
  shot->bulletEffect.clear();  // a plain hit, delayed as if a 0.3 s bullet preceded it
  shot->hitEffect = Skill::ChainHitDelay("effect;ArrowBullet;0.3", "HitArrow;0.5");
  // The times below rest on 0.3 + 0.5 = 0.8 s, read at 0.75 and 0.85 s, so a wrong sum stops the
  // test here.
  ASSERT_EQ(shot->hitEffect, "HitArrow;0.8");
  arena.Frames(1);
  shot->TriggerSkillLogic(5008, &archer, &hero);
  arena.Seconds(0.75f);
  EXPECT_EQ(hero.Hp(), 500.f);
  arena.Seconds(0.1f);
  EXPECT_EQ(hero.Hp(), 488.f);
}

TEST_F(SkillArena, AMissingHitEffectIsLoggedAndTheDamageStillLands) {
  Monster& monster = arena.MakeMonster(1010, {0, -2, 0});
  std::vector<std::string> errors;
  DLog::SetSink([&errors](LogLevel level, const std::string& text) {
    if (level == LogLevel::Error) errors.push_back(text);
  });
  NormalAttack()->hitEffect = "NoSuchHit;0";
  arena.Frames(1);
  NormalAttack()->TriggerSkillLogic(1, &hero, &monster);
  arena.Frames(2);
  // The sink holds a reference to the local vector, so it is removed before that vector goes out
  // of scope.
  DLog::SetSink(nullptr);
  EXPECT_EQ(monster.Hp(), 70.f);
  bool logged = false;
  for (const std::string& e : errors) logged = logged || e.find("Prefab/Effect/Skill/NoSuchHit") != std::string::npos;
  EXPECT_TRUE(logged);
}

TEST_F(SkillArena, OverkillKillsThroughSetHpValueExactlyOnce) {
  Monster& monster = arena.MakeMonster(1010, {0, -2, 0});
  int deaths = 0;
  // The event is static and shared by all roles. Both blows fall in the same frame, so the second
  // meets a unit already at 0 and must not announce another death.
  const Subscription listening = BaseRole::onRoleDead.Add([&deaths](BaseRole&) { ++deaths; });
  monster.SetHpValue(-500.f, true, false);
  monster.SetHpValue(-500.f, true, false);
  EXPECT_EQ(monster.Hp(), 0.f);
  EXPECT_EQ(deaths, 1);
}

TEST_F(SkillArena, DelayedStepsOfAUnitThatIsGoneDoNothing) {
  Monster& monster = arena.MakeMonster(1010, {0, -2, 0});
  Buff::Create(1, 1, false)->TriggerBuffLogic(&hero, &monster);
  // Poison ticks, a delayed hit and an attack wait are all pending when both units are destroyed.
  // Nothing reads either unit afterwards; the test passes if time runs on without a crash.
  NormalAttack()->TriggerSkillLogic(1, &hero, &monster);  // hit lands after 0.2 s
  monster.WaitNormalAttack();
  arena.World().Destroy(monster.GetGameObject());
  arena.World().Destroy(hero.GetGameObject());
  arena.Seconds(5.f);  // timers of the gone units run out under the sanitizers
  SUCCEED();
}

// The same seed places the same monsters and gives the same health values.
std::vector<float> HealthSequence(std::uint64_t seed) {
  // Seeding comes first because positions and damage draw from the same random stream. Moving or
  // adding a draw shifts the values after it.
  Util::SetSeed(seed);
  Arena arena;
  Hero& hero = arena.MakeHero({0, 0, 0});
  std::vector<Monster*> monsters;
  for (int i = 0; i < 4; ++i)
    monsters.push_back(
        &arena.MakeMonster(1010, {Util::RandomFloat(-1.5f, 1.5f), Util::RandomFloat(-2.5f, -1.f), 0.f}));
  arena.Frames(1);
  std::vector<float> health;
  // Each round hits another of the first three monsters while the fourth strikes the hero, then
  // records four monsters and the hero: fifteen values in all. The 0.7 s pause lets the 0.2 s hits
  // land before they are read.
  for (int round = 0; round < 3; ++round) {
    hero.SetBasicDamangeValue(static_cast<float>(Util::RandomInt(20, 60)));
    hero.Skills[0]->TriggerSkillLogic(1, &hero, monsters[static_cast<std::size_t>(round)]);
    monsters[3]->Skills[0]->TriggerSkillLogic(5005, monsters[3], &hero);
    arena.Seconds(0.7f);
    for (Monster* m : monsters) health.push_back(m->Hp());
    health.push_back(hero.Hp());
  }
  return health;
}

TEST(SkillArenaDeterminism, TheSameSeedGivesTheSameHealthSequence) {
  const std::vector<float> first = HealthSequence(2025);
  EXPECT_EQ(first, HealthSequence(2025));
  // Without this check the test would also pass if the seed had no influence at all.
  EXPECT_NE(first, HealthSequence(7));
}

}  // namespace
}  // namespace riftguard
