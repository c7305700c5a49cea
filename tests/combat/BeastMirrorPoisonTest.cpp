/*
 * Plays short simulated battles to pin down how summoned beasts, the hero's mirror image and
 * poison behave. A typical test builds a BattleArena, equips a skill by id, buys talents, aims,
 * fires, and steps the arena by frames or seconds before it reads health, buffs, targets or the
 * damage statistics. The waits are chosen around shot intervals, delays and durations, so changing
 * one can change what a test proves. Unless a test sets other figures, the expected numbers come
 * from a hero with 800 health and 40 damage and dummies with 120 health. Objects that may be
 * destroyed during a wait are watched through engine::Handle, which then reads as null.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "presentation/SkinnedMesh.h"
#include "combat/Buff.h"
#include "tests/combat/BattleArena.h"

namespace riftguard {
namespace {

using testing::BattleArena;

// Adds up the damage of all buffs without looking at their ids, so the result is pure poison only
// while the other buffs carry none. The slow in the mist talents test is such a buff: it is on the
// monster, yet the expected sum is just 8 + 2.
float PoisonPerSecond(const BaseRole& role) {
  float sum = 0.f;
  for (const auto& b : role.Buffs) sum += b->buffTotalDamage;
  return sum;
}

// Counts entries in the list, so two copies of one id count as two. The stacking checks depend on
// that.
int CountBuffs(const BaseRole& role, std::int32_t id) {
  int n = 0;
  for (const auto& b : role.Buffs) n += b->buffID == id ? 1 : 0;
  return n;
}

// Searches the whole world instead of following hero.mirrorHero, so an image that the hero's
// handle no longer points to is still found.
int MirrorsInWorld(BattleArena& b) {
  int n = 0;
  for (Hero* h : b.arena.World().FindObjectsOfType<Hero>()) n += h->isMirror ? 1 : 0;
  return n;
}

// --- Beasts ---

TEST(Beasts, ATauntingBeastTargetsBlockedMonstersOneWithDamageOnlyFreeOnes) {
  struct Case {
    float beastDamage;
    bool takesTheBlockedOne;
  };
  for (const Case c : {Case{0.f, true}, Case{10.f, false}}) {
    // A new arena for each case keeps the first beast and its held monster out of the second one.
    BattleArena b;
    Monster& held = b.Dummy({3, 0, 0});
    held.UnderAttackedEvent(b.hero, &held);  // the hero holds it: blocked
    ASSERT_TRUE(held.IsBlock());
    b.Aim({1, 0, 0});
    Beast* beast = b.controller->InitBeast(101, 0, 100.f, c.beastDamage, 0.f);
    ASSERT_NE(beast, nullptr);
    EXPECT_EQ(beast->isHavingTaunt, c.beastDamage == 0.f);
    b.arena.Frames(2);
    EXPECT_EQ(beast->target.Get() == &held, c.takesTheBlockedOne) << "damage " << c.beastDamage;
  }
}

TEST(Beasts, ATargetThatLeavesTheReachIsDroppedForTheNearestOther) {
  BattleArena b;
  // Seen from the aim point (10, 0, 0), this one is 3 away and the second is 4, so it is picked
  // first. Moved to x = 17 it is 7 away, past the reach of 6, while the second is still inside.
  Monster& first = b.Dummy({13, 0, 0});
  Monster& second = b.Dummy({10, 4, 0});
  // With this much health neither monster dies under the shots, so a change of target can only
  // come from the distance.
  first.SetMaxHp(5000.f);
  second.SetMaxHp(5000.f);
  b.Aim({10, 0, 0});
  Beast* beast = b.controller->InitBeast(101, 0, 100.f, 10.f, 0.f);
  b.arena.Frames(2);
  ASSERT_EQ(beast->target.Get(), &first);
  first.GetTransform().SetPosition({17, 0, 0});  // beyond the shot's reach of 6
  b.arena.Seconds(2.5f);
  EXPECT_EQ(beast->target.Get(), &second);
}

TEST(Beasts, ASummonedBeastTakesTheHerosNumbersAndLeavesTheListWhenItDies) {
  BattleArena b;
  const auto summon = b.Equip(1020);  // 34 % health, 28 % damage, at most 2
  b.Aim({5, 0, 0});
  b.Fire(summon);
  ASSERT_EQ(b.Beasts().size(), 1u);
  Beast& beast = *b.Beasts()[0];
  // 800 x 34 % = 272 health, and below 40 x 28 % = 11.2 damage, which is kept unrounded.
  EXPECT_FLOAT_EQ(beast.MaxHp(), 800.f * 0.34f);
  EXPECT_EQ(beast.Hp(), beast.MaxHp());
  EXPECT_FLOAT_EQ(beast.BasicDamange(), 40.f * 0.28f);
  EXPECT_EQ(beast.GetTransform().Position(), glm::vec3(5, 0, 0));
  EXPECT_TRUE(beast.bar.Get()) << "beasts carry a health bar";
  // The reference above dangles once the beast is destroyed. The handle can still be asked after
  // the wait.
  const engine::Handle<Beast> handle(&beast);
  // SetHpValue takes a change and not a new value, so minus the current health brings it to zero.
  beast.SetHpValue(-beast.Hp(), true, false);
  EXPECT_TRUE(b.Beasts().empty()) << "out of the list at once";
  EXPECT_TRUE(handle.Get()) << "still there for its dead animation";
  b.arena.Seconds(2.f);
  EXPECT_FALSE(handle.Get());
}

// The cap is the maximum of the level plus the bought counts; at the cap the
// oldest living beast dies, exactly one, and the dying do not count.
TEST(Beasts, SummonsCapTheirKindByKillingTheOldest) {
  BattleArena b;
  const auto summon = b.Equip(1020);
  b.Buy(1023);  // one more: a cap of 3
  b.Aim({5, 0, 0});
  for (int i = 0; i < 3; ++i) b.Fire(summon);
  // Keeps the first three in the order they were summoned, so made[0] is the oldest. Handles are
  // needed because some of them die during the test.
  std::vector<engine::Handle<Beast>> made;
  for (Beast* beast : b.Beasts()) made.emplace_back(beast);
  ASSERT_EQ(made.size(), 3u);
  b.Fire(summon);
  EXPECT_EQ(b.Beasts().size(), 3u);
  EXPECT_TRUE(made[0]->IsDead());
  EXPECT_FALSE(made[1]->IsDead());

  // Two living beasts remain after this, made[2] and the fourth one. The next summon fills the cap
  // of 3 without a kill.
  made[1]->SetHpValue(-made[1]->Hp(), false, false);  // dying, not yet gone
  b.Fire(summon);
  EXPECT_EQ(b.Beasts().size(), 3u);
  EXPECT_FALSE(made[2]->IsDead()) << "a dying beast is not counted, so nobody else dies";

  // Three beasts are alive and the cap is now below that. Only made[2], the oldest, makes room, so
  // 3 - 1 + 1 = 3 are left instead of the list shrinking to the new cap.
  summon->additionalExtraCtrl.limit = 0;  // now more beasts than the cap
  b.Fire(summon);
  EXPECT_EQ(b.Beasts().size(), 3u) << "exactly one dies";
  EXPECT_TRUE(made[2]->IsDead());

  const auto taunters = b.Equip(1026);  // at most 1, one more bought
  b.Buy(1029);
  // The cap is 1 + 1 = 2, so the third cast replaces the first taunter. With the three beasts of
  // the other kind that makes 5.
  for (int i = 0; i < 3; ++i) b.Fire(taunters);
  int kindOne = 0;
  for (Beast* beast : b.Beasts()) kindOne += beast->property == 1 ? 1 : 0;
  EXPECT_EQ(kindOne, 2);
  EXPECT_EQ(b.Beasts().size(), 5u) << "each kind has its own cap";
}

TEST(Beasts, TalentsOfTheFirstSummonChangeItsBeastsAttack) {
  BattleArena b;
  const auto summon = b.Equip(1020);
  b.Aim({5, 0, 0});
  // This beast is out before the blast is bought and the next one comes after it. The loop below
  // checks both, so the talent has to reach beasts already summoned as well as new ones.
  b.Fire(summon);
  b.Buy(1021);  // blast: radius 1.5, 120 %, its own hit
  b.Fire(summon);
  for (Beast* beast : b.Beasts()) {
    const auto& attack = *beast->Skills[0];
    EXPECT_EQ(attack.radius, 1.5f);
    EXPECT_EQ(attack.damageTabVal, 120.f);
    EXPECT_EQ(attack.hitEffect, "BlastHit;0");
    // The zero is the starting point for the next talent: the 20 seen later must come from 1024
    // and not from the blast.
    EXPECT_EQ(attack.additionalExtraCtrl.damage, 0.f);
  }
  b.Buy(1024);  // +20 extra damage, the beasts already out included
  for (Beast* beast : b.Beasts()) EXPECT_EQ(beast->Skills[0]->additionalExtraCtrl.damage, 20.f);
  b.Fire(summon);
  EXPECT_EQ(b.Beasts().back()->Skills[0]->additionalExtraCtrl.damage, 20.f);
}

TEST(Beasts, TheCatapultBouncesAShotToNearbyMonsters) {
  BattleArena b;
  const auto summon = b.Equip(1020);
  b.Buy(1022);  // two bounces within 4, 60 % of the beast's damage
  // At 4 from the beast's place this is the nearest monster, so it takes the shot. From here the
  // next two are 2 and 2.5 away, within the bounce range of 4, and the last is 5.5 away, outside
  // it.
  Monster& hit = b.Dummy({14, 0, 0});
  Monster& nearA = b.Dummy({14, 2, 0});
  Monster& nearB = b.Dummy({14, -2.5f, 0});
  Monster& far = b.Dummy({19.5f, 0, 0});
  for (Monster* m : {&hit, &nearA, &nearB, &far}) m->SetMaxHp(1000.f);
  b.Aim({10, 0, 0});
  b.Fire(summon);
  b.arena.Seconds(1.2f);  // one shot and its bounces; the next comes after 1.5 s
  EXPECT_EQ(hit.Hp(), 1000.f - 12.f);   // 28 % of 40, rounded up
  // The bounce starts from the unrounded 11.2: 11.2 x 60 % = 6.72, rounded up to 7. Taken from the
  // rounded 12 it would be 7.2 and end as 8.
  EXPECT_EQ(nearA.Hp(), 1000.f - 7.f);  // 60 % of that, rounded up
  EXPECT_EQ(nearB.Hp(), 1000.f - 7.f);
  EXPECT_EQ(far.Hp(), 1000.f);
  // Two bounces of 7 are booked to the talent. The 12 of the shot itself is not part of this
  // entry.
  EXPECT_EQ(b.controller->stats.Skills().at(1022).damage, 14.0);
}

TEST(Beasts, ATaunterRoarsEveryMonsterNearOntoItselfUnlessItIsHeld) {
  struct Case {
    bool held;
  };
  for (const Case c : {Case{false}, Case{true}}) {
    BattleArena b;
    // From the aim point at x = 5 the three monsters are 1, 2.5 and 4 away. The roar has to reach
    // the first two and miss the last.
    Monster& close = b.Dummy({6, 0, 0});
    Monster& blocked = b.Dummy({7.5f, 0, 0});
    blocked.UnderAttackedEvent(b.hero, &blocked);
    Monster& outside = b.Dummy({9, 0, 0});
    b.Aim({5, 0, 0});
    Beast* beast = b.controller->InitBeast(102, 1, 500.f, 0.f, 0.f);
    if (c.held) beast->blockNum = 0;  // holds as many as it can
    b.arena.Seconds(0.2f);
    EXPECT_EQ(close.isTaunt, !c.held);
    EXPECT_EQ(blocked.isTaunt, !c.held) << "the monster's own block does not matter";
    EXPECT_FALSE(outside.isTaunt);
    if (!c.held) {
      EXPECT_EQ(close.tauntRole.Get(), beast);
    }
    EXPECT_EQ(close.Hp(), close.MaxHp()) << "a roar deals no damage";
  }
}

TEST(Beasts, ATaunterSendsBackAShareOfTheDamageItTakes) {
  BattleArena b;
  const auto summon = b.Equip(1026);  // 80 % health, no damage
  b.Buy(1028, 2);                     // 50 % back
  b.Aim({5, 0, 0});
  b.Fire(summon);
  Beast& beast = *b.Beasts()[0];
  EXPECT_EQ(beast.MaxHp(), 640.f);
  // Stands 15 away, and no time is stepped after this point. The direct SkillAttack call below is
  // therefore the only source of damage on either side.
  Monster& monster = b.Dummy({20, 0, 0});
  const auto attack = monster.Skills[0];
  attack->hitEffect.clear();
  attack->SkillAttack(&monster, &beast, 0.f, 0.f, 40.f, 0.f, nullptr, 0, false);
  // The hit of 40 takes 640 to 600, and half of it, 20, goes back to the monster.
  EXPECT_EQ(beast.Hp(), 600.f);
  EXPECT_EQ(monster.Hp(), 120.f - 20.f);
}

TEST(Beasts, MoreHealthForTaunterHealsTheOnesOutAndGrowsTheNextOnes) {
  BattleArena b;
  const auto summon = b.Equip(1026);
  b.Buy(1029);
  b.Aim({5, 0, 0});
  b.Fire(summon);
  Beast& first = *b.Beasts()[0];
  first.SetHpValue(-200.f, false, false);
  b.Buy(1030);  // +20 %
  // 640 - 200 = 440, then the talent heals 20 % of the 640 maximum, which is 128, giving 568. A
  // taunter summoned afterwards starts with a maximum of 768.
  EXPECT_EQ(first.Hp(), 440.f + 128.f);
  b.Fire(summon);
  EXPECT_EQ(b.Beasts().back()->MaxHp(), 640.f * 1.2f);
}

// The blast of a dying taunter takes the hero's damage; without its hero
// (gone with its talents) the beast just dies.
TEST(Beasts, ADyingTaunterBlowsUpAroundItself) {
  for (const bool heroGone : {false, true}) {
    BattleArena b;
    const auto summon = b.Equip(1026);
    b.Buy(1027);  // radius 3, 200 % of the hero's damage
    b.Aim({5, 0, 0});
    b.Fire(summon);
    const engine::Handle<Beast> beast(b.Beasts()[0]);
    // The beast is at x = 5, so this monster is 1 away and inside the radius of 3, while the next
    // one is 4 away and must keep its full 120.
    Monster& near = b.Dummy({6, 0, 0});
    Monster& far = b.Dummy({9, 0, 0});
    near.SetMaxHp(500.f);
    if (heroGone) {
      b.arena.World().Destroy(b.hero->GetGameObject());
      // The hero has to be gone before the beast dies, so a frame runs between the two.
      b.arena.Frames(1);
    }
    beast->SetHpValue(-beast->Hp(), false, false);
    b.arena.Seconds(2.f);
    EXPECT_EQ(near.Hp(), heroGone ? 500.f : 500.f - 80.f) << (heroGone ? "hero gone" : "hero present");
    EXPECT_EQ(far.Hp(), 120.f);
    EXPECT_FALSE(beast.Get());
    if (!heroGone) {
      EXPECT_EQ(b.controller->stats.Skills().at(1027).damage, 80.0);
    }
  }
}

// --- The mirror image ---

class Mirror : public ::testing::Test {
 protected:
  // The arena must stay the first member: members are initialised in declaration order, and both
  // the hero reference and the equipped skill are taken from it.
  BattleArena b;
  Hero& hero = *b.hero;
  std::shared_ptr<Skill> mirrorSkill = b.Equip(1045);  // inherits 50 %, lasts 12 s
  void SetUp() override { b.Aim({2, 0, 0}); }
  // Reads the handle anew on each call, so it gives null before the image has come and after it
  // has gone. Don't keep the pointer across a wait that may end the image.
  Hero* Image() { return hero.mirrorHero.Get(); }
};

TEST_F(Mirror, TheImageComesAfterTwoSecondsWithHalfTheHerosHealth) {
  hero.SetMaxHp(1000.f);
  // Leaves 800 of 1000. The image's share is taken from this current health and not from the
  // maximum: 400 goes to the image as its own maximum, and the hero keeps the other 400.
  hero.SetHpValue(-200.f, false, false);
  hero.SetBasicDamangeValue(37.f);
  mirrorSkill->effectVal = "55";
  b.Fire(mirrorSkill);
  // 1.9 s and then 0.2 s more enclose the arrival at 2 s from both sides.
  b.arena.Seconds(1.9f);
  EXPECT_EQ(Image(), nullptr);
  b.arena.Seconds(0.2f);
  ASSERT_NE(Image(), nullptr);
  EXPECT_EQ(Image()->MaxHp(), 400.f);
  EXPECT_EQ(Image()->Hp(), 400.f);
  EXPECT_EQ(hero.Hp(), 400.f);
  EXPECT_EQ(Image()->BasicDamange(), 21.f) << "ceil(37 x 55 / 100) = ceil(20.35)";
  EXPECT_EQ(Image()->GetGameObject().Name(), "MirrorHero");
  EXPECT_TRUE(Image()->isMirror);
  EXPECT_EQ(Image()->GetTransform().Position(), glm::vec3(2, 0, 0));
  const auto* mesh = Image()->GetGameObject().GetComponentInChildren<SkinnedMesh>(true);
  ASSERT_NE(mesh, nullptr);
  EXPECT_TRUE(mesh->IsMirrorImage());
  EXPECT_EQ(Image()->Skills.size(), hero.Skills.size() - 1) << "the save's skills, not the ones given in battle";
  // Only the hero writes the health display.
  EXPECT_EQ(b.controller->hud.hpText, "400/1000");
  Image()->SetHpValue(-100.f, false, false);
  EXPECT_EQ(b.controller->hud.hpText, "400/1000");
  // The cache still holds the starting 40, neither the 37 set on the hero above nor the image's
  // 21.
  EXPECT_EQ(Util::curHeroBasicDamage, 40.f) << "the image leaves the hero's cached damage alone";
}

// An image that comes too close steps out of the hero, to its edge, and
// no further.
TEST_F(Mirror, AnImageOnTheHeroStepsOutToItsEdge) {
  b.Fire(mirrorSkill);
  b.arena.Seconds(2.1f);
  ASSERT_NE(Image(), nullptr);
  hero.GetTransform().SetPosition({0, 0, 0});
  Image()->GetTransform().SetPosition({0.1f, 0, 0});
  Image()->searchRange = 0.f;  // it stays put otherwise
  // The distance is measured between the two, so the hero must not walk off either.
  hero.searchRange = 0.f;
  b.arena.Seconds(1.f);
  EXPECT_NEAR(glm::length(Image()->GetTransform().Position() - hero.GetTransform().Position()), hero.area, 1e-3f);
}

TEST_F(Mirror, TalentsGiveThePhysicalBonusesAndTheEndTakesThemAll) {
  b.Buy(1046);  // +20 % physical damage
  b.Buy(1047);  // no energy cost, 20 % shorter cooldowns
  b.Buy(1049);  // inherits 10 % more
  b.Fire(mirrorSkill);
  // The hero's bonuses are there right after the cast, while the image is still 2 s away.
  EXPECT_EQ(hero.inheritanceDamage, 80.f);  // 70 + 10
  EXPECT_EQ(hero.PhysicalSkillDamageBonus, 20.f);
  EXPECT_EQ(hero.PhysicalSkillCDBonus, 20.f);
  EXPECT_TRUE(hero.PhysicalSkillCostMp);
  b.arena.Seconds(2.1f);
  ASSERT_NE(Image(), nullptr);
  EXPECT_EQ(Image()->PhysicalSkillDamageBonus, 20.f);
  EXPECT_TRUE(Image()->PhysicalSkillCostMp);
  // 40 x 80 % = 32, with the extra 10 % already counted in.
  EXPECT_EQ(Image()->BasicDamange(), 32.f);
  // Brings the bonus to 35. The end of the image sets it to 0; subtracting the talent's own 20
  // would leave 15 and fail below.
  hero.PhysicalSkillDamageBonus += 15.f;  // another effect raised it meanwhile
  // 2.1 + 10 = 12.1 s since the cast, just past the 12 s the image lasts.
  b.arena.Seconds(10.f);
  EXPECT_EQ(Image(), nullptr);
  EXPECT_EQ(MirrorsInWorld(b), 0);
  EXPECT_EQ(hero.PhysicalSkillDamageBonus, 0.f);
  EXPECT_EQ(hero.PhysicalSkillCDBonus, 0.f);
  EXPECT_FALSE(hero.PhysicalSkillCostMp);
}

TEST_F(Mirror, ARecastReplacesTheImageAndTheOldEndSparesTheNewOne) {
  b.Fire(mirrorSkill);
  b.arena.Seconds(3.f);
  const engine::Handle<Hero> first(Image());
  ASSERT_TRUE(first.Get());
  b.Fire(mirrorSkill);
  b.arena.Frames(1);
  EXPECT_FALSE(first.Get()) << "the old image goes at once";
  b.arena.Seconds(2.1f);
  const engine::Handle<Hero> second(Image());
  ASSERT_TRUE(second.Get());
  // Counted from the first cast this is about 12.6 s, past its end at 12. The second cast came at
  // about 3 s, so its image has until 15, and the last wait goes beyond that.
  b.arena.Seconds(7.5f);  // the first cast's end has passed
  EXPECT_TRUE(second.Get());
  EXPECT_EQ(MirrorsInWorld(b), 1);
  b.arena.Seconds(3.f);  // the second cast's end
  EXPECT_FALSE(second.Get());
  EXPECT_EQ(MirrorsInWorld(b), 0);
}

TEST_F(Mirror, NoImageIsLeftBehindByARecastInItsDelayOrAShortDuration) {
  b.Fire(mirrorSkill);
  b.arena.Seconds(1.f);
  b.Fire(mirrorSkill);
  // Now at 2.5 s: the first image was due at 2, the second is due at 3. One second later exactly
  // one image must be there.
  b.arena.Seconds(1.5f);
  EXPECT_EQ(MirrorsInWorld(b), 0) << "the first cast's image never comes";
  b.arena.Seconds(1.f);
  EXPECT_EQ(MirrorsInWorld(b), 1);
  b.arena.Seconds(12.f);
  EXPECT_EQ(MirrorsInWorld(b), 0);

  mirrorSkill->durationVal = 1.f;  // ends before the image would come
  b.Fire(mirrorSkill);
  b.arena.Seconds(3.f);
  EXPECT_EQ(Image(), nullptr);
  EXPECT_FALSE(hero.mirrorBody.Get());
  // The hero itself is the one left, so no half-made image may remain in the world.
  EXPECT_EQ(b.arena.World().FindObjectsOfType<Hero>().size(), 1u);
}

TEST(MirrorImage, NoImageOutlivesItsHero) {
  // At 1 s the image is still pending, at 3 s it is standing. The 12 s after the hero's removal
  // cover both the arrival and the end of the effect.
  for (const float goneAfter : {1.f, 3.f}) {  // before and after the image comes
    BattleArena other;
    const auto skill = other.Equip(1045);
    other.Fire(skill);
    other.arena.Seconds(goneAfter);
    other.arena.World().Destroy(other.hero->GetGameObject());
    other.arena.Seconds(12.f);
    EXPECT_TRUE(other.arena.World().FindObjectsOfType<Hero>().empty()) << "gone after " << goneAfter << " s";
  }
}

TEST_F(Mirror, TheImageIsHandedThePhysicalSkillsOnly) {
  b.Fire(mirrorSkill);
  b.arena.Seconds(2.1f);
  ASSERT_NE(Image(), nullptr);
  // Gives the slot of a skill, passing over empty slots, or -1 when the hero lacks it.
  auto indexOf = [this](std::int32_t id) {
    for (std::size_t i = 0; i < hero.Skills.size(); ++i)
      if (hero.Skills[i] && hero.Skills[i]->skillID == id) return static_cast<std::int32_t>(i);
    return -1;
  };
  const std::int32_t lightning = indexOf(1001), physical = indexOf(1007);  // both in the save's loadout
  // Slot 0 is ruled out as well as -1, because an image that was handed nothing also reads 0 and
  // the checks below could not tell the two apart.
  ASSERT_GT(lightning, 0);
  ASSERT_GT(physical, 0);
  // The lightning skill has to go first, while the image's index is still at its starting 0.
  hero.OnSelectedSkillAttack(lightning);
  EXPECT_EQ(Image()->skInx, 0);
  hero.OnSelectedSkillAttack(physical);
  EXPECT_EQ(Image()->skInx, physical);
}

TEST_F(Mirror, AnImageNeverCastsAnImageOfItsOwn) {
  b.Fire(mirrorSkill);
  b.arena.Seconds(2.1f);
  ASSERT_NE(Image(), nullptr);
  Hero& image = *Image();
  // Made by hand because the image receives the save's skills only, not the mirror skill equipped
  // in battle.
  const auto copied = Skill::Create(1045, 1, &image);
  copied->TriggerSkillLogic(1045, &image, nullptr);
  b.arena.Seconds(2.1f);
  EXPECT_EQ(image.mirrorHero.Get(), nullptr);
  EXPECT_EQ(MirrorsInWorld(b), 1);
}

// --- Poison ---

TEST(Poison, TheMistStacksItsExtraPoisonsOnEveryCast) {
  BattleArena b;
  const auto mist = b.Equip(1038);  // radius 3, poison 1 for 4 s
  b.Buy(1040, 1, "2");              // two extra copies on each cast
  Monster& monster = b.Dummy({6, 0, 0});
  monster.SetMaxHp(10000.f);
  b.Aim({6, 0, 0});
  for (int cast = 0; cast < 3; ++cast) {
    b.Fire(mist);
    // The casts fall at 0, 0.5 and 1 s. The last poison check comes at about 2.1 s, before the
    // first 4 s poison runs out, so no copy has dropped away. The mist's own poison stays single
    // while each cast adds two more: 1 + 3 x 2 = 7.
    b.arena.Seconds(0.5f);
  }
  EXPECT_EQ(CountBuffs(monster, 1), 7) << "one own poison and six extra";
  b.arena.Seconds(0.6f);
  EXPECT_EQ(PoisonPerSecond(monster), 7.f * 8.f);  // each ceil(40 x 20 %)
  b.arena.Seconds(1.f);
  const auto& stats = b.controller->stats.Skills();
  ASSERT_TRUE(stats.contains(1038));
  EXPECT_GT(stats.at(1038).damage, 0.0);
  // The whole health loss must stand under the mist, including the ticks of the extra copies that
  // talent 1040 brought.
  EXPECT_DOUBLE_EQ(stats.at(1038).damage, 10000.0 - monster.Hp()) << "poison ticks are booked to the mist";
}

TEST(Poison, MistTalentsSlowAndStrengthenThePoison) {
  BattleArena b;
  const auto mist = b.Equip(1038);
  b.Buy(1039);  // a slow with every cast
  b.Buy(1043);  // +15 % poison damage
  Monster& monster = b.Dummy({6, 0, 0});
  monster.SetMaxHp(10000.f);
  b.Aim({6, 0, 0});
  b.Fire(mist);
  b.arena.Seconds(1.1f);
  // Buff 6 is the slow.
  EXPECT_EQ(CountBuffs(monster, 6), 1);
  EXPECT_EQ(PoisonPerSecond(monster), 8.f + 2.f);  // 8 + ceil(15 % of 8)
}

TEST(Poison, TheExplosionDetonatesPoisonAndExecutesBelowTheThreshold) {
  BattleArena b;
  const auto explosion = b.Equip(1070);  // radius 3, 100 %, detonation 100 %
  b.Buy(1071);                           // stun on the poisoned
  b.Buy(1072);                           // execution below 15 %
  Monster& clean = b.Dummy({5, 0, 0});
  Monster& weak = b.Dummy({6, 0, 0});
  Monster& strong = b.Dummy({7, 0, 0});
  strong.SetMaxHp(1000.f);
  weak.SetHpValue(-35.f, false, false);  // 85 of 120
  // Poison is put on directly in the hero's name, without a mist, so the explosion is the only
  // skill at work.
  for (Monster* m : {&weak, &strong}) Buff::Create(1, 1, false)->TriggerBuffLogic(b.hero, m);
  b.Aim({6, 0, 0});
  b.Fire(explosion);
  b.arena.Seconds(0.5f);
  EXPECT_EQ(clean.Hp(), 120.f - 40.f) << "no poison: the base damage only";
  EXPECT_TRUE(clean.Buffs.empty());
  // A first tick of 8, then 40 + 100 % x (4 s x 8) = 72: the weak one is
  // left with 5 < 18 and is executed.
  EXPECT_TRUE(weak.IsDead());
  // 920 of 1000 is left, far above the 15 % threshold of 150, so this one is detonated but not
  // executed.
  EXPECT_EQ(strong.Hp(), 1000.f - 8.f - 72.f);
  EXPECT_EQ(CountBuffs(strong, 2), 1);
  EXPECT_EQ(CountBuffs(strong, 1), 0) << "the poison is used up";
  // The execution books the 5 health it really removed, not the threshold of 18.
  EXPECT_DOUBLE_EQ(b.controller->stats.Skills().at(1072).damage, 5.0);
}

TEST(Poison, TheDetonationTalentAddsToEveryPoisonDetonated) {
  BattleArena b;
  const auto explosion = b.Equip(1070);
  b.Buy(1073);  // +20 % on the detonation
  Monster& monster = b.Dummy({6, 0, 0});
  monster.SetMaxHp(1000.f);
  Buff::Create(1, 1, false)->TriggerBuffLogic(b.hero, &monster);
  b.Aim({6, 0, 0});
  b.Fire(explosion);
  b.arena.Seconds(0.5f);
  // A first tick of 8, then 40 + ceil(120 % x 4 s x 8) = 79.
  EXPECT_EQ(monster.Hp(), 1000.f - 8.f - 79.f);
}

TEST(Poison, AResistanceCutsPlantHitsAndPoisonTicks) {
  struct Case {
    const char* what;
    bool poison;
  };
  for (const Case c : {Case{"plant hit", false}, Case{"poison tick", true}}) {
    BattleArena b;
    Monster& monster = b.Dummy({6, 0, 0});
    // The monster casts the resistance on itself. Of the pair 2,30 the first number is the index
    // into InjuryList and the second the percentage cut.
    Skill::Create(6003, 1, &monster)->TriggerSkillLogic(6003, &monster, nullptr);  // 2,30
    ASSERT_EQ(monster.InjuryList[2], 30.f);
    b.Aim({6, 0, 0});
    if (c.poison) {
      b.Fire(b.Equip(1038));
      b.arena.Seconds(2.5f);
      const float taken = 120.f - monster.Hp();
      EXPECT_GT(taken, 0.f);
      // A tick is 5.6 rounded up to 6, so the loss must be a multiple of 6 however many ticks fell
      // into the wait, for example 12 after two. The cast is there because % needs integers.
      EXPECT_EQ(static_cast<int>(taken) % 6, 0) << "ceil(8 x 70 %) a tick";
    } else {
      b.Fire(b.Equip(1070));
      b.arena.Seconds(0.5f);
      EXPECT_EQ(monster.Hp(), 120.f - 28.f) << "ceil(40 x 70 %)";
    }
  }
}

}  // namespace
}  // namespace riftguard
