/*
 * Plays whole battles through a headless app: a test sets the launch data, loads the battle scene,
 * runs frames and touches buttons by name, then checks the controller, the save and the views. The
 * launch data must be set before LoadSceneAsync, and frames must run before anything of the new
 * scene is looked up. Save, controller and language are reached through statics, so the tests read
 * them there rather than from the scene. Waits for a view are loops with a frame limit, which
 * turns a view that stays away into a failure instead of a hang.
 */
#include <gtest/gtest.h>

#include <string>

#include "combat/GameController.h"
#include "app/BattleGameScene.h"
#include "engine/core/input/PlatformEvent.h"
#include "engine/core/object/World.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/RectTransform.h"
#include "presentation/ModelController.h"
#include "data/save/PlayerDataClass.h"
#include "data/save/S.h"
#include "base/GameManager.h"
#include "views/screens/GameOverView.h"
#include "views/screens/SelectedRogueLikeView.h"
#include "views/screens/SettingView.h"
#include "services/localization/LanguageManager.h"
#include "app/GameScenes.h"
#include "app/ModuleTemplate.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/Taps.h"

namespace riftguard {
namespace {

// The battle scene as the program opens it, played only through touches.
class GameScene : public ::testing::Test {
 protected:
  // Both registrations come before any test loads a scene, since kGameScene and kStartScene are
  // loaded by name. Within riftguard, testing:: means the project's own helpers, so gtest's
  // namespace has to be written ::testing.
  GameScene() : app("assets", "game-scene", testing::HeadlessApp::FixedStart(), /*draw=*/false) {
    RegisterModuleTemplate(app.App().Resources(), ShellSettings{});
    RegisterGameScenes(app.World());
  }
  // ModelController keeps the animation data in a static, which would outlast this test's app. The
  // body runs before the member app is destroyed, so the pointer is cleared while the app still
  // exists.
  ~GameScene() override { ModelController::SetAnimData(nullptr); }

  void Tap(const engine::Button& button) { testing::TapButton(app, button); }
  static engine::Button* ButtonIn(engine::Component& view, const char* name) { return testing::ButtonIn(view, name); }
  static bool Showing(const engine::Component* view) { return testing::Showing(view); }

  testing::HeadlessApp app;
};

TEST_F(GameScene, AStagePlayedByTouchEndsOnTheResultAndContinueGoesToStart) {
  // The first value is the stage and the second the hero's level, so this is stage 1 with a hero
  // of level 20. Other tests pass nullopt for the level.
  SetBattleLaunch({1, 20, false, {}, 0});
  app.World().LoadSceneAsync(kGameScene);
  int choices = 0;
  GameOverView* result = nullptr;
  // 60 * 600 is 36000 frames, ten minutes at 60 frames a second. Showing must accept null, because
  // result stays null until the view is first found.
  for (int frame = 0; frame < 60 * 600 && !Showing(result); ++frame) {
    app.Frames(1);
    auto* choice = app.World().FindObjectOfType<SelectedRogueLikeView>();
    if (Showing(choice)) {
      // Counted once for each choice only because the block below closes the view before the loop
      // looks again.
      ++choices;
      EXPECT_EQ(app.World().GetTime().TimeScale(), 0.f) << "the battle waits while the player chooses";
      engine::Button* next = ButtonIn(*choice, "ContinueButton");
      ASSERT_NE(next, nullptr);
      Tap(*next);
      app.Frames(30);  // the view slides away
      EXPECT_FALSE(Showing(choice));
    }
    result = app.World().FindObjectOfType<GameOverView>();
  }
  ASSERT_TRUE(Showing(result)) << "no result after ten minutes of battle";
  GameController* controller = GameController::Instance();
  ASSERT_NE(controller, nullptr);
  EXPECT_TRUE(controller->isVictory);
  // The first wave follows no change, so a battle of 5 waves would offer 4 choices.
  EXPECT_EQ(choices, controller->maxWave - 1) << "one choice at every change of wave";
  EXPECT_GT(controller->goldPaid, 0);
  // Equality, not growth: the save starts without gold, so all it holds now was paid by this
  // battle.
  EXPECT_EQ(PlayerDataClass::GetValueByKey<std::int32_t>(S::gold), controller->goldPaid);

  engine::Button* next = ButtonIn(*result, "ContinueBtn");
  ASSERT_NE(next, nullptr);
  Tap(*next);
  app.Frames(10);
  EXPECT_EQ(app.World().ActiveScene().Name(), kStartScene);
}

// A trial (stage 3 at hero level 6) plays on figures of its own; back home,
// the home screen shows the save again, which is written as before.
TEST_F(GameScene, AfterATrialTheHomeScreenShowsTheSave) {
  SetBattleLaunch({3, 6, false, {}, 0});
  app.World().LoadSceneAsync(kGameScene);
  app.Frames(60);
  GameController* controller = GameController::Instance();
  ASSERT_NE(controller, nullptr);
  // Reads the record anew at each call, because the same question is asked during the trial and
  // again back home.
  const auto heroLevel = [] { return PlayerDataClass::GetOneHerosData(1)->hero_level; };
  ASSERT_EQ(heroLevel(), 6);
  // Ends the battle at once, so the test need not play the trial through. The result view still
  // takes some frames to appear, hence the loop below.
  controller->StartGameOverMode(false, true);
  GameOverView* result = nullptr;
  for (int frame = 0; frame < 600 && !Showing(result); ++frame) {
    app.Frames(1);
    result = app.World().FindObjectOfType<GameOverView>();
  }
  ASSERT_TRUE(Showing(result));
  app.Frames(60);
  Tap(*ButtonIn(*result, "ContinueBtn"));
  app.Frames(30);
  ASSERT_EQ(app.World().ActiveScene().Name(), kStartScene);
  // Level 6 and stage 3 belonged to the trial alone. Home again, hero, chapter and selected level
  // all read 1, as in the save.
  EXPECT_EQ(heroLevel(), 1);
  EXPECT_EQ(PlayerDataClass::GetValueByKey<std::int32_t>(S::chapter), 1);
  EXPECT_EQ(GameManager::Instance->curSelectedLevel, 1);
  EXPECT_TRUE(PlayerDataClass::Singleton().settings.isSaveData) << "later play is kept again";
}

// x2 chosen in one battle is where the next battle starts, while the game runs.
TEST_F(GameScene, TheDoubleSpeedCarriesOverToTheNextBattle) {
  // Returns the controller that is current after the load. Callers take this new pointer each time
  // instead of keeping the one from the battle before.
  const auto battle = [&](std::int32_t stage) {
    SetBattleLaunch({stage, std::nullopt, false, {}, 0});
    app.World().LoadSceneAsync(kGameScene);
    app.Frames(60);
    return GameController::Instance();
  };
  GameController* first = battle(2);
  ASSERT_NE(first, nullptr);
  PlayerDataClass::SetValueByKey(S::chapter, 5);  // the switch shows from stage 4 on
  first = battle(4);
  ASSERT_TRUE(first->hud.timeSpeedBtnShown);
  // Checked before the touch, so that the 2 below can only come from the button.
  EXPECT_EQ(app.World().GetTime().TimeScale(), 1.f);
  engine::GameObject* speed = app.World().Find("TimeSpeedBtn");
  ASSERT_NE(speed, nullptr);
  Tap(*speed->GetComponent<engine::Button>());
  EXPECT_EQ(app.World().GetTime().TimeScale(), 2.f);

  GameController* next = battle(4);
  ASSERT_NE(next, nullptr);
  // Nothing was touched in this battle: the speed comes from the one before, and the button has to
  // show the matching face.
  EXPECT_EQ(app.World().GetTime().TimeScale(), 2.f);
  EXPECT_TRUE(next->hud.twoSpeedShown);
  EXPECT_FALSE(next->hud.oneSpeedShown);
}

// Every label the battle shows follows a language chosen in the battle's
// settings by touch: the wave counter, the stage, the hero, the skills.
TEST_F(GameScene, ALanguageChosenInTheBattlesSettingsChangesEveryBattleText) {
  SetBattleLaunch({1, std::nullopt, false, {}, 0});
  app.World().LoadSceneAsync(kGameScene);
  app.Frames(90);
  ASSERT_EQ(LanguageManager::Instance->languageType, LanguageType::CN);
  engine::GameObject* door = app.World().Find("SettingButton");
  ASSERT_NE(door, nullptr);
  Tap(*door->GetComponent<engine::Button>());
  app.Frames(30);
  auto* settings = app.World().FindObjectOfType<SettingView>(true);
  ASSERT_TRUE(settings && settings->IsOpen());
  Tap(*settings->languageBtns[1].Get());  // English
  app.Frames(2);
  Tap(*settings->continueBtn.Get());
  app.Frames(60);
  ASSERT_EQ(LanguageManager::Instance->languageType, LanguageType::EN);
  // Looks for the first byte of a three-byte UTF-8 character. For example U+7B80 is stored as E7
  // AE 80, and E7 lies in the range. Continuation bytes run from 80 to BF and can't be mistaken
  // for a lead. Writing i + 2 < size avoids a subtraction that would wrap around on a short text.
  const auto hasHan = [](const std::string& text) {
    for (std::size_t i = 0; i + 2 < text.size(); ++i) {
      const auto lead = static_cast<unsigned char>(text[i]);
      if (lead >= 0xE3 && lead <= 0xE9) return true;  // U+3000 to U+9FFF: kana and Han
    }
    return false;
  };
  // Counts the labels really examined, since the loop would also pass if it found none.
  std::size_t seen = 0;
  for (const engine::Text* label : app.World().FindObjectsOfType<engine::Text>()) {
    if (!label->GetGameObject().ActiveInHierarchy() || label->text.empty()) continue;
    if (label->text == "简体中文" || label->text == "繁體中文" || label->text == "日本語") continue;  // names of languages
    ++seen;
    EXPECT_FALSE(hasHan(label->text)) << label->GetGameObject().Name() << ": " << label->text;
  }
  EXPECT_GT(seen, 10u);
}

// The settings button lies under the views that hold the battle: a finger
// on its place meets the covering view, never the settings.
TEST_F(GameScene, TheSettingsButtonIsCoveredByTheChoiceAndTheResult) {
  SetBattleLaunch({1, 20, false, {}, 0});
  app.World().LoadSceneAsync(kGameScene);
  app.Frames(60);
  GameController* controller = GameController::Instance();
  ASSERT_NE(controller, nullptr);
  engine::GameObject* door = app.World().Find("SettingButton");
  ASSERT_NE(door, nullptr);
  engine::Button& button = *door->GetComponent<engine::Button>();
  auto* settings = app.World().FindObjectOfType<SettingView>(true);
  ASSERT_NE(settings, nullptr);

  // Ending the wave by call brings up the roguelike choice without a fight.
  controller->FinishCurrentWaveAndStartNextWave();
  app.Frames(30);
  auto* choice = app.World().FindObjectOfType<SelectedRogueLikeView>();
  ASSERT_TRUE(Showing(choice));
  Tap(button);
  app.Frames(30);
  EXPECT_FALSE(settings->IsOpen()) << "opened through the roguelike choice";
  // The check above doesn't stop the test, so settings that did open are closed here. Otherwise
  // they would lie over the choice and spoil the second half.
  if (settings->IsOpen()) {
    settings->OnContinueClick();
    app.Frames(30);
  }
  Tap(*ButtonIn(*choice, "ContinueButton"));
  app.Frames(30);
  ASSERT_FALSE(Showing(choice));

  controller->StartGameOverMode(true, false);
  GameOverView* result = nullptr;
  for (int frame = 0; frame < 600 && !Showing(result); ++frame) {
    app.Frames(1);
    result = app.World().FindObjectOfType<GameOverView>();
  }
  ASSERT_TRUE(Showing(result));
  app.Frames(60);
  Tap(button);
  app.Frames(30);
  EXPECT_FALSE(settings->IsOpen()) << "opened over the result: give up after a victory";
  EXPECT_TRUE(Showing(result));
}

}  // namespace
}  // namespace riftguard
