/*
 * Fires the hero's lightning skills in a small arena and checks how much health the monsters lose,
 * and when. Each row of kCases names a skill to equip and a function that plays the scene; the
 * test gives every row a fresh LightningArena, which keeps the equipped skill for later firings.
 * Talents have to be bought before the firing they are to change, because effects already running
 * keep the values they started with. A second table checks what each upgrade adds to its family's
 * skill, and a last test takes the talent away while a ball is flying.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "combat/FxCheckEvent.h"
#include "combat/Buff.h"
#include "tests/combat/Arena.h"

namespace riftguard {
namespace {

using testing::Arena;

// High enough to outlive the largest exact loss checked here, 357, so that Lost gives the full sum
// of the hits. Its negative, passed to SetHpValue, kills such a monster at once.
constexpr float kToughHp = 1000.f;

// The hero (basic damage 50, facing down the y axis) with one lightning
// skill equipped and its talents bought, in an arena over the shipped
// tables. Monsters are tough unless a case says otherwise.
class LightningArena {
 public:
  Arena arena;
  Hero& hero = arena.MakeHero({0, 0, 0});
  std::shared_ptr<Skill> skill;

  // Must come before Fire, which uses the stored pointer without checking it.
  void Equip(std::int32_t id) { skill = Arena::Equip(hero, id); }
  std::shared_ptr<Skill> Buy(std::int32_t id, std::int32_t level = 1) { return Arena::Buy(hero, id, level); }
  // One frame first, so that the physics has the units where they were put.
  void Fire(BaseRole* target = nullptr) {
    arena.Frames(1);
    skill->TriggerSkillLogic(skill->skillID, &hero, target);
  }
  // The cases count on SetMaxHp filling the health too: Lost has to begin at 0, also for a monster
  // given only 30.
  Monster& MonsterAt(glm::vec3 at, float hp = kToughHp) {
    Monster& m = arena.MakeMonster(1010, at);
    m.SetMaxHp(hp);
    return m;
  }
  float Lost(const Monster& m) const { return m.MaxHp() - m.Hp(); }
  // The area checks now running for one skill id.
  std::vector<FxCheckEvent*> Checks(std::int32_t skillID) {
    // The pointers are valid only while the checks live, so use them before stepping the arena
    // far, and fetch them again after a new firing.
    std::vector<FxCheckEvent*> found;
    // A check refers to its skill weakly. One whose skill is gone fails to lock and is left out.
    for (FxCheckEvent* check : arena.World().FindObjectsOfType<FxCheckEvent>())
      if (auto s = check->skill.lock(); s && s->skillID == skillID) found.push_back(check);
    return found;
  }
  // Looks through the whole world for names that contain the text, so an object whose name has
  // something added to it counts as well.
  int Count(const std::string& effectName) {
    int n = 0;
    for (engine::Transform* t : arena.World().FindObjectsOfType<engine::Transform>())
      if (t->GetGameObject().Name().find(effectName) != std::string::npos) ++n;
    return n;
  }
  // Repelling moves a monster along its own up vector, so the cases that check the distance turn
  // it to the hero first.
  static void Face(Monster& m, const BaseRole& towards) { m.TowardTarget(towards.GetTransform()); }
};

// The name becomes part of the test's name, so it must be unique and free of spaces.
struct LightningCase {
  const char* name;
  std::int32_t equipped;
  std::function<void(LightningArena&)> play;
};

class LightningSkills : public ::testing::TestWithParam<LightningCase> {};

TEST_P(LightningSkills, DoWhatTheyShould) {
  LightningArena a;
  a.Equip(GetParam().equipped);
  a.arena.Frames(1);
  // A failed ASSERT inside play returns from play alone; nothing follows here that would depend on
  // it.
  GetParam().play(a);
}

// Expected losses are percentages of the hero's 50, rounded up. The times in a row add up from its
// firing, so Seconds(0.2) and then Seconds(0.3) means 0.5 s after it.
const LightningCase kCases[] = {
    // --- Lightning strike: radius 2.5, 180 % = 90, lands 0.3 s after its hit effect ---
    {"StrikeHitsTheCircleAroundTheAimMarker", 1001,
     [](LightningArena& a) {
       // The marker is 6 away from the hero, so the two possible centres cannot be confused: the
       // first monster is 2 from the marker, inside 2.5, the second 1 from the hero but about 6
       // from the marker.
       WarningMarker::InitWarningObj()->SetPosition({6, 0, 0});
       Monster& under = a.MonsterAt({6, -2, 0});
       Monster& byTheHero = a.MonsterAt({0, -1, 0});
       a.Fire();
       a.arena.Seconds(0.2f);
       EXPECT_EQ(a.Lost(under), 0.f) << "held back by the hit effect";
       a.arena.Seconds(0.3f);
       EXPECT_EQ(a.Lost(under), 90.f);
       EXPECT_EQ(a.Lost(byTheHero), 0.f);
     }},
    {"FieldTakesTheStrikesRadiusAtEveryFiringAndShocksEverySecond", 1001,
     [](LightningArena& a) {
       a.Buy(1002);
       a.Buy(1004);  // +0.5 after the field
       // At 2.8 it is outside the strike's own 2.5 and inside the upgraded 3, so it is hurt only
       // if the upgrade counts.
       Monster& m = a.MonsterAt({0, -2.8f, 0});
       a.Fire();
       a.arena.Frames(2);
       std::vector<FxCheckEvent*> fields = a.Checks(1002);
       ASSERT_EQ(fields.size(), 1u);
       EXPECT_FLOAT_EQ(fields[0]->range, 3.f);
       EXPECT_FLOAT_EQ(fields[0]->intervalTime, 1.f);
       a.arena.Seconds(0.5f);
       const float afterStrike = a.Lost(m);  // strike 90 and the field's first 15
       EXPECT_EQ(afterStrike, 105.f);
       a.arena.Seconds(1.f);
       EXPECT_EQ(a.Lost(m), afterStrike + 15.f);
       // Now 4.5 s after firing, the first field is gone, so the search below finds the second one
       // alone.
       a.arena.Seconds(3.f);  // the field lives for its 3 s
       // The second level adds another 0.5: 2.5 + 0.5 + 0.5 = 3.5. The new field has to read the
       // radius at this firing and not keep the earlier 3.
       a.Buy(1004, 2);
       a.Fire();
       a.arena.Frames(2);
       fields = a.Checks(1002);
       ASSERT_EQ(fields.size(), 1u);
       EXPECT_FLOAT_EQ(fields[0]->range, 3.5f);
     }},
    {"StunComesWithEveryStrikeHit", 1001,
     [](LightningArena& a) {
       a.Buy(1003);
       Monster& m = a.MonsterAt({0, -1, 0});
       a.Fire();
       a.arena.Seconds(0.5f);
       EXPECT_TRUE(m.IsVertigo());
     }},
    // --- Electric ring: radius 3, 39 % = 20 a pulse (rounded up), one pulse a second for 4 s ---
    {"RingPulsesAtOnceAndEverySecondForItsDuration", 1013,
     [](LightningArena& a) {
       Monster& inside = a.MonsterAt({0, -2, 0});
       Monster& outside = a.MonsterAt({0, -3.5f, 0});
       a.Fire();
       a.arena.Seconds(0.2f);
       EXPECT_EQ(a.Lost(inside), 20.f);
       // At 1.2 s the pulses of 0 s and 1 s have come: 2 x 20.
       a.arena.Seconds(1.f);
       EXPECT_EQ(a.Lost(inside), 40.f);
       a.arena.Seconds(3.5f);
       const float afterItsDuration = a.Lost(inside);
       // Pulses at 0, 1, 2 and 3 s make 80. The lower bound leaves open whether one more falls
       // right on the 4 s mark.
       EXPECT_GE(afterItsDuration, 80.f);
       a.arena.Seconds(2.f);
       EXPECT_EQ(a.Lost(inside), afterItsDuration) << "no pulse after its 4 s";
       EXPECT_EQ(a.Lost(outside), 0.f);
     }},
    {"RingStopsAtItsNextPulseOnceTheHeroTransforms", 1013,
     [](LightningArena& a) {
       Monster& m = a.MonsterAt({0, -2, 0});
       a.Fire();
       a.arena.Seconds(0.5f);
       // Set by hand, with no transformation skill fired, so the ring can only be stopped by
       // reading this flag. The pulse due at 1 s finds it set.
       a.hero.isTransformed = true;
       a.arena.Seconds(3.f);
       EXPECT_EQ(a.Lost(m), 20.f);
     }},
    {"RingLastsLongerWithTheDurationUpgrade", 1013,
     [](LightningArena& a) {
       a.Buy(1016);
       Monster& m = a.MonsterAt({0, -2, 0});
       a.Fire();
       a.arena.Seconds(6.f);
       // One second more makes 5 s, with pulses at 0, 1, 2, 3 and 4 s: 5 x 20.
       EXPECT_EQ(a.Lost(m), 100.f);
     }},
    {"SmallRingsShockAroundTheBeastsInsideTheRing", 1013,
     [](LightningArena& a) {
       a.Buy(1014);
       Beast& near = a.arena.MakeBeast(101, {2.5f, 0, 0});
       near.SetBasicDamangeValue(20.f);
       Beast& far = a.arena.MakeBeast(101, {8, 0, 0});
       far.SetBasicDamangeValue(20.f);
       // About 3.7 from the hero, so beyond its ring of 3, but only 1.3 from the near beast. Its
       // loss can come from the small ring alone.
       Monster& byTheBeast = a.MonsterAt({3.7f, 0.5f, 0});  // out of the hero's ring
       Monster& byTheFarBeast = a.MonsterAt({8.5f, 0.5f, 0});
       a.Fire();
       a.arena.Seconds(0.5f);
       const std::vector<FxCheckEvent*> rings = a.Checks(1014);
       ASSERT_EQ(rings.size(), 1u);
       // The beast is the sender, so the damage is reckoned from its 20 and not from the hero's
       // 50, which would give 20 instead of 8.
       EXPECT_EQ(rings[0]->sender.Get(), &near);
       EXPECT_EQ(a.Lost(byTheBeast), 8.f) << "40 % of the beast's 20";
       EXPECT_EQ(a.Lost(byTheFarBeast), 0.f);
     }},
    {"RepelPushesToTheRingsBaseRadiusAndSlows", 1013,
     [](LightningArena& a) {
       a.Buy(1015);
       Monster& m = a.MonsterAt({0, -2, 0});
       m.SetSpeedValue(5.f);
       LightningArena::Face(m, a.hero);
       a.Fire();
       a.arena.Frames(3);
       // Pushed by 3 - 2 = 1 away from the hero, to exactly the ring's base radius.
       EXPECT_NEAR(m.GetTransform().Position().y, -3.f, 1e-4f);
       EXPECT_LT(m.Speed(), 5.f);
     }},
    {"RepelOfAMonsterBeyondTheBaseRadiusPullsItIn", 1013,
     [](LightningArena& a) {
       a.Buy(1015);
       // The wider ring is needed to reach the monster at 3.3 at all; the distance it is moved to
       // does not grow with the upgrade.
       a.Buy(1017);  // ring 3.5, base radius still 3
       Monster& m = a.MonsterAt({0, -3.3f, 0});
       LightningArena::Face(m, a.hero);
       a.Fire();
       a.arena.Frames(3);
       EXPECT_NEAR(m.GetTransform().Position().y, -3.f, 1e-4f) << "moved by 3 - 3.3 along its up vector";
     }},
    // --- Electric ball: 10 long, 2 wide, 280 % = 140 a shock, 3 s ---
    {"BallPassesThroughAndShocksEverySecond", 1032,
     [](LightningArena& a) {
       // Placed where the ball's 10 of travel ends, so that it waits beside them. The second
       // monster is about 0.7 from that point and is hit as well.
       Monster& first = a.MonsterAt({0, -10, 0});
       Monster& second = a.MonsterAt({0.6f, -10.4f, 0});
       a.Fire();
       a.arena.Seconds(2.5f);
       EXPECT_EQ(a.Lost(first), 280.f) << "shocked at 1 s and 2 s where the ball stopped";
       EXPECT_EQ(a.Lost(second), 280.f);
     }},
    {"BallWithoutAProjectileIsATimedAreaAheadThatEndsWithTheHero", 1032,
     [](LightningArena& a) {
       // With no projectile named, the skill takes its other path: a fixed rectangle ahead that
       // hits at once and then each second, unlike the flying ball, whose first shock here comes
       // at 1 s.
       a.skill->bulletEffect.clear();
       Monster& ahead = a.MonsterAt({0, -6, 0});
       Monster& aside = a.MonsterAt({1.5f, -6, 0});
       a.Fire();
       a.arena.Seconds(1.2f);
       EXPECT_EQ(a.Lost(ahead), 280.f) << "at once and after a second";
       EXPECT_EQ(a.Lost(aside), 0.f);
       // The hero dies at 1.2 s, so the hit due at 2 s must not come.
       a.hero.SetHpValue(-a.hero.MaxHp(), false, false);
       a.arena.Seconds(2.f);
       EXPECT_EQ(a.Lost(ahead), 280.f);
     }},
    {"ExplosionsTravelWithTheBall", 1032,
     [](LightningArena& a) {
       a.Buy(1033);
       Monster& m = a.MonsterAt({0, -10, 0});
       a.Fire();
       a.arena.Frames(2);
       const std::vector<FxCheckEvent*> blasts = a.Checks(1033);
       ASSERT_EQ(blasts.size(), 1u);
       EXPECT_FLOAT_EQ(blasts[0]->range, 2.f);
       EXPECT_FLOAT_EQ(blasts[0]->intervalTime, 1.f);
       // Sharing the ball's object is what makes the explosions move along with it.
       EXPECT_EQ(&blasts[0]->GetGameObject(), &a.Checks(1032).at(0)->GetGameObject()) << "on the ball itself";
       a.arena.Seconds(1.2f);
       EXPECT_EQ(a.Count("ElectricExplosionPoint"), 1);
       a.arena.Seconds(1.3f);
       EXPECT_EQ(a.Lost(m), 2 * 140.f + 2 * 30.f) << "ball and explosion, each at 1 s and 2 s";
     }},
    {"TripleBallThrowsThreeBallsAndNoneOfItsOwn", 1032,
     [](LightningArena& a) {
       a.Buy(1033);
       a.Buy(1034);
       // A turned body shows that the balls fan out around the hero's facing and not around the
       // world's down axis.
       a.hero.mainBody->GetTransform().SetEulerAngles({0, 0, 30});
       a.Fire();
       a.arena.Frames(2);
       // This flag makes the talent's three balls stand in for the skill's own one, which would
       // otherwise be a fourth.
       EXPECT_TRUE(a.skill->ifReplaceLogic);
       EXPECT_FLOAT_EQ(a.skill->offSetAngle, 20.f);
       EXPECT_TRUE(a.Checks(1032).empty()) << "the ball's own projectile";
       const std::vector<FxCheckEvent*> balls = a.Checks(1034);
       ASSERT_EQ(balls.size(), 3u);
       EXPECT_EQ(a.Checks(1033).size(), 3u) << "each ball explodes";
       EXPECT_NEAR(a.hero.mainBody->GetTransform().EulerAngles().z, 30.f, 1e-3f) << "the hero's facing is restored";
       // Gives the balls time to get away from the hero, as their headings are worked out from
       // their distance to it.
       a.arena.Seconds(0.5f);
       // The angle is 0 straight down and grows towards +x. Rounding to whole degrees allows an
       // exact comparison, and sorting makes the order in which the balls were found irrelevant.
       std::vector<float> headings;
       for (FxCheckEvent* ball : balls) {
         const glm::vec3 d = ball->GetTransform().Position() - a.hero.GetTransform().Position();
         // Facing is the body's down vector turned by z.
         headings.push_back(std::round(glm::degrees(std::atan2(d.x, -d.y))));
       }
       std::sort(headings.begin(), headings.end());
       // The middle ball follows the facing of 30, the others lie 20 to each side.
       EXPECT_EQ(headings, (std::vector<float>{10.f, 30.f, 50.f}));
       EXPECT_EQ(a.hero.RogueSkills.at(1034)->fxName, "ElectricBallBullet");
     }},
    {"TripleBallsDealTheBallsDamageLessTheTalentsPercent", 1032,
     [](LightningArena& a) {
       a.Buy(1034);
       Monster& m = a.MonsterAt({0, -10, 0});
       a.Fire();
       a.arena.Seconds(1.5f);
       // 140 x 60 % = 84, from one shock of the middle ball at 1 s. The outer balls end about 3.5
       // away from the monster and do not reach it.
       EXPECT_EQ(a.Lost(m), 84.f) << "60 % of the ball's 280 % of 50";
     }},
    // --- Ray: 12 long, 2 wide, 238 % = 119 a second, 3 s ---
    {"RayHitsItsRectangleOnceASecond", 1051,
     [](LightningArena& a) {
       Monster& ahead = a.MonsterAt({0, -6, 0});
       // The ray is 2 wide, so it reaches 1 to each side; 1.5 is outside.
       Monster& aside = a.MonsterAt({1.5f, -6, 0});
       a.Fire();
       a.arena.Seconds(0.2f);
       EXPECT_EQ(a.Lost(ahead), 119.f);
       a.arena.Seconds(2.3f);
       EXPECT_EQ(a.Lost(ahead), 357.f) << "at 0, 1 and 2 s";
       a.arena.Seconds(1.5f);
       // Taken at 4 s, past the ray's end, so the row does not depend on whether a hit falls right
       // on the 3 s mark.
       const float afterItsDuration = a.Lost(ahead);
       a.arena.Seconds(2.f);
       EXPECT_EQ(a.Lost(ahead), afterItsDuration) << "nothing after its 3 s";
       EXPECT_EQ(a.Lost(aside), 0.f);
     }},
    {"RayStopsOnceTheHeroTransforms", 1051,
     [](LightningArena& a) {
       Monster& m = a.MonsterAt({0, -6, 0});
       a.Fire();
       a.arena.Seconds(0.5f);
       a.hero.isTransformed = true;
       a.arena.Seconds(3.f);
       EXPECT_EQ(a.Lost(m), 119.f);
     }},
    {"RayStopsOnceTheHeroDies", 1051,
     [](LightningArena& a) {
       Monster& m = a.MonsterAt({0, -6, 0});
       a.Fire();
       a.arena.Seconds(0.5f);
       a.hero.SetHpValue(-a.hero.MaxHp(), false, false);
       a.arena.Seconds(3.f);
       EXPECT_EQ(a.Lost(m), 119.f);
     }},
    {"DetonationExplodesAMonsterThatDiesWhileTheRayLasts", 1051,
     [](LightningArena& a) {
       a.Buy(1052);
       // The first hit of 119 kills it at once, while the ray is still on. The neighbour stands
       // 1.6 to the side, out of the beam, so what it loses comes from the explosion.
       Monster& weak = a.MonsterAt({0, -6, 0}, 30.f);
       Monster& neighbour = a.MonsterAt({1.6f, -6, 0});  // beside the beam, 1.6 from the dying one
       a.Fire();
       a.arena.Seconds(0.5f);
       EXPECT_TRUE(weak.IsDead());
       EXPECT_EQ(a.Lost(neighbour), 50.f) << "100 % of 50 around the dying monster";
       EXPECT_EQ(a.Count("DetonatePoint"), 1);
     }},
    {"NoExplosionAfterTheRayHasEnded", 1051,
     [](LightningArena& a) {
       a.Buy(1052);
       Monster& hit = a.MonsterAt({0, -6, 0});
       Monster& neighbour = a.MonsterAt({1.6f, -6, 0});
       a.Fire();
       a.arena.Seconds(3.6f);
       EXPECT_FALSE(hit.selfDestructCB) << "disarmed by the ray's end";
       a.arena.Seconds(0.5f);
       // Killed about 4 s after firing, when the ray no longer lasts, so this death must leave the
       // neighbour unharmed.
       hit.SetHpValue(-kToughHp, true, false);
       a.arena.Frames(2);
       EXPECT_EQ(a.Lost(neighbour), 0.f);
     }},
    {"TheRaysEndLeavesOtherDeathStepsInPlace", 1051,
     [](LightningArena& a) {
       a.Buy(1052);
       int othersRun = 0;
       Monster& elsewhere = a.MonsterAt({5, 5, 0});
       // Stands away from the beam and has a death step of its own, which the end of a ray must
       // not clear.
       elsewhere.selfDestructCB = [&othersRun] { ++othersRun; };
       Monster& hit = a.MonsterAt({0, -6, 0});
       Monster& neighbour = a.MonsterAt({1.6f, -6, 0});
       a.Fire();
       a.arena.Seconds(2.f);
       a.Fire();  // a second ray re-arms the monster it hits
       // 3.6 s after the first firing and 1.6 s after the second: the first ray is over, the
       // second lasts until 5 s.
       a.arena.Seconds(1.6f);  // the first ray has ended
       EXPECT_TRUE(elsewhere.selfDestructCB);
       // The first ray's end may take back only what it set itself. Clearing the callback
       // regardless of who set it would disarm the second ray.
       ASSERT_TRUE(hit.selfDestructCB);
       hit.SetHpValue(-kToughHp, true, false);
       a.arena.Frames(2);
       EXPECT_EQ(a.Lost(neighbour), 50.f) << "armed by the second ray, which still lasts";
       elsewhere.SetHpValue(-kToughHp, true, false);
       EXPECT_EQ(othersRun, 1);
     }},
    {"AMonsterDyingTwiceInOneFrameExplodesOnce", 1051,
     [](LightningArena& a) {
       a.Buy(1052);
       Monster& hit = a.MonsterAt({0, -6, 0});
       Monster& neighbour = a.MonsterAt({1.6f, -6, 0});
       a.Fire();
       a.arena.Seconds(0.5f);
       hit.SetHpValue(-kToughHp, true, false);
       hit.SetHpValue(10.f, false, true);  // brought back in the same frame
       hit.SetHpValue(-kToughHp, true, false);
       a.arena.Frames(2);
       // The monster died twice, but 50 and not 100 is lost: the first death has used up the
       // explosion.
       EXPECT_EQ(a.Lost(neighbour), 50.f);
     }},
    {"PoisonDeepeningAddsAShareOfThePoisonToItsNextTick", 1051,
     [](LightningArena& a) {
       a.Buy(1053);
       Monster& m = a.MonsterAt({0, -6, 0});
       Buff::Create(1, 1, false)->TriggerBuffLogic(&a.hero, &m);  // 20 % of 50 a second
       a.arena.Frames(2);
       ASSERT_FALSE(m.Buffs.empty());
       // A shared pointer keeps the poison readable even if the monster drops it in the meantime.
       const std::shared_ptr<Buff> poison = m.Buffs.front();
       a.Fire();
       a.arena.Frames(3);
       // The poison deals 20 % of 50 = 10 a tick, and the talent adds half of that on top.
       EXPECT_EQ(poison->AddbuffDamage, 5.f) << "50 % of the poison's 10";
     }},
};

INSTANTIATE_TEST_SUITE_P(Lightning, LightningSkills, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<LightningCase>& row) { return std::string(row.param.name); });

// The family upgrades are the generic strengtheners: each adds its level's
// value to its own family's skill.
struct UpgradeCase {
  // The five amounts are what the purchase should leave in the skill's bonuses; a 0 says that the
  // field must stay untouched.
  std::int32_t id;
  std::int32_t family;
  float radius, angle, damage, duration, cd;
};

class LightningUpgrades : public ::testing::TestWithParam<UpgradeCase> {};

TEST_P(LightningUpgrades, AddToTheirFamilysSkill) {
  const UpgradeCase& c = GetParam();
  LightningArena a;
  a.Equip(c.family);
  a.Buy(c.id);
  // The skill is newly equipped, so its bonuses start at zero and the purchase is all they hold.
  // Comparing all five fields catches an upgrade that lands in the wrong one.
  const Parameter& extra = a.skill->additionalExtraCtrl;
  EXPECT_FLOAT_EQ(extra.radius, c.radius);
  EXPECT_FLOAT_EQ(extra.angle, c.angle);
  EXPECT_FLOAT_EQ(extra.damage, c.damage);
  EXPECT_FLOAT_EQ(extra.duration, c.duration);
  EXPECT_FLOAT_EQ(extra.cd, c.cd);
}

// The ray's range upgrade, 1055, adds to angle, while those of the strike and the ring add to
// radius. The ids name the tests, so an id may stand here only once.
INSTANTIATE_TEST_SUITE_P(Lightning, LightningUpgrades,
                         ::testing::Values(UpgradeCase{1004, 1001, 0.5f, 0, 0, 0, 0}, UpgradeCase{1005, 1001, 0, 0, 20, 0, 0},
                                           UpgradeCase{1006, 1001, 0, 0, 0, 0, 0.5f}, UpgradeCase{1016, 1013, 0, 0, 0, 1, 0},
                                           UpgradeCase{1017, 1013, 0.5f, 0, 0, 0, 0}, UpgradeCase{1018, 1013, 0, 0, 15, 0, 0},
                                           UpgradeCase{1019, 1013, 0, 0, 0, 0, 0.8f}, UpgradeCase{1035, 1032, 0, 0, 0, 1, 0},
                                           UpgradeCase{1036, 1032, 0, 0, 15, 0, 0}, UpgradeCase{1037, 1032, 0, 0, 0, 0, 0.6f},
                                           UpgradeCase{1054, 1051, 0, 0, 0, 1, 0}, UpgradeCase{1055, 1051, 0, 2, 0, 0, 0},
                                           UpgradeCase{1056, 1051, 0, 0, 15, 0, 0}, UpgradeCase{1057, 1051, 0, 0, 0, 0, 1.1f}),
                         [](const ::testing::TestParamInfo<UpgradeCase>& row) { return std::to_string(row.param.id); });

// Callbacks left on skills and projectiles refer to their skills weakly: a
// ball in flight whose explosion talent is gone neither explodes nor fails.
TEST(LightningCallbacks, ABallOutlivingItsExplosionTalentStopsExploding) {
  LightningArena a;
  a.Equip(1032);
  a.Buy(1033);
  a.arena.Frames(1);
  a.Fire();
  a.arena.Frames(2);
  // Taken away two frames after firing, well before the first explosion would be due at 1 s. The
  // ball flies on, and its callback finds the talent gone.
  a.hero.RogueSkills.clear();
  a.arena.Seconds(2.f);
  EXPECT_EQ(a.Count("ElectricExplosionPoint"), 0);
  a.hero.Skills.pop_back();  // the ball itself, with its callback
  a.arena.Seconds(2.f);
  // Getting this far is the result that counts: the callback ran, or was dropped, without touching
  // a skill that is no longer there.
  SUCCEED();
}

}  // namespace
}  // namespace riftguard
