// The hero's own skills: the strengtheners every family sells, the normal
// attack's and physical skills' families, the series passives and the two
// transformations, each fired (or bought, then its pre-skill fired) on a
// small field with the shipped tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "combat/ToMove.h"
#include "combat/Buff.h"
#include "combat/SkillLogic.h"
#include "data/tables/TableDataClassCode.h"
#include "tests/combat/Arena.h"

namespace riftguard {
namespace {

using testing::Arena;

// Each test gets its own arena with the hero at the origin. A test equips with Own, adds talents
// with Buy, fires, then steps the arena and reads health, buffs and effects.
class HeroSkills : public ::testing::Test {
 protected:
  // Has to stay above hero, whose initializer already calls into the arena.
  Arena arena;
  Hero& hero = arena.MakeHero({0, 0, 0});

  // An equipped skill of the hero (or its normal attack for id 1).
  std::shared_ptr<Skill> Own(std::int32_t id, std::int32_t level = 1) {
    // The normal attack is kept in its own member, so id 1 is answered from there and is never
    // equipped a second time.
    if (id == 1) return hero.normalSkill;
    // A skill the hero already has is returned as it is, with its bonuses; level counts only when
    // the skill is equipped anew. Slots may be null after a resize, hence the check.
    for (const auto& s : hero.Skills)
      if (s && s->skillID == id) return s;
    return Arena::Equip(hero, id, level);
  }
  // A roguelike purchase, as the choice between waves makes it.
  std::shared_ptr<Skill> Buy(std::int32_t id, std::int32_t level = 1) { return Arena::Buy(hero, id, level); }
  void Fire(std::int32_t id, BaseRole* target = nullptr) {
    // Lets the physics take in the units at the places the test gave them before the skill looks
    // for targets.
    arena.Frames(1);
    Own(id)->TriggerSkillLogic(id, &hero, target);
  }
  // Counts the hero's listed effects by their exact name and passes over null entries.
  int EffectsNamed(const std::string& name) {
    int n = 0;
    for (const auto& e : hero.Effects)
      if (e && e->Name() == name) ++n;
    return n;
  }
};

// --- The generic strengtheners: every level adds its row's value ---

struct GainCase {
  // Chooses the branch in the test that builds the expected value and also names the test case, so
  // it must be unique and made of letters, digits or underscores.
  const char* what;
  std::vector<std::int32_t> ids;
};

// HeroSkills already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class Strengtheners : public HeroSkills, public ::testing::WithParamInterface<GainCase> {};

TEST_P(Strengtheners, EachPurchaseAddsItsLevelsIncrementToThePreSkill) {
  // One hero serves all the ids of a case, so whatever the earlier purchases changed is still
  // there when the next id is tried.
  for (std::int32_t id : GetParam().ids) {
    SCOPED_TRACE(id);
    const std::int32_t pre = TableDataClassCode::SkillDataTable().At(id).PreID;
    const std::shared_ptr<Skill> preSkill = Own(pre);
    // Starts from the bonuses the pre-skill has now, not from zero, so that only the two purchases
    // below are measured.
    Parameter expected = preSkill->additionalExtraCtrl;
    const float cdBefore = preSkill->GetSkillCD();
    // The levels add up instead of replacing each other. For skill 3, level 1 brings 10 and level
    // 2 another 10, so 20 is expected.
    for (std::int32_t level = 1; level <= 2; ++level) {
      const std::shared_ptr<Skill> bought = Buy(id, level);
      const std::string what = GetParam().what;
      // Only the fields of the named kind grow in expected. The others keep their old value, so
      // the checks below also fail when a strengthener changes something that is not its own.
      if (what == "range") {
        expected.radius += bought->radius;
        expected.angle += bought->angle;
      }
      if (what == "damage") expected.damage += bought->damageTabVal;
      if (what == "duration") expected.duration += bought->durationVal;
      if (what == "cooldown") expected.cd += bought->cd;
    }
    EXPECT_FLOAT_EQ(preSkill->additionalExtraCtrl.radius, expected.radius);
    EXPECT_FLOAT_EQ(preSkill->additionalExtraCtrl.angle, expected.angle);
    EXPECT_FLOAT_EQ(preSkill->additionalExtraCtrl.damage, expected.damage);
    EXPECT_FLOAT_EQ(preSkill->additionalExtraCtrl.duration, expected.duration);
    EXPECT_FLOAT_EQ(preSkill->additionalExtraCtrl.cd, expected.cd);
    // The stored cd bonus grows with each purchase, yet the cooldown must shrink: the bonus counts
    // against the skill's base cooldown.
    if (std::string(GetParam().what) == "cooldown") {
      EXPECT_LT(preSkill->GetSkillCD(), cdBefore);
    }
    EXPECT_TRUE(preSkill->talentExtraSkillID.empty()) << "a strengthener chains nothing";
  }
}

INSTANTIATE_TEST_SUITE_P(
    AllIds, Strengtheners,
    ::testing::Values(GainCase{"range", {2, 1004, 1010, 1017, 1042, 1055, 1061, 1067, 1074}},
                      GainCase{"damage", {3, 6, 9, 11, 1005, 1011, 1018, 1036, 1056, 1062, 1068, 1075}},
                      GainCase{"duration", {5, 8, 1016, 1035, 1041, 1048, 1054}},
                      GainCase{"cooldown", {1006, 1012, 1019, 1025, 1031, 1037, 1044, 1050, 1057, 1063, 1069, 1076}}),
    [](const auto& param) { return std::string(param.param.what); });

TEST_F(HeroSkills, TwoDamageLevelsAddUpOnTheNextHit) {
  Monster& target = arena.MakeMonster(1011, {0, -2, 0});  // 260 health
  Buy(3, 1);
  Buy(3, 2);  // +10 and +10 on the normal attack's 100 %
  Fire(1, &target);
  arena.Seconds(0.3f);
  // The percentages are summed, 100 + 10 + 10 = 120. Multiplying 110 % by 110 % would give 121 %
  // and a different hit.
  EXPECT_FLOAT_EQ(hero.normalSkill->additionalExtraCtrl.damage, 20.f);
  EXPECT_EQ(target.Hp(), 260.f - 60.f);  // 50 x 120 %
}

// --- Sweep ---

TEST_F(HeroSkills, TheSweepHitsTheSectorInFrontOnceAndGainsEnergyOnce) {
  // The hero faces down the y axis. The side monster stands about 31 degrees off that line, still
  // in the sector; the one behind is as near as the front one, so only its direction spares it.
  Monster& front = arena.MakeMonster(1010, {0, -2, 0});
  Monster& side = arena.MakeMonster(1010, {1.2f, -2, 0});
  Monster& behind = arena.MakeMonster(1010, {0, 2, 0});
  hero.SetMaxMp(100.f);
  // SetMpValue adds its argument, so the negative of the present value empties the bar and leaves
  // room for the gain to show.
  hero.SetMpValue(-hero.Mp());
  Fire(1007);
  arena.Seconds(0.3f);
  EXPECT_EQ(front.Hp(), 120.f - 90.f);  // 180 % of 50
  EXPECT_EQ(side.Hp(), 120.f - 90.f);
  EXPECT_EQ(behind.Hp(), 120.f);
  // Two monsters were hit but the energy came once: it is paid for the sweep, not for each hit.
  EXPECT_EQ(hero.Mp(), 5.f);
}

TEST_F(HeroSkills, TheMultipleSweepRepeatsWeakerAndTheSlowedAttacksStick) {
  Monster& front = arena.MakeMonster(1011, {0, -2, 0});  // 260 health
  // The sweep is equipped before its talents are bought, since they change a skill the hero must
  // already have.
  Own(1007);
  Buy(1008);  // twice, 30 less each
  Buy(1009);  // slowed attacks
  EXPECT_EQ(Own(1007)->attackCount, 2);
  Fire(1007);
  // Two clips and the gap take 0.6 + 0.1 + 0.6 = 1.3 s, so both sweeps are over by then.
  arena.Seconds(1.5f);  // sweep clip 0.6 s + 0.1 s between
  EXPECT_EQ(front.Hp(), 260.f - 2.f * 63.f);  // ceil(90 x 70 %) twice
  // A larger AtkSpeed means slower attacks, so the slowing shows as a rise above 1.
  EXPECT_GT(front.AtkSpeed(), 1.f);
}

// --- Sprint ---

TEST_F(HeroSkills, TheSprintDashesItsLengthAndHitsAlongTheWay) {
  // Both stand level with the middle of the dash, so the 1.5 to the side is all that keeps the
  // second one from being hit.
  Monster& onTheWay = arena.MakeMonster(1011, {0, -3, 0});
  Monster& aside = arena.MakeMonster(1011, {1.5f, -3, 0});
  Fire(1058);
  arena.Seconds(0.8f);
  EXPECT_NEAR(hero.GetTransform().Position().y, -6.f, 1e-3f);
  EXPECT_EQ(onTheWay.Hp(), 260.f - 80.f);  // 160 % of 50
  EXPECT_EQ(aside.Hp(), 260.f);
  EXPECT_FALSE(hero.IsCarried()) << "the mover stops at the dash's end";
}

TEST_F(HeroSkills, PushBackCarriesMonstersToTheDashsEndUnlessTheyCannotBePushed) {
  Monster& pushed = arena.MakeMonster(1011, {0, -3, 0});
  Monster& braced = arena.MakeMonster(1011, {0.5f, -3, 0});
  Buff::Create(5, 1, false)->TriggerBuffLogic(&hero, &braced);  // protection from pushes
  // True is the protected state here: the monster for which it holds is the one that stays where
  // it is below.
  ASSERT_TRUE(braced.IsCanRepel());
  Own(1058);
  Buy(1059);  // push back, 10 less damage, slows
  Buy(1060);  // deeper wounds
  Fire(1058);
  // The monster starts 3 down and is carried the remaining 6 - 3 = 3 plus the hero's own area, so
  // it ends just past the hero at the dash's end. No time is stepped after firing: the push is
  // immediate, while damage is checked 0.3 s later.
  EXPECT_NEAR(pushed.GetTransform().Position().y, -3.f - (6.f - 3.f + hero.area), 1e-3f);
  EXPECT_NEAR(braced.GetTransform().Position().y, -3.f, 1e-3f);
  arena.Seconds(0.3f);
  // Protection stops only the push. The braced monster takes the same damage and the same two
  // buffs as the pushed one.
  for (Monster* m : {&pushed, &braced}) {
    EXPECT_EQ(m->Hp(), 260.f - 72.f) << "ceil(80 x 90 %)";
    const std::vector<std::int32_t>& buffs = m->GetAllBuffIDs();
    EXPECT_NE(std::find(buffs.begin(), buffs.end(), 6), buffs.end()) << "slowed";
    EXPECT_NE(std::find(buffs.begin(), buffs.end(), 7), buffs.end()) << "takes more damage";
  }
}

// --- Gathering ---

TEST_F(HeroSkills, TheGatheringHitsAllRoundAndHealsNothingWithoutTheGather) {
  Monster& near = arena.MakeMonster(1011, {3, 0, 0});
  Monster& far = arena.MakeMonster(1011, {5, 0, 0});
  // SetHpValue adds its argument. Taking 100 off leaves 400, so that a heal would show instead of
  // being lost at full health.
  hero.SetHpValue(-100.f, false, false);
  Fire(1064);
  arena.Seconds(0.5f);
  EXPECT_EQ(near.Hp(), 260.f - 60.f);  // 120 % of 50
  EXPECT_EQ(far.Hp(), 260.f);
  EXPECT_EQ(hero.Hp(), 400.f);
  EXPECT_EQ(EffectsNamed("GatherHeal"), 0);
}

TEST_F(HeroSkills, TheGatherPullsEveryMonsterHitToTheHerosEdgeAndHeals) {
  Monster& east = arena.MakeMonster(1011, {3, 0, 0});
  Monster& south = arena.MakeMonster(1011, {0, -2.5f, 0});
  hero.SetHpValue(-100.f, false, false);
  Own(1064);
  Buy(1065);  // pull, heal 5 %
  Buy(1066);  // weakened blows
  // Read after the purchases and before firing, so that the drop checked at the end comes from the
  // gathering itself.
  const float eastDamage = east.BasicDamange();
  Fire(1064);
  // Each monster keeps its direction from the hero and ends at a distance of hero.area, already
  // within the firing call.
  EXPECT_NEAR(east.GetTransform().Position().x, hero.area, 1e-3f);
  EXPECT_NEAR(south.GetTransform().Position().y, -hero.area, 1e-3f);
  arena.Seconds(0.5f);
  // 5 % of the hero's 500 is 25, given once although two monsters were pulled.
  EXPECT_EQ(hero.Hp(), 400.f + 25.f);
  EXPECT_EQ(EffectsNamed("GatherHeal"), 1);
  EXPECT_LT(east.BasicDamange(), eastDamage);
}

// --- Series passives ---

TEST_F(HeroSkills, ThreeLightningSkillsEquippedGiveEachThePassivesBonusThreeTimes) {
  // Created but not put among the hero's skills; the test calls its rogue logic by hand after each
  // equipping, which adds 5 a time, 15 after three.
  const std::shared_ptr<Skill> passive = Skill::Create(10, 1, &hero);  // 5 a skill
  for (std::int32_t id : {1001, 1013, 1032}) {
    Own(id);
    passive->TriggerRogueSkillLogic(10);
  }
  EXPECT_FLOAT_EQ(hero.LightningSkillDamageBonus, 15.f);
  const std::shared_ptr<Skill> strike = Own(1001);
  Fire(1001);
  // The series bonus reaches damageVal when the skill fires, on top of the value from the table.
  EXPECT_FLOAT_EQ(strike->damageVal, strike->damageTabVal + 15.f);
}

TEST_F(HeroSkills, TheLightningPassiveSendsOneSparkToEachOfItsTargetCount) {
  std::vector<Monster*> monsters;
  for (int i = 0; i < 5; ++i) monsters.push_back(&arena.MakeMonster(1011, {-4.f + 2.f * static_cast<float>(i), -4, 0}));
  // Placed in the list directly, so that Own inside Fire finds this object and does not equip
  // another.
  hero.Skills.push_back(Skill::Create(10, 1, &hero));  // two targets, 80 %
  Fire(10);
  arena.Frames(2);
  // Counted two frames after firing, while the sparks are still in flight; the hits are counted
  // later.
  EXPECT_EQ(EffectsNamed("SparkBullet"), 2);
  arena.Seconds(1.5f);
  // Five monsters stand in range for two sparks. The test fixes how many are hurt, not which ones.
  const auto hurt = std::count_if(monsters.begin(), monsters.end(), [](Monster* m) { return m->Hp() < 260.f; });
  EXPECT_EQ(hurt, 2);
  for (Monster* m : monsters)
    if (m->Hp() < 260.f) {
      EXPECT_EQ(m->Hp(), 260.f - 40.f);
    }
}

TEST_F(HeroSkills, ThePlantPassiveLaysAPoisoningAreaOnTheAimPoint) {
  // The area goes where the marker stands and not to the hero, which is why the monster near the
  // hero stays free of poison.
  WarningMarker::InitWarningObj()->SetPosition({4, 0, 0});
  Monster& underIt = arena.MakeMonster(1011, {4, 0.5f, 0});
  Monster& away = arena.MakeMonster(1011, {0, -3, 0});
  const std::shared_ptr<Skill> passive = Own(12);
  passive->TriggerRogueSkillLogic(12);
  EXPECT_FLOAT_EQ(hero.PlantSkillDamageBonus, 5.f);
  Buy(13);  // the area's poison hurts 15 % more
  EXPECT_FLOAT_EQ(passive->additionalExtraCtrl.buffDamage, 15.f);
  Fire(12);
  arena.Seconds(1.2f);
  EXPECT_TRUE(underIt.IsPoisoning());
  EXPECT_FALSE(away.IsPoisoning());
  // The bonus bought for the passive must be carried by the buffs its area hands out. An empty
  // list would pass this loop, but the poisoning check above rules that out.
  for (const auto& buff : underIt.Buffs) EXPECT_FLOAT_EQ(buff->additionalExtraCtrl.buffDamage, 15.f);
}

// --- Transformations ---

TEST_F(HeroSkills, TheBloomFormStrikesAllRoundLeavesPoisonAndEndsOnRealTime) {
  Monster& close = arena.MakeMonster(1011, {0, -2, 0});
  Monster& onTheArea = arena.MakeMonster(1011, {0.5f, 0.5f, 0});
  // Makes sure that the big move's slot exists. Slots left null are skipped when Own looks for
  // skill 4, so Fire uses the object placed here.
  hero.Skills.resize(3);
  hero.Skills[Hero::kBigMoveIndex] = Skill::Create(4, 1, &hero);  // 10 s, areas every 2 s, strikes every 1 s
  arena.World().GetTime().SetTimeScale(0.6f);  // the slowed world of a transformation
  Fire(4);
  EXPECT_TRUE(hero.isTransformed);
  EXPECT_EQ(hero.Skills[0]->skillID, 5003);
  arena.Frames(2);
  EXPECT_EQ(close.Hp(), 260.f - 60.f - 10.f)
      << "the first strike comes at once (120 % of 50), and so does the area at the hero's feet, which poisons it";
  EXPECT_EQ(EffectsNamed("PlantArea"), 1);
  arena.Seconds(1.05f);
  EXPECT_EQ(close.Hp(), 260.f - 120.f - 10.f) << "two strikes, and the area's poison reaches it once";
  EXPECT_TRUE(onTheArea.IsPoisoning());
  // About 10.1 s of real time have now passed. At a scale of 0.6 that is only some 6 s in the
  // slowed world, so a form timed by world time would still be on.
  arena.Seconds(9.f);  // 10 s of real time in all, not 10 / 0.6
  EXPECT_FALSE(hero.isTransformed);
  EXPECT_EQ(hero.Skills[0], hero.normalSkill);
}

TEST_F(HeroSkills, TheTitansMeteorsLandWhereItStandsDamagingAndStunning) {
  Monster& under = arena.MakeMonster(1011, {1, -1, 0});
  Monster& out = arena.MakeMonster(1011, {0, -6, 0});
  hero.Skills.resize(3);
  hero.Skills[Hero::kBigMoveIndex] = Skill::Create(7, 1, &hero);  // meteors of size 3 every 2 s
  Fire(7);
  EXPECT_EQ(hero.Skills[0]->skillID, 5004);
  // Nothing has landed 3.5 s after firing, and by 4.4 s one meteor has. The two steps enclose the
  // first impact without fixing its exact frame.
  arena.Seconds(3.5f);
  EXPECT_EQ(under.Hp(), 260.f) << "still falling";
  arena.Seconds(0.9f);
  EXPECT_EQ(under.Hp(), 260.f - 125.f);  // 250 % of 50
  EXPECT_TRUE(under.IsVertigo());
  EXPECT_EQ(out.Hp(), 260.f);
  EXPECT_EQ(EffectsNamed("MeteorImpact"), 1) << "the landing shows where it fell";
}

TEST_F(HeroSkills, TheTransformedFormsOwnAttacksOnlyAnimate) {
  for (std::int32_t id : {5003, 5004}) {
    SCOPED_TRACE(id);
    // The monster of the first round stays in the arena, so the second form is tried with two
    // monsters close by.
    Monster& target = arena.MakeMonster(1011, {0, -1, 0});
    // Taken anew in each round, so effects left from before do not count against the form.
    const std::size_t effects = hero.Effects.size();
    Fire(id, &target);
    arena.Seconds(1.f);
    EXPECT_EQ(target.Hp(), 260.f);
    EXPECT_EQ(hero.Effects.size(), effects) << "no effects of their own";
  }
}

TEST_F(HeroSkills, AHeroFelledWhileTransformedDiesOnceAndRelivesInItsOwnForm) {
  hero.Skills.resize(3);
  hero.Skills[Hero::kBigMoveIndex] = Skill::Create(4, 1, &hero);
  hero.reliveTime = 2;
  int deaths = 0;
  // Adds 1 only when the dead role is this hero; other deaths add 0. The subscription is declared
  // after the counter it captures, so it is destroyed first.
  const Subscription listening = BaseRole::onRoleDead.Add([&](BaseRole& role) { deaths += &role == &hero; });
  Fire(4);
  arena.Seconds(1.f);  // the form shows
  ASSERT_NE(hero.transModel.Get(), nullptr);
  // Far more than the hero's health, so that this one blow is sure to kill it in the transformed
  // state.
  hero.SetHpValue(-10000.f, false, false);
  arena.Seconds(2.f);
  EXPECT_FALSE(hero.isTransformed);
  EXPECT_EQ(hero.transModel.Get(), nullptr);
  EXPECT_EQ(hero.Skills[0], hero.normalSkill);
  EXPECT_EQ(deaths, 1);
  EXPECT_GT(hero.rebirthTime, 0.f) << "the relive countdown runs";
  // The test calls ReBirth itself in each frame. The 300 frames are 5 s, well over the 2 s set in
  // reliveTime.
  for (int frame = 0; frame < 5 * 60; ++frame) {
    hero.ReBirth();
    arena.Frames(1);
  }
  EXPECT_GT(hero.Hp(), 0.f);
  EXPECT_EQ(hero.model.Get(), hero.GetGameObject().GetComponent<ModelController>()) << "its own model again";
  EXPECT_TRUE(hero.mainBody->ActiveSelf());
  EXPECT_EQ(hero.Skills[0], hero.normalSkill);
}

}  // namespace
}  // namespace riftguard
