/*
 * Exercises the settings sheet in its two homes, over a running battle and over the main scene,
 * and then opened directly at start. In battle the point is who holds the pause: settings and the
 * wave choice each keep their own hold, and the clock runs only when both are released. In the
 * main scene the sheet's controls must reach the stored preferences and the live audio, vibration,
 * window and language services, and must show their state again on reopening. Scenes and modules
 * are registered before a scene is loaded, and frames are run before its objects are used.
 */
#include <string>
#include <vector>

#include "services/audio/AudioController.h"
#include "engine/core/audio/AudioSystem.h"
#include "services/audio/BGMController.h"
#include "services/audio/VibrateManager.h"
#include "combat/PauseOwner.h"
#include "base/Config.h"
#include "views/kit/ScreenKit.h"
#include "engine/backends/headless/HeadlessPlatform.h"
#include "engine/core/files/PreferenceStore.h"
#include "engine/core/ui/Text.h"
#include "engine/core/ui/Slider.h"
#include "engine/core/ui/Toggle.h"
#include "engine/core/ui/ToggleGroup.h"
#include "services/localization/LanguageManager.h"
#include "views/screens/MainView.h"
#include "views/screens/SelectedRogueLikeView.h"
#include "views/screens/SettingView.h"
#include "views/screens/LocalAdScreen.h"
#include "app/BattleGameScene.h"
#include "app/GameScenes.h"
#include "app/ModuleTemplate.h"
#include "base/SceneLoader.h"
#include "tests/views/screens/BattleScreensFixture.h"
#include "tests/support/Taps.h"

namespace riftguard {
namespace {

// --- In battle ---

class BattleSettings : public testing::BattleScreensTest {
 protected:
  BattleSettings() {
    // Built under the same parent as the battle's other views; the frame after it lets the new
    // components start before a test opens the sheet.
    settings = &BuildSettingView(app.World(), center->GetTransform());
    app.Frames(1);
  }
  // The clock tells whether anything holds the battle; IsPausedBy tells which owner does.
  bool Running() { return app.World().GetTime().TimeScale() > 0.f; }
  void OpenSettings() {
    settings->Open();
    // Half a second lets the opening finish. A failing ASSERT here leaves the helper only, not the
    // test.
    Seconds(0.5f);
    ASSERT_TRUE(testing::Showing(settings));
  }
  void OpenChoice() {
    controller->FinishCurrentWaveAndStartNextWave();
    app.Frames(1);
    ASSERT_TRUE(screens.roguelike->GetGameObject().ActiveSelf());
  }

  // The world owns the view; this is only a reference to it.
  SettingView* settings = nullptr;
};

TEST_F(BattleSettings, OpeningPausesAndShowsContinueAndGiveUpButNoClose) {
  ASSERT_TRUE(Running());
  OpenSettings();
  EXPECT_FALSE(Running());
  EXPECT_TRUE(controller->IsPausedBy(PauseOwner::Settings));
  EXPECT_TRUE(testing::Showing(settings->continueBtn.Get()));
  EXPECT_TRUE(testing::Showing(settings->giveUpBtn.Get()));
  EXPECT_FALSE(testing::Showing(settings->closeBtn.Get()));
  // Invoke runs the button's handler directly, without a touch, so these battle tests do not
  // depend on layout or on what covers the button.
  settings->continueBtn.Get()->Invoke();
  Seconds(0.5f);
  EXPECT_FALSE(testing::Showing(settings));
  EXPECT_TRUE(Running());
}

// Settings hold the battle for themselves only: whichever view closes
// first, the battle runs once both have let go.
TEST_F(BattleSettings, ClosingOverTheRoguelikeChoiceKeepsTheBattleHeldUntilTheChoiceContinues) {
  OpenChoice();
  OpenSettings();
  settings->continueBtn.Get()->Invoke();
  Seconds(0.5f);
  EXPECT_FALSE(testing::Showing(settings));
  EXPECT_FALSE(Running()) << "the choice still holds the battle";
  // The clock alone could not tell a hold kept by the choice from one the settings forgot to
  // release, so both owners are asked.
  EXPECT_TRUE(controller->IsPausedBy(PauseOwner::WaveChoice));
  EXPECT_FALSE(controller->IsPausedBy(PauseOwner::Settings));
  ASSERT_NE(ButtonAt(*screens.roguelike, "Content/BottomBar/ContinueButton"), nullptr);
  // This releases the last hold, which is why the battle runs and the wave moves on to 2 only now.
  Press(ButtonAt(*screens.roguelike, "Content/BottomBar/ContinueButton"));
  Seconds(0.5f);
  EXPECT_TRUE(Running());
  EXPECT_EQ(controller->wave, 2);
}

TEST_F(BattleSettings, TheChoiceClosingUnderOpenSettingsLeavesTheBattleHeldBySettings) {
  OpenChoice();
  OpenSettings();
  // The opposite order to the test above: the choice lets go first, and its closing must not start
  // the clock while the settings still hold it.
  screens.roguelike->Close();
  Seconds(0.5f);
  EXPECT_FALSE(Running()) << "settings are still open";
  settings->continueBtn.Get()->Invoke();
  Seconds(0.5f);
  EXPECT_TRUE(Running());
}

TEST_F(BattleSettings, GiveUpEndsTheBattleAsADefeat) {
  OpenSettings();
  settings->giveUpBtn.Get()->Invoke();
  Seconds(0.5f);
  EXPECT_TRUE(controller->isGameOver);
  // Giving up closes the settings by another way than Continue, and it too has to release their
  // hold.
  EXPECT_FALSE(controller->IsPausedBy(PauseOwner::Settings));
}

// --- In the main scene ---

class HomeSettings : public ::testing::Test {
 protected:
  HomeSettings() : app("assets", "home-settings", testing::HeadlessApp::FixedStart(), /*draw=*/false) {
    ShellSettings shell;
    shell.isOpenGuide = false;  // a fresh save's tutorial would hold the home screen's doors
    // The module template and the scenes have to be registered before the load below asks for one
    // by name.
    RegisterModuleTemplate(app.App().Resources(), shell);
    RegisterGameScenes(app.World());
    app.World().LoadSceneAsync(kStartScene);
    // Home() is null until the scene has been built, so it is tested before Ready(). After 30
    // frames the wait ends in any case.
    for (int frame = 0; frame < 30 && !(Home() && Home()->Ready()); ++frame) app.Frames(1);
    app.Frames(2);
    settings = app.World().FindObjectOfType<SettingView>(true);
  }
  // Runs while the app member is still alive. The language goes back to CN so that a test that
  // switched it does not hand English or Japanese to the next; the manager can be null if the
  // scene never came up.
  ~HomeSettings() override {
    if (LanguageManager::Instance) LanguageManager::Instance->SwitchLanguage(LanguageType::CN);
  }
  MainView* Home() { return app.World().FindObjectOfType<MainView>(); }
  void OpenThroughTheDoor() {
    engine::Button* door = testing::ButtonIn(*Home(), "SettingButton");
    ASSERT_NE(door, nullptr);
    // Taps through the input path, unlike the direct Invoke of the battle tests, so the button
    // also has to be reachable on screen.
    testing::TapButton(app, *door);
    app.Frames(30);
    ASSERT_TRUE(testing::Showing(settings));
  }
  // Every label on screen.
  std::vector<const engine::Text*> VisibleLabels() {
    std::vector<const engine::Text*> shown;
    for (const engine::Text* text : app.World().FindObjectsOfType<engine::Text>())
      if (text->GetGameObject().ActiveInHierarchy() && !text->text.empty()) shown.push_back(text);
    return shown;
  }
  // Looks for the first byte of a three-byte UTF-8 character. "简" is E7 AE 80, so 0xE7 matches;
  // "é" is C3 A9 and does not. Later bytes of a character lie between 0x80 and 0xBF, so they are
  // never taken for a first one.
  static bool HasHan(const std::string& text) {
    for (std::size_t i = 0; i + 2 < text.size(); ++i) {
      // Where plain char is signed, 0xE7 would be negative and the range test below would never
      // match.
      const auto lead = static_cast<unsigned char>(text[i]);
      if (lead >= 0xE3 && lead <= 0xE9) return true;  // U+3000 to U+9FFF: kana and Han
    }
    return false;
  }

  testing::HeadlessApp app;
  SettingView* settings = nullptr;
};

TEST_F(HomeSettings, TheDoorOpensSettingsWithOnlyTheCloseButton) {
  ASSERT_NE(settings, nullptr);
  OpenThroughTheDoor();
  EXPECT_TRUE(testing::Showing(settings->closeBtn.Get()));
  EXPECT_FALSE(testing::Showing(settings->continueBtn.Get()));
  EXPECT_FALSE(testing::Showing(settings->giveUpBtn.Get()));
  EXPECT_TRUE(settings->vibrateToggle.toggle.Get()->IsOn()) << "no stored choice: vibration is on";
  testing::TapButton(app, *settings->closeBtn.Get());
  app.Frames(30);
  EXPECT_FALSE(testing::Showing(settings));
}

TEST_F(HomeSettings, SwitchesAreKeptInThePreferencesAndComeBackAfterARestart) {
  OpenThroughTheDoor();
  struct Case {
    SettingView::Switch* item;
    const char* key;
  };
  // Pairs each switch with the key it must write, so two keys swapped by mistake would show up.
  const Case cases[] = {{&settings->voiceToggle, "sound_on"}, {&settings->musicToggle, "music_on"},
                        {&settings->vibrateToggle, "vibrate"}};
  engine::PreferenceStore& preferences = app.App().Preferences();
  for (const Case& c : cases) {
    engine::Toggle& toggle = *c.item->toggle.Get();
    ASSERT_TRUE(toggle.IsOn()) << c.key;
    toggle.SetIsOn(false);
    // The default passed is 1, so reading 0 proves that the value was really stored.
    EXPECT_EQ(preferences.GetInt(c.key, 1), 0) << c.key;
    EXPECT_TRUE(c.item->offPicture.Get()->ActiveSelf()) << c.key;
    EXPECT_FALSE(c.item->onPicture.Get()->ActiveSelf()) << c.key;
  }
  // The stored values are not enough: sound, music and vibration must each have obeyed its switch
  // at once.
  EXPECT_FALSE(AudioController::instance->isPlaying);
  EXPECT_EQ(BGMController::instance->state, BGMController::State::Paused);
  EXPECT_FALSE(VibrateManager::Instance->Shock());

  settings->OnCloseClick();
  app.Frames(30);
  settings->Open();
  app.Frames(30);
  for (const Case& c : cases) EXPECT_FALSE(c.item->toggle.Get()->IsOn()) << c.key << " shown as stored";

  // A new start reads the same preferences.
  engine::GameObject& restarted = app.World().CreateGameObject("Restarted");
  // These are new components that never saw the switches move, so their state can only come from
  // the stored preferences.
  const AudioController& sound = restarted.AddComponent<AudioController>();
  const BGMController& music = restarted.AddComponent<BGMController>();
  const VibrateManager& vibration = restarted.AddComponent<VibrateManager>();
  EXPECT_FALSE(sound.isPlaying);
  EXPECT_EQ(music.state, BGMController::State::Paused);
  EXPECT_FALSE(vibration.Shock());
}

TEST_F(HomeSettings, VolumesAreKeptInThePreferences) {
  OpenThroughTheDoor();
  // Three different values, so a slider wired to another one's key would be noticed.
  settings->effectSlider.Get()->SetValue(0.25f);
  settings->musicSlider.Get()->SetValue(0.5f);
  settings->masterSlider.Get()->SetValue(0.75f);
  const engine::PreferenceStore& preferences = app.App().Preferences();
  EXPECT_FLOAT_EQ(preferences.GetFloat("SOUND_FX_VOLUME"), 0.25f);
  EXPECT_FLOAT_EQ(preferences.GetFloat("BG_MUSIC_VOLUME"), 0.5f);
  EXPECT_FLOAT_EQ(preferences.GetFloat("MASTER_VOLUME"), 0.75f);
  EXPECT_FLOAT_EQ(AudioController::Volume(), 0.25f);
  EXPECT_FLOAT_EQ(AudioController::instance->targetVolume, 0.25f);
  EXPECT_FLOAT_EQ(BGMController::instance->targetVolume, 0.5f);
  // The master volume acts on the listener and is not multiplied into the others: the music target
  // above stays 0.5 and does not become 0.375.
  EXPECT_FLOAT_EQ(app.World().Service<engine::AudioSystem>()->ListenerVolume(), 0.75f);
}

TEST_F(HomeSettings, TheFullscreenSwitchActsOnTheWindowAndShowsItsState) {
  OpenThroughTheDoor();
  engine::Toggle& toggle = *settings->fullscreenToggle.toggle.Get();
  EXPECT_FALSE(toggle.IsOn());
  toggle.SetIsOn(true);
  EXPECT_TRUE(app.Platform().IsFullscreen());
  settings->OnCloseClick();
  app.Frames(30);
  // Changed while the sheet is closed, so the switch can be right only if opening reads the window
  // again.
  app.Platform().SetFullscreen(false);  // left fullscreen another way (F11)
  settings->Open();
  app.Frames(30);
  EXPECT_FALSE(settings->fullscreenToggle.toggle.Get()->IsOn()) << "the switch shows the window as it is";
}

// A finger takes a volume's knob by its outer half, which overhangs the
// bar, and drags it to a quarter of the bar.
TEST_F(HomeSettings, DraggingAVolumeKnobMovesTheVolume) {
  OpenThroughTheDoor();
  engine::Slider& slider = *settings->musicSlider.Get();
  // A full volume puts the knob at the right end of the bar, where it overhangs.
  ASSERT_FLOAT_EQ(slider.Value(), 1.f);
  const auto& bar = static_cast<const engine::RectTransform&>(slider.GetTransform());
  const engine::Canvas* canvas = slider.GetGameObject().GetComponentInParent<engine::Canvas>();
  // Rects are in canvas units and touches in screen pixels: at a scale of 2, a canvas x of 100 is
  // touched at 200.
  const float scale = canvas->ScaleFactor(app.Platform().ScreenSize());
  const engine::Rect r = bar.WorldRect();
  const float y = (r.y + r.height / 2.f) * scale;
  const engine::Rect knob = slider.handleRect.Get()->WorldRect();
  // Makes sure that there is an overhang to grab, more than 10 canvas units of it; otherwise the
  // touch below would not test what it is meant to.
  ASSERT_GT(knob.x + knob.width, r.x + r.width + 10.f);
  using engine::PlatformEvent;
  using engine::PlatformEventKind;
  app.Platform().Push(PlatformEvent::TouchEvent(PlatformEventKind::TouchDown, 0,
                                                {(knob.x + knob.width * 0.8f) * scale, (knob.y + knob.height * 0.8f) * scale}));
  app.Frames(1);
  float shownDuring = 1.f;
  for (int step = 1; step <= 10; ++step) {
    // Each step moves 7.5% of the bar to the left: step 5 is at 1 - 0.375 = 0.625 and step 10 at
    // 0.25.
    const float x = r.x + r.width * (1.f - 0.075f * static_cast<float>(step));
    app.Platform().Push(PlatformEvent::TouchEvent(PlatformEventKind::TouchMove, 0, {x * scale, y}));
    app.Frames(1);
    // Sampled in the middle of the drag, to show that the value moves with the finger and not only
    // on release.
    if (step == 5) shownDuring = slider.Value();
  }
  app.Platform().Push(PlatformEvent::TouchEvent(PlatformEventKind::TouchUp, 0, {(r.x + r.width * 0.25f) * scale, y}));
  app.Frames(1);
  EXPECT_NEAR(shownDuring, 0.625f, 0.05f) << "the knob follows the finger";
  EXPECT_NEAR(slider.Value(), 0.25f, 0.05f);
  EXPECT_NEAR(app.App().Preferences().GetFloat("BG_MUSIC_VOLUME"), 0.25f, 0.05f);
}

// F11 or Alt+Enter while the settings are open: the switch follows the window.
TEST_F(HomeSettings, TheFullscreenSwitchFollowsTheWindowWhileOpen) {
  OpenThroughTheDoor();
  app.Platform().SetFullscreen(true);
  // The sheet stays open throughout, so one frame has to be enough for the switch to pick up the
  // window's state.
  app.Frames(1);
  EXPECT_TRUE(settings->fullscreenToggle.toggle.Get()->IsOn());
  EXPECT_TRUE(settings->fullscreenToggle.onPicture.Get()->ActiveSelf());
  app.Platform().SetFullscreen(false);
  app.Frames(1);
  EXPECT_FALSE(settings->fullscreenToggle.toggle.Get()->IsOn());
  // Moving the switch to match the window must not be taken for a player's choice, which would set
  // the window again.
  EXPECT_FALSE(app.Platform().IsFullscreen()) << "following the window does not switch it";
}

TEST_F(HomeSettings, EscapeClosesTheSettings) {
  OpenThroughTheDoor();
  app.Platform().Push(engine::PlatformEvent::KeyEvent(engine::PlatformEventKind::KeyDown, "Escape"));
  // A frame between press and release lets the game see the key go down before it comes up.
  app.Frames(1);
  app.Platform().Push(engine::PlatformEvent::KeyEvent(engine::PlatformEventKind::KeyUp, "Escape"));
  app.Frames(30);
  EXPECT_FALSE(testing::Showing(settings));
  // Escape must close the settings alone and leave the home screen beneath them.
  EXPECT_TRUE(testing::Showing(Home()));
}

// The banner strip along the bottom of a 16:9 screen leaves the sheet whole.
TEST_F(HomeSettings, TheSheetStaysClearOfTheBanner) {
  OpenThroughTheDoor();
  const auto& sheet = static_cast<const engine::RectTransform&>(*settings->GetTransform().Find("Sheet"));
  const auto& canvas = static_cast<const engine::RectTransform&>(*settings->GetTransform().Parent());
  // Here y grows upwards from the bottom edge, so this difference is the gap under the sheet, and
  // it must be at least the banner's height.
  EXPECT_GE(sheet.WorldRect().y - canvas.WorldRect().y, LocalAdScreen::kBannerHeight);
  EXPECT_LE(sheet.WorldRect().y + sheet.WorldRect().height, canvas.WorldRect().y + canvas.WorldRect().height);
}

TEST_F(HomeSettings, ThePrivacyLinkOpensTheConfiguredAddress) {
  OpenThroughTheDoor();
  testing::TapButton(app, *settings->urlBtn.Get());
  // Comparing the whole list also catches a tap that opens the address twice.
  EXPECT_EQ(app.Platform().OpenedUrls(), (std::vector<std::string>{std::string(Config::PrivacyPolicyUrl)}));
}

TEST_F(HomeSettings, ChoosingALanguageChangesEveryVisibleLabelAtOnce) {
  OpenThroughTheDoor();
  engine::Button* door = testing::ButtonIn(*Home(), "SettingButton");
  // The same label is read after both switches, so a change of language has to update existing
  // labels in place.
  const engine::Text* doorLabel = screen::ButtonLabel(*door);
  ASSERT_NE(doorLabel, nullptr);
  // Confirms that the scene starts in CN; without it the later checks could pass with nothing
  // having changed.
  ASSERT_EQ(doorLabel->text, LanguageManager::GetLanguage(404, LanguageType::CN));

  testing::TapButton(app, *settings->languageBtns[1].Get());  // English
  EXPECT_EQ(app.App().Preferences().GetString("language"), "en");
  // Gathered after the switch, so it covers the sheet and whatever of the home screen is still
  // active behind it.
  for (const engine::Text* label : VisibleLabels()) {
    if (label->text == "简体中文" || label->text == "繁體中文" || label->text == "日本語") continue;  // names of languages
    EXPECT_FALSE(HasHan(label->text)) << label->GetGameObject().Name() << ": " << label->text;
    EXPECT_EQ(label->font, "Fonts/English") << label->GetGameObject().Name();
  }
  EXPECT_EQ(doorLabel->text, "Settings");

  testing::TapButton(app, *settings->languageBtns[3].Get());  // Japanese
  EXPECT_EQ(doorLabel->text, LanguageManager::GetLanguage(404, LanguageType::JP));
  EXPECT_EQ(doorLabel->font, "Fonts/Japanese");
  // The sheet's title uses the same text entry as the door, so both must read alike in Japanese.
  const engine::Transform* title = settings->GetTransform().FindDescendant("Title");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->GetGameObject().GetComponent<engine::Text>()->text, LanguageManager::GetLanguage(404, LanguageType::JP));
}

// --- Opened from the command line ---

TEST(SettingsStartView, OpensInEitherScene) {
  struct Case {
    const char* scene;
    bool battle;
  };
  for (const Case c : {Case{kStartScene, false}, Case{kGameScene, true}}) {
    SCOPED_TRACE(c.scene);
    // Each round gets its own app, so the second scene does not inherit the first one's world.
    testing::HeadlessApp app("assets", "settings-start-view", testing::HeadlessApp::FixedStart(), /*draw=*/false);
    RegisterModuleTemplate(app.App().Resources(), {});
    RegisterGameScenes(app.World());
    // Set before the load, so that the scene finds the request when it starts.
    SetStartView(SettingView::kObjectName);
    if (c.battle) SetBattleLaunch({1, std::nullopt, false, {}, 0});
    app.World().LoadSceneAsync(c.scene);
    SettingView* settings = nullptr;
    // The view exists only once the scene has been built, so it is looked up again each frame, for
    // at most 120 frames.
    for (int frame = 0; frame < 120 && !(settings && settings->IsOpen()); ++frame) {
      app.Frames(1);
      settings = app.World().FindObjectOfType<SettingView>(true);
    }
    // Reset ahead of the assertions: a failing ASSERT returns at once, and the request would carry
    // over into later tests.
    SetStartView("");
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->IsOpen());
    // Give up belongs to the battle, so this one check covers both scenes: shown in the game
    // scene, hidden in the start scene.
    EXPECT_EQ(testing::Showing(settings->giveUpBtn.Get()), c.battle);
    if (c.battle) {
      ASSERT_NE(GameController::Instance(), nullptr);
      // Opening at start has to take the same pause as opening by hand during the battle.
      EXPECT_TRUE(GameController::Instance()->IsPausedBy(PauseOwner::Settings));
    }
    testing::EndBattleTables();
  }
}

}  // namespace
}  // namespace riftguard
