/*
 * Checks the rules of a running battle on stage 1: pausing and speed, recovery, kills, the
 * teleportation array, the relive offer, waves, rewards, walking and transformation. The Battle
 * fixture sets up the stage and runs one frame; a test then puts units or the controller into the
 * state it needs, often by writing fields directly, and runs frames or reads the result at once.
 * Player data is reached through static calls and is not part of the fixture, so tests that depend
 * on a value compare with it or set it first.
 */
#include <gtest/gtest.h>

#include "combat/BattleEvents.h"
#include "combat/BattleRewards.h"
#include "combat/BattleScene.h"
#include "combat/GameController.h"
#include "combat/SkillButtonLayout.h"
#include "combat/TeleportationArray.h"
#include "engine/core/physics/Collider.h"
#include "engine/core/object/World.h"
#include "combat/BattleTemplates.h"
#include "presentation/ModelController.h"
#include "data/save/PlayerDataClass.h"
#include "data/save/S.h"
#include "base/PathUtil.h"
#include "base/ResLoader.h"
#include "views/screens/TipsView.h"
#include "services/localization/LanguageManager.h"
#include "base/Util.h"
#include "data/tables/TableDataClassCode.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/StageOneBattle.h"

namespace riftguard {
namespace {

// Stage 1 of the shipped tables, set up and running, without an automatic player.
class Battle : public ::testing::Test {
 protected:
  Battle() : app("assets", "battle-rules") {
    controller = &testing::SetUpStageOne(app, 5);
    // One frame lets the controller and the units start before a test touches them.
    app.Frames(1);
  }
  // Runs before the members are destroyed, so the tables are ended while the app still exists.
  ~Battle() override { testing::EndBattleTables(); }

  Hero& TheHero() { return *controller->hero.Get(); }
  // Dereferences the search result directly, so it may be used only while the array is in the
  // world.
  TeleportationArray& Array() { return *app.World().FindObjectOfType<TeleportationArray>(); }
  float Scale() { return app.World().GetTime().TimeScale(); }
  // Rounds to whole frames at 60 per second: 2.9 s is 174 frames and 0.15 s is 9.
  void Seconds(float s) { app.Frames(static_cast<int>(s * 60.f + 0.5f)); }
  Monster& PlaceMonster(glm::vec3 at) { return testing::PlaceMonster(*controller, at); }

  testing::HeadlessApp app;
  GameController* controller = nullptr;
};

// Broken content: the battle ends at once, pays nothing, raises nothing and
// tells the player.
TEST(StageWithoutWaves, EndsAsAnErrorWithoutRewardOrProgress) {
  testing::HeadlessApp app("assets", "battle-no-waves");
  // Set up without the fixture, which would already have run a frame; the stage number has to be
  // changed before the battle starts.
  GameController& controller = testing::SetUpStageOne(app, 5);
  controller.levels = 22;  // no wave of the wave table belongs to it
  std::int32_t shown = 0;
  controller.showResult = [&](bool, std::int32_t) { ++shown; };
  std::string toast;
  controller.showToast = [&](const std::string& text) { toast = text; };
  // Gold and progress are remembered here and compared at the end, so the test does not depend on
  // what the save holds.
  const auto gold = PlayerDataClass::GetValueByKey<std::int32_t>(S::gold);
  const auto chapter = PlayerDataClass::GetValueByKey<std::int32_t>(S::chapter);
  app.Frames(600);
  EXPECT_TRUE(controller.isGameOver);
  EXPECT_FALSE(controller.isVictory);
  EXPECT_EQ(controller.goldPaid, 0);
  EXPECT_EQ(shown, 0) << "no result view for a battle that never was";
  EXPECT_EQ(PlayerDataClass::GetValueByKey<std::int32_t>(S::gold), gold);
  EXPECT_EQ(PlayerDataClass::GetValueByKey<std::int32_t>(S::chapter), chapter);
  EXPECT_EQ(toast, LanguageManager::GetLanguage(GameController::kNoWavesLangID));
  testing::EndBattleTables();
}

TEST(SkillButtonLayout, ColumnsBulgeTowardsTheMiddle) {
  // The first three skills get no button, so 5 skills give 2 positions and 8 give 5.
  EXPECT_TRUE(SkillButtonPositions(3).empty()) << "no equipped skill, no button";
  const auto five = SkillButtonPositions(5);
  ASSERT_EQ(five.size(), 2u);
  EXPECT_EQ(five[0], glm::vec2(-148.f, 75.f));
  EXPECT_EQ(five[1], glm::vec2(-148.f, -75.f));
  const auto eight = SkillButtonPositions(8);
  ASSERT_EQ(eight.size(), 5u);
  // Five buttons stand 150 apart around y = 0, from 300 down to -300. The outer ones sit at x =
  // -213 and the middle one at -148, which makes the curve.
  EXPECT_EQ(eight[0], glm::vec2(-213.f, 300.f));
  EXPECT_EQ(eight[2], glm::vec2(-148.f, 0.f));
  EXPECT_EQ(eight[4], glm::vec2(-213.f, -300.f));
}

// Pauses are claims by owner, not a single switch. With WaveChoice and Settings both held, giving
// back Settings leaves one claim, and a Resume by an owner without a claim changes nothing.
TEST_F(Battle, TheBattleRunsAgainOnlyWhenNoPauseClaimIsLeft) {
  controller->Pause(PauseOwner::WaveChoice);
  controller->Pause(PauseOwner::Settings);
  controller->Resume(PauseOwner::Settings);
  EXPECT_EQ(Scale(), 0.f) << "closing settings over the choice keeps the battle still";
  controller->Resume(PauseOwner::ReliveOffer);
  EXPECT_EQ(Scale(), 0.f) << "a view that holds no claim cannot restart the battle";
  controller->Resume(PauseOwner::WaveChoice);
  EXPECT_EQ(Scale(), 1.f);
}

TEST_F(Battle, SlowMotionDuringAPauseIsIgnoredAndOneMeansThePlayersSpeed) {
  controller->Pause(PauseOwner::Script);
  controller->SetTimeSpeed(0.6f);
  EXPECT_EQ(Scale(), 0.f);
  controller->Resume(PauseOwner::Script);
  // The 0.6 asked for during the pause was dropped, not kept for later, so the battle resumes at
  // 1.
  EXPECT_EQ(Scale(), 1.f);

  // Sets a known pitch so that the checks below show which speed changes touch it.
  controller->hud.musicPitch = 1.f;
  controller->OnTimeSpeedButton();
  EXPECT_EQ(Scale(), 2.f);
  controller->SetTimeSpeed(0.6f);
  EXPECT_FLOAT_EQ(controller->hud.musicPitch, 0.6f);
  controller->SetTimeSpeed(1.f);
  EXPECT_EQ(Scale(), 2.f) << "1 returns to the player's speed";
  EXPECT_FLOAT_EQ(controller->hud.musicPitch, 0.6f) << "a speed above 1 leaves the music alone";
  EXPECT_TRUE(controller->hud.twoSpeedShown);
  EXPECT_FALSE(controller->hud.oneSpeedShown);
}

// The three seconds count only while the hero is hurt. The two seconds at full health therefore
// bring the first heal no closer.
TEST_F(Battle, RecoveryHealsEveryThreeSecondsAndStandsStillAtFullHealth) {
  Hero& hero = TheHero();
  ASSERT_EQ(hero.Hp(), hero.MaxHp());
  Seconds(2.f);
  EXPECT_EQ(controller->replyHpt, 0.f) << "at full health the accumulator stands still";
  // Takes away one and a half heals, so a single heal fits whole and is not cut off at the
  // maximum.
  hero.SetHpValue(-static_cast<float>(controller->replyHpVal) * 1.5f, false, false);
  const float start = hero.Hp();
  Seconds(2.9f);
  EXPECT_FLOAT_EQ(hero.Hp(), start);
  // After 2.9 s and 0.15 s the hero has been hurt for 183 frames, about 3.05 s: past one interval
  // and far from the second.
  Seconds(0.15f);
  EXPECT_FLOAT_EQ(hero.Hp(), start + static_cast<float>(controller->replyHpVal));
}

TEST_F(Battle, AKillWhileTransformedPaysExperienceButNoAnger) {
  Hero& hero = TheHero();
  Monster& monster = PlaceMonster({20.f, 20.f, 0.f});
  // Just the flag is set, without the model swap, because the payment for a kill is all that is
  // looked at.
  hero.isTransformed = true;
  const float anger = hero.Anger();
  const std::int32_t xp = controller->XpValue;
  // Taking exactly the health that is left kills the monster inside this call, so the payment can
  // be read without running a frame.
  monster.SetHpValue(-monster.Hp(), false, false);
  EXPECT_EQ(hero.Anger(), anger);
  EXPECT_EQ(controller->XpValue, xp + monster.fallXP);
  hero.isTransformed = false;
}

TEST_F(Battle, OnlyTheBattlesHeroWritesTheHud) {
  Hero& hero = TheHero();
  engine::GameObject* object = ResLoader::LoadAndInstantiate(PathUtil::GetModelPath("Hero_1"));
  Hero& mirror = object->AddComponent<Hero>();
  // Set before OnInit, so that initialisation already treats this hero as a mirror.
  mirror.isMirror = true;
  mirror.OnInit();
  hero.SetAngerValue(30.f);
  // A copy, not a reference: the HUD is changed in place, and a reference would compare it with
  // itself.
  const BattleHud before = controller->hud;
  mirror.SetAngerValue(50.f);
  mirror.SetHpValue(-100.f, false, false);
  mirror.SetMpValue(-10.f);
  EXPECT_EQ(controller->hud.angerText, before.angerText);
  EXPECT_EQ(controller->hud.hpText, before.hpText);
  EXPECT_EQ(controller->hud.mpText, before.mpText);
}

TEST_F(Battle, AMonsterFightingNextToTheArrayIsNotCaught) {
  // Both monsters stand 4 units from the centre, above and below, so distance cannot explain why
  // one is caught and the other is not.
  Monster& busy = PlaceMonster({0.f, 4.f, 0.f});
  Monster& idle = PlaceMonster({0.f, -4.f, 0.f});
  busy.status = Status::Attack;
  busy.isCanNormalAttack = false;  // keeps deciding nothing this frame
  app.Frames(1);
  EXPECT_FALSE(busy.isTeleport);
  EXPECT_TRUE(idle.isTeleport);
  EXPECT_EQ(idle.status, Status::Teleport);
}

TEST_F(Battle, AMonsterQueuesBehindOneThatIsCharging) {
  Monster& ahead = PlaceMonster({0.f, 4.5f, 0.f});
  // The distance is built from the area of the monster ahead and not from a fixed number, so the
  // pair stays close whatever size the template gives.
  Monster& behind = PlaceMonster({0.f, 4.5f + ahead.area * 1.2f + 0.1f, 0.f});
  // Both are put into the teleport state by hand. What differs is that the one ahead has already
  // charged to 0.5.
  ahead.isTeleport = behind.isTeleport = true;
  ahead.status = behind.status = Status::Teleport;
  ahead.t = 0.5f;
  const glm::vec3 start = behind.GetTransform().Position();
  app.Frames(10);
  EXPECT_EQ(behind.GetTransform().Position(), start) << "it waits behind the charging one";
  // The one in front must go on charging; otherwise a standstill of both would pass for queueing.
  EXPECT_GT(ahead.t, 0.5f);
}

// The first-hit notice (the guide waits for it) is once per monster object
// and battle, also when the pool brings the object back.
TEST_F(Battle, AReusedMonsterReportsItsFirstHitOnlyOnce) {
  int notices = 0;
  // The subscription is declared after the counter and so is destroyed before it, while the
  // handler's reference is still valid.
  const Subscription listening = BattleEvents::OnFirstAttackedEnemy.Add([&notices](Monster&) { ++notices; });
  Monster& monster = PlaceMonster({10.f, 10.f, 0.f});
  monster.SetHpValue(-1.f, false, false);
  // Initialising again restores the monster for use but must not forget that its first hit was
  // reported.
  monster.OnInit();  // back from the pool
  monster.SetHpValue(-1.f, false, false);
  EXPECT_EQ(notices, 1);
}

TEST_F(Battle, OneReliveOfferPerBattle) {
  int offers = 0;
  // Answers from inside the callback, so the revival is complete by the time Damage returns.
  controller->showReliveOffer = [&offers](GameController::ReliveAnswer answer) {
    ++offers;
    answer(true);
  };
  Array().Damage(Array().MaxHp());
  EXPECT_EQ(offers, 1);
  EXPECT_FALSE(controller->isGameOver);
  // Accepting brings the array back with a quarter of its maximum health.
  EXPECT_FLOAT_EQ(Array().Hp(), Array().MaxHp() * 0.25f);
  Array().Damage(Array().MaxHp());
  EXPECT_EQ(offers, 1) << "the second fall settles at once";
  EXPECT_TRUE(controller->isGameOver);
  EXPECT_FALSE(controller->isVictory);
}

TEST_F(Battle, FurtherEndsAreIgnoredWhileTheOfferIsOpenAndAfterSettlement) {
  GameController::ReliveAnswer pending;
  int offers = 0;
  controller->showReliveOffer = [&](GameController::ReliveAnswer answer) {
    ++offers;
    // Keeps the answer instead of giving it, which leaves the offer open over the calls that
    // follow.
    pending = answer;
  };
  controller->StartGameOverMode(false, false);
  controller->StartGameOverMode(false, false);  // a second teleport in the same frame
  // The first argument is the victory flag. Even a victory reported while the offer is open must
  // not settle the battle.
  controller->StartGameOverMode(true, false);
  EXPECT_EQ(offers, 1);
  EXPECT_FALSE(controller->isGameOver);
  pending(false);
  EXPECT_TRUE(controller->isGameOver);
  // The last monster's death clip ends after the defeat: no victory follows.
  controller->StartGameOverMode(true, false);
  // Once the defeat is settled, neither ending the battle again nor finishing the wave may change
  // the result or pay gold.
  controller->FinishCurrentWaveAndStartNextWave();
  EXPECT_FALSE(controller->isVictory);
  EXPECT_EQ(controller->goldPaid, 0);
  EXPECT_EQ(PlayerDataClass::GetValueByKey<std::int32_t>(S::gold), 0) << "a defeat writes nothing";
}

TEST_F(Battle, AnEarlyCallDuringSpawningKeepsTheNewWaveOpen) {
  // Wave 1 is still spawning (0.1 s apart) when the next wave is called.
  app.Frames(2);
  // Guards the premise: if wave 1 had finished spawning by now, the test would prove nothing.
  ASSERT_FALSE(controller->isCreationCompleted);
  controller->CallNextWaveEarly();
  ASSERT_EQ(controller->wave, 2);
  // Long enough for wave 1's spawner to finish, not wave 2's.
  const WaveData& second = TableDataClassCode::WaveDataTable().At(TableKey(1, 2));
  // Stops three spawn steps short of wave 2's full time. With 20 monsters, for example, that would
  // be 1.7 s of 2.0 s, so the wave must still count as open.
  Seconds(0.1f * static_cast<float>(second.MonsterNum) - 0.3f);
  EXPECT_FALSE(controller->isCreationCompleted) << "the first wave's spawner does not end the second wave";
  Seconds(1.f);
  EXPECT_TRUE(controller->isCreationCompleted);
}

struct GoldCase {
  const char* name;
  // `chapter` is the saved progress before the win. Equal to the stage it means a first clear; a
  // higher value means a repeat.
  std::int32_t stage, chapter;
  bool wonToday;
  std::int32_t paid, chapterAfter;
};

class VictoryGold : public Battle, public ::testing::WithParamInterface<GoldCase> {};

// A first clear pays in full and a repeat a fifth; the first win of the day doubles either. Stage
// 3 gives 170 or 340, and repeating stage 2 gives 135 / 5 = 27 or 54. Progress moves on at a first
// clear alone, from 3 to 4, while the daily flag is set after each of the cases.
TEST_P(VictoryGold, PaysByClearAndDay) {
  const GoldCase& c = GetParam();
  PlayerDataClass::SetValueByKey(S::chapter, c.chapter);
  PlayerDataClass::SetValueByKey(S::today_firstwin_count, c.wonToday);
  // Starting from 10 shows that the reward is added to the gold and does not replace it.
  PlayerDataClass::SetValueByKey(S::gold, 10);
  EXPECT_EQ(PayVictoryRewards(c.stage).paid, c.paid);
  EXPECT_EQ(PlayerDataClass::GetValueByKey<std::int32_t>(S::gold), 10 + c.paid);
  EXPECT_EQ(PlayerDataClass::GetValueByKey<std::int32_t>(S::chapter), c.chapterAfter);
  EXPECT_TRUE(PlayerDataClass::GetValueByKey<bool>(S::today_firstwin_count));
}

// Stage 3 pays 170, stage 2 pays 135.
INSTANTIATE_TEST_SUITE_P(Rewards, VictoryGold,
                         ::testing::Values(GoldCase{"FirstClearFirstWinOfTheDay", 3, 3, false, 340, 4},
                                           GoldCase{"FirstClearLaterInTheDay", 3, 3, true, 170, 4},
                                           GoldCase{"RepeatIsAFifth", 2, 4, true, 27, 4},
                                           GoldCase{"RepeatFirstWinOfTheDay", 2, 4, false, 54, 4}),
                         [](const ::testing::TestParamInfo<GoldCase>& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
}  // namespace riftguard

namespace riftguard {
namespace {

// The hero walks from one side of the array to the other: it goes round the
// array's edge on the side of its goal, never through the array, and arrives.
TEST_F(Battle, TheHeroWalksRoundTheArrayOnTheSideOfItsGoal) {
  struct Case {
    glm::vec3 from, goal;
    float passSign;  // where the hero passes x = 0: above (+1) or below (−1) the array
  };
  // The third case walks from right to left, so that a side chosen from the walking direction, not
  // from the goal, would be noticed.
  for (const Case c : {Case{{-9.f, 0.5f, 0.f}, {9.f, 2.f, 0.f}, 1.f}, Case{{-9.f, -0.5f, 0.f}, {9.f, -2.f, 0.f}, -1.f},
                       Case{{9.f, 1.f, 0.f}, {-9.f, 3.f, 0.f}, 1.f}}) {
    Hero& hero = TheHero();
    controller->isGameOver = true;  // the battle's own steps stand still; time runs
    hero.GetTransform().SetPosition(c.from);
    // Clears the heading left over from the previous case, as all cases move the same hero.
    hero.dir = glm::vec3(0.f);
    const float arrayRadius = Array().GetGameObject().GetComponent<engine::Collider>()->Radius();
    float closest = 1e9f;
    float passY = 0.f;
    bool arrived = false;
    // WayFinding is called again before each frame. The limit of 20 s keeps a hero that gets stuck
    // from looping for ever; the arrival check then fails.
    for (int frame = 0; frame < 60 * 20 && !arrived; ++frame) {
      const glm::vec3 before = hero.GetTransform().Position();
      hero.WayFinding(c.goal);
      app.Frames(1);
      const glm::vec3 now = hero.GetTransform().Position();
      // Measured from the origin, around which the array stands, and kept as the smallest distance
      // of the whole walk.
      closest = std::min(closest, glm::length(glm::vec2(now)));
      // A change in the sign of x between two frames means the hero has just crossed the centre
      // line.
      if ((before.x < 0.f) != (now.x < 0.f)) passY = now.y;
      arrived = glm::length(now - c.goal) < 0.05f;
    }
    EXPECT_TRUE(arrived) << "from " << c.from.x << "," << c.from.y;
    EXPECT_GT(closest, arrayRadius);
    // Multiplying by the sign lets one check serve both sides: crossing at y = -3 with passSign -1
    // gives 3. Distance alone would also accept a walk round the wrong side.
    EXPECT_GT(passY * c.passSign, arrayRadius) << "passed the array on the far side";
  }
}

// The transformation swaps the hero's model for the form's once the change
// clip has played, and swaps back when it ends.
TEST_F(Battle, ATransformationSwapsTheModelAndBack) {
  Hero& hero = TheHero();
  engine::GameObject* body = hero.mainBody.Get();
  ASSERT_NE(body, nullptr);
  // The hero's own model controller is remembered so that the end of the test can tell it from an
  // equal-looking new one.
  ModelController* own = hero.model.Get();
  int shown = 0;
  const Subscription listening = GameController::OnHeroTransformUnit.Add([&shown] { ++shown; });

  hero.TransformUnitStart(103);
  engine::GameObject* form = hero.transModel.Get();
  ASSERT_NE(form, nullptr);
  // The form exists as soon as the change starts, but at scale 0 and beside the still active body,
  // so nothing of it shows while the clip plays.
  EXPECT_EQ(form->GetTransform().LocalScale(), glm::vec3(0.f));
  EXPECT_TRUE(body->ActiveSelf());
  Seconds(3.f);
  EXPECT_EQ(shown, 1);
  EXPECT_FALSE(body->ActiveSelf());
  EXPECT_EQ(form->GetTransform().LocalScale(), glm::vec3(1.f));
  // The hero's model reference has to follow the swap; otherwise its animations would go to the
  // hidden body.
  EXPECT_EQ(hero.model.Get(), form->GetComponent<ModelController>());
  EXPECT_FALSE(controller->hud.skillPanelShown);

  hero.TransformUnitEnd();
  // The skill panel returns as soon as the end is called, whereas the body is checked after three
  // more seconds, when the change back has played.
  EXPECT_TRUE(controller->hud.skillPanelShown);
  Seconds(3.f);
  EXPECT_TRUE(body->ActiveSelf());
  EXPECT_EQ(hero.model.Get(), own);
  // The handle must be empty again, so that nothing still refers to the form after the change
  // back.
  EXPECT_FALSE(hero.transModel);
}

}  // namespace
}  // namespace riftguard
