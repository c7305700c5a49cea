/*
 * Plays the end of a battle through to the result screen or the revive offer and checks gold,
 * panels, animations, clock and scene afterwards. A test first writes the saved values it depends
 * on, then ends the battle through the controller or by draining the array, runs frames until the
 * outcome is on screen, and only then reads or presses anything. Saved data, controller and world
 * clock are shared by the whole path, so starting gold and chapter have to be in place before the
 * battle ends.
 */
#include <fstream>
#include <string>

#include "services/analytics/UserEvents.h"

#include "app/AutoPlayer.h"
#include "combat/TeleportationArray.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "data/save/S.h"
#include "views/screens/CoinShower.h"
#include "views/screens/GameOverView.h"
#include "views/screens/GoldListener.h"
#include "views/screens/ReliveOfferView.h"
#include "app/GameScenes.h"
#include "base/SceneLoader.h"
#include "tests/views/screens/BattleScreensFixture.h"
#include "ui/widget/SkeletonGraphic.h"

namespace riftguard {
namespace {

class ResultViews : public testing::BattleScreensTest {
 protected:
  GameOverView& Result() { return *screens.result; }
  ReliveOfferView& Relive() { return *screens.relive; }
  static bool Shown(const engine::Component& c) { return c.GetGameObject().ActiveInHierarchy(); }
  // An empty handle counts as not shown, so a negative check also passes when the object was never
  // bound or has been destroyed.
  static bool Shown(const engine::Handle<engine::GameObject>& o) { return o.Get() && o->ActiveInHierarchy(); }
  // The placeholder matches no number, so a missing label fails the comparison instead of
  // dereferencing null.
  std::string Label(const engine::Handle<engine::Text>& text) { return text.Get() ? text->text : "<none>"; }
  std::int32_t Gold() { return PlayerDataClass::GetValueByKey<std::int32_t>(S::gold); }
  // The hero's win or lose clip plays before the result view opens.
  void WaitForResult() {
    // The limit of 600 frames turns a result that never opens into a failed assertion instead of a
    // hang. A failing ASSERT leaves only this helper; the calling test goes on.
    for (int frame = 0; frame < 600 && !controller->resultShown; ++frame) app.Frames(1);
    ASSERT_TRUE(controller->resultShown);
    app.Frames(1);
  }
  // Row 1 is the base for both victory cases, even the one whose saved chapter is 3.
  std::int32_t StageGold() { return TableDataClassCode::StageDataTable().At(1).GoldBonus; }
};

TEST_F(ResultViews, ADefeatShowsTheLosePanelWithoutTheVideoAndPaysNothing) {
  PlayerDataClass::SetValueByKey(S::gold, 77);
  const auto chapter = PlayerDataClass::GetValueByKey<std::int32_t>(S::chapter);
  // The first argument is the outcome: false leads to the lose panel, true in the victory tests to
  // the win panel.
  controller->StartGameOverMode(false, true);
  WaitForResult();
  EXPECT_TRUE(Shown(Result()));
  EXPECT_TRUE(Shown(Result().losePanel));
  EXPECT_FALSE(Shown(Result().winPanel));
  EXPECT_FALSE(Shown(*Result().adBtn.Get()));
  EXPECT_EQ(Result()._lostAnimation->CurrentAnimation(), "loseloop");
  EXPECT_TRUE(Result()._lostAnimation->Loops());
  EXPECT_EQ(Gold(), 77);
  EXPECT_EQ(PlayerDataClass::GetValueByKey<std::int32_t>(S::chapter), chapter);
}

struct VictoryCase {
  const char* name;
  std::int32_t chapter;  // above stage 1: a replay, paid a fifth
  // Stored as the starting today_firstwin_count; false leaves the day's first win open, which
  // doubles the payout.
  bool wonToday;
};

class VictoryResult : public ResultViews, public ::testing::WithParamInterface<VictoryCase> {};

TEST_P(VictoryResult, ShowsWhatTheBattlePaidAndTheVideoDoublesItOnce) {
  const VictoryCase& c = GetParam();
  PlayerDataClass::SetValueByKey(S::chapter, c.chapter);
  PlayerDataClass::SetValueByKey(S::today_firstwin_count, c.wonToday);
  PlayerDataClass::SetValueByKey(S::gold, 10);
  controller->StartGameOverMode(true, false);
  WaitForResult();
  // Integer division drops the fraction: a bonus of 99 would give a replay 99 * 20 / 100 = 19.
  const std::int32_t gold = c.chapter > 1 ? StageGold() * 20 / 100 : StageGold();
  const bool firstWin = !c.wonToday;
  EXPECT_TRUE(Shown(Result().winPanel));
  EXPECT_FALSE(Shown(Result().losePanel));
  // With a stage bonus of 100, the first clear has gold 100 and paid 200, so the purse goes from
  // 10 to 210. The replay has gold 20 and paid 20, so it goes from 10 to 30.
  const std::int32_t paid = (firstWin ? 2 : 1) * gold;
  EXPECT_EQ(Label(Result().goldCntText), std::to_string(paid)) << "the big figure is the whole payout";
  EXPECT_EQ(Label(Result().doubleGoldCntText), "+" + std::to_string(gold));
  EXPECT_EQ(Shown(Result().doubleTipObj), firstWin);
  EXPECT_EQ(Gold(), 10 + (firstWin ? 2 : 1) * gold) << "paid once, by the battle";
  std::ifstream analytics(app.DataDir() / UserEvents::kFileName);
  std::string line;
  // Only the first line is read. If the file is absent or empty, the string stays empty, which is
  // what the replay expects.
  std::getline(analytics, line);
  if (c.chapter == 1)
    EXPECT_NE(line.find("\"UpdateUser\",\"properties\":{\"CurrentStage\":2}"), std::string::npos) << line;
  else
    EXPECT_EQ(line, "") << "a replay raises no stage";
  EXPECT_EQ(Result()._winAnimation->CurrentAnimation(), "winappear");
  Seconds(1.f);
  EXPECT_EQ(Result()._winAnimation->CurrentAnimation(), "winloop");

  // Reads the position afresh at each call, because the button moves when the video button hides.
  const auto continueX = [&] {
    return static_cast<engine::RectTransform&>(Result().continueBtn->GetTransform()).AnchoredPosition().x;
  };
  EXPECT_GT(continueX(), 0.f) << "beside the video";

  Press(Result().adBtn.Get());
  // The second press comes before the video has played and must not earn a second reward. With a
  // bonus of 100 the purse ends at 410 after the first clear; two rewards would make it 610.
  Press(Result().adBtn.Get());
  testing::WatchVideo(app);
  EXPECT_FALSE(Shown(*Result().adBtn.Get()));
  EXPECT_EQ(continueX(), 0.f) << "alone in the middle once the video hides";
  EXPECT_EQ(Label(Result().goldCntText), std::to_string(2 * paid));
  EXPECT_EQ(Label(Result().doubleGoldCntText), "+" + std::to_string(firstWin ? 2 * gold : gold));
  EXPECT_EQ(Gold(), 10 + (firstWin ? 4 : 2) * gold);
}

// The case name becomes part of the test's name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Payouts, VictoryResult,
                         ::testing::Values(VictoryCase{"FirstClearFirstWinOfTheDay", 1, false},
                                           VictoryCase{"ReplayAfterTodaysFirstWin", 3, true}),
                         [](const ::testing::TestParamInfo<VictoryCase>& caseInfo) { return std::string(caseInfo.param.name); });

// The purse counts the payout in as the coins land; the gold itself was paid once, by the battle.
TEST_F(ResultViews, TheVictoryCoinsCountThePurseUpWithoutPayingAgain) {
  PlayerDataClass::SetValueByKey(S::gold, 1000);
  controller->StartGameOverMode(true, false);
  WaitForResult();
  // Measured from the purse, not computed, so the test holds for whatever stage bonus and
  // first-win state apply. A payout of zero would leave no value between start and end for the
  // counting check.
  const std::int32_t paid = Gold() - 1000;
  ASSERT_GT(paid, 0);
  const auto shown = [&] { return std::stoi(Result().goldCounter->GetTransform().GetGameObject()
                                                .GetComponent<engine::Text>()->text); };
  EXPECT_EQ(shown(), 1000) << "nothing has landed yet";
  EXPECT_TRUE(Result().coinShower->Flying());
  Seconds(1.3f);  // the first coins are in, the last still flying
  EXPECT_GT(shown(), 1000);
  EXPECT_LT(shown(), 1000 + paid) << "counting up";
  Seconds(1.f);
  EXPECT_FALSE(Result().coinShower->Flying());
  EXPECT_EQ(shown(), 1000 + paid);
  EXPECT_EQ(Gold(), 1000 + paid);
}

TEST_F(ResultViews, ADoublingRewardAfterTheViewHasGoneIsDropped) {
  controller->StartGameOverMode(true, false);
  WaitForResult();
  // Takes the place of the pending reward handler. Closing the view has to clear it without
  // calling it: a call fails inside the lambda, a handler left behind fails the last check.
  GameManager::OnGameVictoryEvent = [] { FAIL() << "paid after the view closed"; };
  Result().PresentViewImmediatly(false);
  Seconds(0.2f);
  EXPECT_FALSE(GameManager::OnGameVictoryEvent);
}

TEST_F(ResultViews, ContinueLoadsTheMainSceneAtNormalSpeed) {
  // The marker proves that the scene's builder ran, not merely that the active scene's name
  // changed.
  app.World().RegisterScene(kStartScene, [](engine::World& world) { world.CreateGameObject("StartMarker"); });
  engine::GameObject& shell = app.World().CreateGameObject("Shell");
  shell.AddComponent<SceneLoader>();
  // The loader sits on an object that survives the load, so replacing the battle scene does not
  // destroy it halfway.
  app.World().KeepAcrossLoads(shell);
  controller->StartGameOverMode(false, true);
  WaitForResult();
  // The result holds the clock at zero, so Continue has to set it back to 1 or the next scene
  // would start frozen.
  EXPECT_EQ(app.World().GetTime().TimeScale(), 0.f);
  Press(Result().continueBtn.Get());
  app.Frames(3);
  EXPECT_EQ(app.World().ActiveScene().Name(), kStartScene);
  EXPECT_NE(app.World().Find("StartMarker"), nullptr);
  EXPECT_EQ(app.World().GetTime().TimeScale(), 1.f);
}

TEST_F(ResultViews, TheAutomaticPlayerReadsTheResultThenPressesContinue) {
  app.World().RegisterScene(kStartScene, [](engine::World& world) { world.CreateGameObject("StartMarker"); });
  engine::GameObject& shell = app.World().CreateGameObject("Shell");
  shell.AddComponent<SceneLoader>();
  app.World().KeepAcrossLoads(shell);
  // Nothing in this test presses a button; this component has to do it, after more than one second
  // and within four.
  controller->GetGameObject().AddComponent<AutoPlayer>();
  controller->StartGameOverMode(false, true);
  WaitForResult();
  Seconds(1.f);
  EXPECT_NE(app.World().ActiveScene().Name(), kStartScene) << "the result is read first";
  Seconds(3.f);
  EXPECT_EQ(app.World().ActiveScene().Name(), kStartScene);
}

struct ReliveCase {
  const char* name;
  bool watch;
  bool shellPrompt;  // the shell's ad prompt asks; without it the battle's own offer does
};

class ReliveOffer : public ResultViews, public ::testing::WithParamInterface<ReliveCase> {};

TEST_P(ReliveOffer, TheVideoRevivesTheArrayAndGivingUpSettlesTheDefeat) {
  const ReliveCase& c = GetParam();
  // Removed before the array falls, so that the battle finds no prompt and has to make its own
  // offer.
  if (!c.shellPrompt) app.World().DestroyImmediate(prompt->GetGameObject());
  TeleportationArray& array = *app.World().FindObjectOfType<TeleportationArray>();
  // Damage equal to the full hit points uses the array up in one blow, which brings on the offer.
  array.Damage(array.MaxHp());
  app.Frames(1);
  engine::Component* offer = c.shellPrompt ? static_cast<engine::Component*>(prompt) : &Relive();
  ASSERT_TRUE(Shown(*offer));
  EXPECT_FALSE(Shown(Relive()) && c.shellPrompt) << "one offer at a time";
  if (c.shellPrompt) {
    EXPECT_EQ(prompt->Space(), "ReliveBase");
  }
  EXPECT_EQ(app.World().GetTime().TimeScale(), 0.f);
  // Both dialogs name the watch button alike, but declining is CloseButton in the prompt and
  // GiveUpButton in the battle's offer.
  const char* button = c.watch ? "Dialog/WatchButton" : c.shellPrompt ? "Dialog/CloseButton" : "Dialog/GiveUpButton";
  Press(ButtonAt(*offer, button));
  if (c.watch) {
    EXPECT_EQ(app.World().GetTime().TimeScale(), 0.f) << "still paused while the video plays";
    testing::WatchVideo(app);
  }
  if (!c.shellPrompt) {
    // Checked before the half second below, so the offer must stop waiting on the answer itself
    // and not on the end of its closing.
    EXPECT_FALSE(Relive().IsWaiting());
  }
  Seconds(0.5f);
  EXPECT_FALSE(Shown(*offer));
  if (c.watch) {
    EXPECT_FALSE(controller->isGameOver);
    // The revived array gets a quarter of its hit points: 100 of a maximum of 400.
    EXPECT_FLOAT_EQ(array.Hp(), array.MaxHp() * 0.25f);
    EXPECT_EQ(app.World().GetTime().TimeScale(), 1.f);
  } else {
    WaitForResult();
    EXPECT_TRUE(Shown(Result().losePanel));
    EXPECT_EQ(center->currentView.Get(), &Result()) << "the dialog is not left behind the result";
  }
}

// The four cases are every pairing of watching or declining with the prompt or the battle's own
// offer.
INSTANTIATE_TEST_SUITE_P(Answers, ReliveOffer,
                         ::testing::Values(ReliveCase{"WatchInThePrompt", true, true},
                                           ReliveCase{"CloseThePrompt", false, true},
                                           ReliveCase{"WatchInTheBattlesOffer", true, false},
                                           ReliveCase{"GiveUpInTheBattlesOffer", false, false}),
                         [](const ::testing::TestParamInfo<ReliveCase>& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
}  // namespace riftguard
