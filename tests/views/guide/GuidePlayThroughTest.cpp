#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "combat/GameController.h"
#include "engine/core/render/Camera.h"
#include "data/save/PlayerDataClass.h"
#include "data/save/PlayerDataJson.h"
#include "data/save/S.h"
#include "data/tables/TableDataClassCode.h"
#include "tests/views/guide/GuidePlayer.h"
#include "views/screens/LocalAdScreen.h"
#include "views/screens/StageCell.h"

namespace riftguard {
namespace {

using testing::GuidePlayer;

// What a restart finds: the save as the quitting program wrote it.
nlohmann::json QuitAndReadSave(GuidePlayer& player) {
  player.app.World().BroadcastQuit();
  std::ifstream in(player.app.DataDir() / "PLAYER_DATA.txt");
  return nlohmann::json::parse(in);
}

// Every step of the table in order, as "guide_step".
std::vector<std::string> EveryStep() {
  std::vector<std::string> steps;
  for (std::int32_t guide = 1; guide <= GuideController::HighestGuideId(); ++guide)
    for (std::int32_t step = 1; step <= GuideController::CountSteps(guide); ++step)
      steps.push_back(TableKey(guide, step));
  return steps;
}

TEST(GuidePlayThrough, AFreshSaveFollowsEveryGuideFromTheFirstBattleToTheFirstSkillUpgrade) {
  GuidePlayer player("guide-play");
  ASSERT_NE(GuidePlayer::Controller(), nullptr);
  EXPECT_EQ(GuidePlayer::SavedGuide(), 1);
  const auto steps = player.PlayUntilSaved(4, 60 * 2400);
  EXPECT_EQ(GuidePlayer::SavedGuide(), 5);
  EXPECT_EQ(steps, EveryStep()) << "every step shows once, in order";
  EXPECT_EQ(player.watch.Get()->late, std::vector<std::string>{}) << "no step waits once it is ready";
  EXPECT_EQ(player.watch.Get()->covered, std::vector<std::string>{}) << "no line covers what its step points at";
  player.app.Frames(30);
  EXPECT_FALSE(GuidePlayer::Controller()->isOpenGuide);
  EXPECT_EQ(GuidePlayer::Overlay(), nullptr) << "the overlay is gone after the last step";
  EXPECT_EQ(PlayerDataClass::GetOneSkillsData(1001)->skill_level, 2) << "the first skill upgrade";
  const auto equip = PlayerDataClass::GetOneHerosData(1)->equip_skills;
  EXPECT_NE(equip.find("1020"), std::string::npos) << "the fox was dragged onto a slot: " << equip;
  EXPECT_EQ(player.app.World().ActiveScene().Name(), kStartScene);
  ASSERT_NE(PlayerDataClass::GetOneSkillsData(1020), nullptr) << "the first draw granted the fox";
  EXPECT_GT(PlayerDataClass::GetValueByKey<std::int32_t>(S::chapter), 3) << "the stages before the mine were won";
  const nlohmann::json save = QuitAndReadSave(player);
  EXPECT_EQ(save["guide_id"], 5) << "past the last guide";
  std::string problem;
  EXPECT_TRUE(ParseSaveText(save.dump(), problem)) << problem;
}

// Every step, played on the screens of a phone, a desktop and a tablet, in
// English and Japanese: its bubble, hand and ring stay off its target and
// the widgets it names.
class GuideOnEveryScreen : public ::testing::TestWithParam<testing::GuideLook> {};

TEST_P(GuideOnEveryScreen, EveryStepKeepsItsLineHandAndRingOffWhatItShows) {
  GuidePlayer player("guide-looks", {}, GetParam());
  const auto steps = player.PlayUntilSaved(4, 60 * 2400);
  EXPECT_EQ(steps, EveryStep());
  EXPECT_EQ(player.watch.Get()->covered, std::vector<std::string>{})
      << ::testing::PrintToString(player.watch.Get()->details);
}

INSTANTIATE_TEST_SUITE_P(
    Looks, GuideOnEveryScreen,
    ::testing::Values(testing::GuideLook{{1280.f, 720.f}, LanguageType::EN},
                      testing::GuideLook{{2340.f, 1080.f}, LanguageType::EN},
                      testing::GuideLook{{1024.f, 768.f}, LanguageType::EN},
                      testing::GuideLook{{1280.f, 720.f}, LanguageType::JP},
                      testing::GuideLook{{1560.f, 720.f}, LanguageType::JP},
                      testing::GuideLook{{2340.f, 1080.f}, LanguageType::JP},
                      testing::GuideLook{{1024.f, 768.f}, LanguageType::JP}),
    [](const ::testing::TestParamInfo<testing::GuideLook>& look) {
      return std::to_string(static_cast<int>(look.param.screen.x)) + "x" +
             std::to_string(static_cast<int>(look.param.screen.y)) +
             (look.param.language == LanguageType::EN ? "En" : "Jp");
    });

TEST(GuidePlayThrough, ARestartInTheMiddleOfAGuideResumesAtItsFirstStepAndStillEnds) {
  struct Case {
    std::int32_t guide;
    const char* stopAt;  // a step in the middle, where the program is closed
  };
  nlohmann::json save;
  {
    std::ifstream in("assets/PLAYER_DATA.txt");
    save = nlohmann::json::parse(in);
  }
  for (const Case& c : {Case{1, "1_4"}, Case{2, "2_3"}, Case{3, "3_6"}, Case{4, "4_2"}}) {
    SCOPED_TRACE(c.stopAt);
    {
      GuidePlayer first("guide-restart-a", [&](nlohmann::json& s) { s = save; });
      first.PlayUntilSaved(c.guide, 60 * 2400, c.stopAt);
      ASSERT_EQ(GuidePlayer::Showing(), c.stopAt);
      save = QuitAndReadSave(first);
    }
    EXPECT_EQ(save["guide_id"], c.guide) << "nothing of the guide was saved yet";
    GuidePlayer again("guide-restart-b", [&](nlohmann::json& s) { s = save; });
    for (int i = 0; i < 120 && GuidePlayer::Showing().empty(); ++i) again.app.Frames(1);
    EXPECT_EQ(GuidePlayer::Showing(), std::to_string(c.guide) + "_1");
    again.PlayUntilSaved(c.guide, 60 * 2400);
    EXPECT_EQ(GuidePlayer::SavedGuide(), c.guide + 1);
    save = QuitAndReadSave(again);
  }
}

// The big move's steps come late in the first battle, often after its last
// monster: here the anger is filled early so they are played in full.
TEST(GuidePlayThrough, TheEnemyTapSendsTheTransformedHeroAndTheResultSavesTheFirstGuide) {
  GuidePlayer player("guide-bigmove");
  ASSERT_TRUE(player.WaitForStep("1_1"));
  player.Follow();
  ASSERT_TRUE(player.WaitForStep("1_2"));
  GuideController& guide = *GuidePlayer::Controller();
  while (guide.StepId() < 7) guide.NextStep();
  GameController& battle = *GameController::Instance();
  Hero& hero = *battle.hero.Get();
  hero.SetAngerValue(static_cast<float>(hero.maxAnger));
  ASSERT_TRUE(player.WaitForStep("1_7"));
  EXPECT_TRUE(battle.IsPausedBy(PauseOwner::Guide));
  player.Follow();
  ASSERT_TRUE(player.WaitForStep("1_8")) << "the enemy tap comes once the hero has transformed";
  EXPECT_TRUE(hero.isTransformed);
  EXPECT_TRUE(battle.IsPausedBy(PauseOwner::Guide));
  // The button lies on a living monster on screen.
  const glm::vec2 tap = GuidePlayer::Overlay()->TapPoint();
  bool onMonster = false;
  for (const auto& handle : battle.monsterPoolList)
    if (const Monster* m = handle.Get(); m && !m->IsDead()) {
      const engine::Camera* camera = engine::Camera::Main(player.app.World());
      const glm::vec2 screen = camera->WorldToScreenPoint(m->GetTransform().Position(), player.app.Platform().ScreenSize());
      onMonster = onMonster || glm::distance(player.ToScreen(tap), screen) < 2.f;
    }
  EXPECT_TRUE(onMonster);
  player.Follow();
  EXPECT_EQ(guide.StepId(), 9);
  EXPECT_FALSE(battle.IsPausedBy(PauseOwner::Guide));
  EXPECT_EQ(hero.status, Status::BigMove) << "the hero charges at the tapped enemy";

  battle.StartGameOverMode(true, false);
  ASSERT_TRUE(player.WaitForStep("1_9"));
  EXPECT_EQ(GuidePlayer::SavedGuide(), 2) << "the result's step saves as it shows";
  const LocalAdScreen* ads = LocalAdScreen::Instance();
  for (int i = 0; i < 120 && !(ads && ads->BannerShowing()); ++i, ads = LocalAdScreen::Instance()) player.app.Frames(1);
  ASSERT_TRUE(ads && ads->BannerShowing()) << "the result shows its banner";
  player.app.Frames(1);
  EXPECT_TRUE(ads->BannerShaded()) << "the banner lies under the step's dark mask like the views";
  player.Follow();
  EXPECT_TRUE(player.WaitForStep("2_1")) << "continue goes home, where the second guide begins";
}

// A big move often clears the last wave itself: the enemy tap can no longer
// come, and the result's step follows at once, though the win has raised the
// chapter past stage 1 by then.
TEST(GuidePlayThrough, ABattleWonWhileTheEnemyTapWaitsGoesOnToTheResultsStep) {
  GuidePlayer player("guide-won-early");
  ASSERT_TRUE(player.WaitForStep("1_1"));
  player.Follow();
  ASSERT_TRUE(player.WaitForStep("1_2"));
  GuideController& guide = *GuidePlayer::Controller();
  while (guide.StepId() < 8) guide.NextStep();
  player.app.Frames(30);
  ASSERT_EQ(GuidePlayer::Showing(), "") << "the hero has not transformed";
  PlayerDataClass::SetValueByKey(S::chapter, 2);  // the first clear, settled before the step notices
  GameController::Instance()->StartGameOverMode(true, false);
  ASSERT_TRUE(player.WaitForStep("1_9"));
  EXPECT_EQ(GuidePlayer::SavedGuide(), 2);
  player.Follow();
  EXPECT_TRUE(player.WaitForStep("2_1"));
}

bool AnyMonsterAlive() {
  for (const auto& handle : GameController::Instance()->monsterPoolList)
    if (const Monster* m = handle.Get(); m && !m->IsDead()) return true;
  return false;
}

// The skill drag aims at a monster and the enemy tap taps one: before the
// first monster comes neither shows, and each shows once one is alive.
TEST(GuidePlayThrough, TheStepsThatPointAtAMonsterWaitForALiveOne) {
  struct Case {
    std::int32_t step;
    bool transformed;  // the enemy tap also waits for the hero's new form
  };
  for (const Case& c : {Case{5, false}, Case{8, true}}) {
    SCOPED_TRACE(c.step);
    GuidePlayer player("guide-monster");
    ASSERT_TRUE(player.WaitForStep("1_1"));
    player.Follow();
    ASSERT_TRUE(player.WaitForStep("1_2"));
    GameController& battle = *GameController::Instance();
    // The battle holds still before its first monster comes.
    battle.Pause(PauseOwner::Script);
    ASSERT_FALSE(AnyMonsterAlive());
    GuideController& guide = *GuidePlayer::Controller();
    while (guide.StepId() < c.step) guide.NextStep();
    if (c.transformed) GameController::OnHeroTransformUnit.Invoke();
    player.app.Frames(120);
    EXPECT_EQ(GuidePlayer::Showing(), "") << "no monster to point at yet";
    battle.Resume(PauseOwner::Script);
    ASSERT_TRUE(player.WaitForStep(TableKey(1, c.step)));
    EXPECT_TRUE(AnyMonsterAlive());
    EXPECT_TRUE(battle.IsPausedBy(PauseOwner::Guide));
    if (!c.transformed) {
      EXPECT_TRUE(GuidePlayer::Overlay()->DragDestination()) << "aimed at the monster";
    }
  }
}

// The wave call's step lights the countdown and its strip, shows the double
// tap on the field, and passes only once the next wave is called.
TEST(GuidePlayThrough, TheWaveStepLightsItsStripAndPassesOnlyWhenADoubleTapCallsTheWave) {
  GuidePlayer player("guide-wave-call");
  ASSERT_TRUE(player.WaitForStep("1_1"));
  player.Follow();
  ASSERT_TRUE(player.WaitForStep("1_2"));
  GuideController& guide = *GuidePlayer::Controller();
  while (guide.StepId() < 4) guide.NextStep();
  ASSERT_TRUE(player.WaitForStep("1_4", 60 * 60));
  GameController& battle = *GameController::Instance();
  const std::int32_t wave = battle.wave;
  GuideView& view = *GuidePlayer::Overlay();
  ASSERT_TRUE(view.WantsDoubleTap());
  const engine::GameObject* hint = player.app.World().Find("DoubleClickObj");
  ASSERT_NE(hint, nullptr);
  const engine::Rect lit = static_cast<const engine::RectTransform&>(view.nextBtn.Get()->GetTransform()).WorldRect();
  const engine::Rect strip = static_cast<const engine::RectTransform&>(hint->GetTransform()).WorldRect();
  EXPECT_TRUE(lit.Contains({strip.x, strip.y}) && lit.Contains({strip.XMax(), strip.YMax()}))
      << "the strip lies in the lit hole";
  EXPECT_FALSE(lit.Contains(view.FingerPoint())) << "the hand shows the tap on the field";

  player.TapAt(view.FingerPoint());
  player.app.Frames(30);
  EXPECT_EQ(GuidePlayer::Showing(), "1_4") << "one tap does not pass it";
  EXPECT_EQ(battle.wave, wave);
  player.TapAt(view.FingerPoint());
  player.TapAt(view.FingerPoint());
  player.app.Frames(2);
  EXPECT_NE(GuidePlayer::Showing(), "1_4") << "the double tap passes it";
  EXPECT_TRUE(battle.wave != wave || battle.waveIntervalTime < 0.f) << "and calls the next wave";
}

// After the draw's result and after the skill upgrade the next step's view
// lies behind views the player would have to close unguided: the guide
// closes them, so the next step comes without another tap.
TEST(GuidePlayThrough, TheViewsBetweenTwoStepsCloseForThePlayer) {
  struct Case {
    std::int32_t guide;
    const char* from;
    const char* to;
  };
  for (const Case& c : {Case{2, "2_3", "2_4"}, Case{3, "3_6", "3_7"}}) {
    SCOPED_TRACE(c.from);
    GuidePlayer player("guide-closes", [&](nlohmann::json& save) {
      save["guide_id"] = c.guide;
      if (c.guide == 3) save["skills"].push_back({{"skill_id", 1020}, {"skill_level", 1}, {"piece_count", 0}});
    });
    player.PlayUntilSaved(c.guide, 60 * 120, c.from);
    ASSERT_EQ(GuidePlayer::Showing(), c.from);
    player.Follow();
    EXPECT_TRUE(player.WaitForStep(c.to, 60 * 10)) << "no tap between the steps";
  }
}

// The mine's guide on the default save, whose first mine is dated in the
// far future until stage 3 is won: the first step darkens the screen and
// points at the mine, and the collect step finds gold that the tap pays.
TEST(GuidePlayThrough, TheGoldMineGuidePointsAtTheMineAndItsCollectPays) {
  GuidePlayer player("guide-mine", [](nlohmann::json& save) {
    save["guide_id"] = 4;
    save["chapter"] = 4;
  });
  ASSERT_TRUE(player.WaitForStep("4_1"));
  EXPECT_TRUE(GuidePlayer::Overlay()->Darkens());
  EXPECT_TRUE(GuidePlayer::Overlay()->HandRect().has_value()) << "it points at the mine";
  player.PlayUntilSaved(4, 60 * 60, "4_3");
  ASSERT_EQ(GuidePlayer::Showing(), "4_3");
  const StageCell& mine = *player.Home()->Cells().at(2).Get();
  const std::int32_t waiting = mine.curGoldCount;
  EXPECT_GT(waiting, 0) << "the mine holds gold to collect";
  const std::int32_t gold = PlayerDataClass::GetValueByKey<std::int32_t>(S::gold);
  player.Follow();
  player.app.Frames(static_cast<int>(StageCell::kCoinFlightSeconds * 60) + 20);
  EXPECT_EQ(PlayerDataClass::GetValueByKey<std::int32_t>(S::gold), gold + waiting) << "the tap pays it";
}

TEST(GuidePlayThrough, AStepOnAViewThatPopsUpWaitsHalfARealSecondWhateverTheTimeScale) {
  GuidePlayer player("guide-popup", [](nlohmann::json& save) {
    save["guide_id"] = 3;
    save["heros"][0]["hero_level"] = 2;
    save["skills"].push_back({{"skill_id", 1020}, {"skill_level", 1}, {"piece_count", 0}});
  });
  player.PlayUntilSaved(3, 60 * 60, "3_5");
  ASSERT_EQ(GuidePlayer::Showing(), "3_5");
  player.app.World().GetTime().SetTimeScale(0.f);
  player.Follow();  // opens the skill's upgrade view
  int frames = 2;   // the tap's own two frames
  for (; frames < 240 && GuidePlayer::Showing().empty(); ++frames) player.app.Frames(1);
  EXPECT_EQ(GuidePlayer::Showing(), "3_6");
  EXPECT_GE(frames, 30) << "half a second at 60 frames a second";
  EXPECT_LT(frames, 60);
}

TEST(GuidePlayThrough, TheSkillDragPassesWithinSixtyUnitsOfTheMonsterAndSnapsBackBeyond) {
  GuidePlayer player("guide-reach");
  ASSERT_TRUE(player.WaitForStep("1_1"));
  player.Follow();
  ASSERT_TRUE(player.WaitForStep("1_2"));
  GuideController& guide = *GuidePlayer::Controller();
  while (guide.StepId() < 5) guide.NextStep();
  ASSERT_TRUE(player.WaitForStep("1_5"));
  GuideView& view = *GuidePlayer::Overlay();
  const glm::vec2 from = view.FingerPoint();
  const glm::vec2 monster = *view.DragDestination();
  const Hero& hero = *GameController::Instance()->hero.Get();

  player.DragBetween(from, monster + glm::vec2(61.f, 0.f));
  player.app.Frames(2);
  EXPECT_EQ(GuidePlayer::Showing(), "1_5") << "61 units off: the step stays";
  EXPECT_NE(hero.status, Status::SelectedSkill) << "the button was given up";

  player.DragBetween(from, monster + glm::vec2(59.f, 0.f));
  player.app.Frames(2);
  EXPECT_EQ(guide.StepId(), 6) << "59 units off: the drop runs and the step passes";
}

}  // namespace
}  // namespace riftguard
