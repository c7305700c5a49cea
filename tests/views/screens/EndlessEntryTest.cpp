/*
 * Opens the home screen in a headless app and checks when the endless mode's door is locked, what
 * its detail line says and what a tap on it does. EndlessDoor starts from the packaged save or
 * from save text given to its constructor, which has to be on disk before the start scene loads.
 * Tests then change stored values and have the screen read them again. OlderSave reuses the same
 * start with the rift's members cut out of the save.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/GameScenes.h"
#include "app/ModuleTemplate.h"
#include "base/Config.h"
#include "base/GameManager.h"
#include "base/SceneLoader.h"
#include "base/Util.h"
#include "combat/GameController.h"
#include "data/save/PlayerDataClass.h"
#include "data/save/S.h"
#include "engine/core/object/World.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Text.h"
#include "services/localization/LanguageManager.h"
#include "views/kit/ScreenTexts.h"
#include "views/screens/EndlessEntry.h"
#include "views/screens/MainView.h"
#include "views/screens/TipsView.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/Taps.h"

namespace riftguard {
namespace {

// The path is relative to the working directory; if the file cannot be opened the result is an
// empty string.
std::string PackagedSave() {
  std::ifstream file("assets/PLAYER_DATA.txt");
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The packaged save as it was before the rift: without its three members.
std::string SaveBeforeTheRift() {
  std::string save = PackagedSave();
  // The cut runs from the comma before the first rift member up to the last brace, which stays:
  // {"a":1,"endless_best_wave":0} becomes {"a":1}. It works only while the rift's members are the
  // last ones in the object.
  const std::size_t from = save.find(",\"endless_best_wave\"");
  if (from != std::string::npos) save.erase(from, save.rfind('}') - from);
  return save;
}

// The home screen as the program opens it, on the packaged new player's save
// or on a save written before the start.
class EndlessDoor : public ::testing::Test {
 protected:
  explicit EndlessDoor(const std::string& save = "")
      : app("assets", "endless-door", testing::HeadlessApp::FixedStart(), /*draw=*/false) {
    // The temporary stream closes at the end of this statement, so the file is complete before
    // anything below loads it.
    if (!save.empty()) std::ofstream(app.DataDir() / "PLAYER_DATA.txt") << save;
    ShellSettings settings;
    // With the guide off, no guide step lies over the home screen to take the taps meant for the
    // door.
    settings.isOpenGuide = false;
    RegisterModuleTemplate(app.App().Resources(), settings);
    RegisterGameScenes(app.World());
    app.World().LoadSceneAsync(kStartScene);
    // The wait ends early once the screen is ready and gives up after 30 frames without failing,
    // so a test that needs a clear message asserts Home() itself.
    for (int frame = 0; frame < 30 && !(Home() && Home()->Ready()); ++frame) app.Frames(1);
    app.Frames(2);
  }

  MainView* Home() { return app.World().FindObjectOfType<MainView>(); }
  EndlessEntry& Door() { return *Home()->endlessEntry.Get(); }
  std::string Detail() { return Door().detailText.Get()->text; }
  static std::string LockedTip() {
    return Util::FormatText(LanguageManager::GetLanguage(text::kEndlessLocked),
                            {std::to_string(Config::EndlessUnlockStage)});
  }
  static std::string BestLine(std::int32_t wave) {
    return Util::FormatText(LanguageManager::GetLanguage(text::kEndlessBest), {std::to_string(wave)});
  }
  // The stored chapter is set first, because InitStage is what brings the home screen in line with
  // it.
  void Reach(std::int32_t chapter) {
    PlayerDataClass::SetValueByKey(S::chapter, chapter);
    Home()->InitStage();
  }

  testing::HeadlessApp app;
};

TEST_F(EndlessDoor, ANewPlayerFindsItLockedAndATapSaysWhy) {
  ASSERT_NE(Home(), nullptr);
  // The second value is the boundary: the chapter is the first stage not cleared, so with an
  // unlock stage of 7, chapter 7 is still locked and chapter 8 opens the door.
  for (std::int32_t chapter : {1, Config::EndlessUnlockStage}) {
    SCOPED_TRACE("chapter " + std::to_string(chapter));
    Reach(chapter);
    EXPECT_FALSE(Door().Open());
    EXPECT_EQ(Detail(), LockedTip());
    testing::TapButton(app, *Door().button.Get());
    EXPECT_EQ(TipsView::LastText(), LockedTip());
    app.Frames(30);
    EXPECT_EQ(GameController::Instance(), nullptr) << "a locked rift starts nothing";
    EXPECT_EQ(app.World().ActiveScene().Name(), kStartScene);
  }
  // Both sides of the comparisons above come from the same text row, so they would agree even if
  // the row lost its placeholder; this proves that the stage number is really in it.
  EXPECT_NE(LockedTip().find(std::to_string(Config::EndlessUnlockStage)), std::string::npos);
}

TEST_F(EndlessDoor, ClearingStageSevenOpensItAndATapStartsARun) {
  Reach(Config::EndlessUnlockStage + 1);
  PlayerDataClass::SetValueByKey(S::endless_best_wave, 23);
  // The best wave was written straight to the save, so the door has to be refreshed before its
  // line can show 23.
  Door().Refresh();
  EXPECT_TRUE(Door().Open());
  EXPECT_EQ(Detail(), BestLine(23));
  testing::TapButton(app, *Door().button.Get());
  for (int frame = 0; frame < 60 && !GameController::Instance(); ++frame) app.Frames(1);
  ASSERT_NE(GameController::Instance(), nullptr);
  EXPECT_TRUE(GameController::Instance()->endless);
  EXPECT_EQ(GameController::Instance()->levels, Config::EndlessArenaStage);
  EXPECT_TRUE(GameManager::Instance->curSelectedEndless);
}

// A save from before the rift: the first campaign's 14 stages played, no
// rift keys at all. "chapter" is the first stage not cleared: 14 while the
// last old stage waits, 15 once it is cleared.
class OlderSave : public EndlessDoor, public ::testing::WithParamInterface<std::int32_t> {
 protected:
  // Static, because it runs before the base class is built. The comma in the pattern ties the
  // match to the exact value 1, and replace throws if the pattern is not found.
  static std::string Save(std::int32_t chapter) {
    std::string save = SaveBeforeTheRift();
    const std::string from = "\"chapter\":1,";
    save.replace(save.find(from), from.size(), "\"chapter\":" + std::to_string(chapter) + ",");
    return save;
  }
  OlderSave() : EndlessDoor(Save(GetParam())) {}
};

TEST_P(OlderSave, LoadsWithItsNextStageAndTheRiftOpenAtWaveZero) {
  // These two checks guard the fixture: a save that still held a rift key, or had lost its closing
  // brace, would not test an older save at all.
  ASSERT_EQ(SaveBeforeTheRift().find("endless"), std::string::npos);
  ASSERT_EQ(SaveBeforeTheRift().back(), '}');
  ASSERT_NE(Home(), nullptr);
  EXPECT_EQ(Home()->CurChapter(), GetParam());
  EXPECT_EQ(Home()->CurSelectedChapter(), GetParam());
  EXPECT_EQ(PlayerDataClass::GetValueByKey<std::int32_t>(S::endless_best_wave), 0);
  EXPECT_TRUE(Door().Open());
  EXPECT_EQ(Detail(), BestLine(0));
}

INSTANTIATE_TEST_SUITE_P(Chapters, OlderSave, ::testing::Values(14, 15));

}  // namespace
}  // namespace riftguard
