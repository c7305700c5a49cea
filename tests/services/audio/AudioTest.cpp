/*
 * Drives the sound effect and music controllers and the vibration component through a headless
 * app, letting simulated time pass and then reading volumes, clip names, voices, load counts and
 * log lines. In the fixture's tests, Start() puts the controllers on the module root, so whatever
 * must be in place at creation is set up before it. Clips load asynchronously, so a test runs some
 * frames between a play request and its checks. asyncLoads counts loads per resource path, which
 * shows whether a clip was fetched again.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "services/audio/AudioController.h"
#include "services/audio/BGMController.h"
#include "services/audio/SoundType.h"
#include "services/audio/VibrateManager.h"
#include "engine/core/files/PreferenceStore.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "tests/services/audio/AudioFixture.h"

namespace riftguard {
namespace {

using testing::AudioFixture;

TEST_F(AudioFixture, TheModuleRootCarriesTheControllersAndStoresDefaultVolumes) {
  // Written before Start(), because the check below expects the controller to have this volume
  // from creation on.
  app.App().Preferences().SetFloat(AudioController::SOUND_FX_VOLUME, 0.4f);
  Start();
  ASSERT_NE(AudioController::instance, nullptr);
  ASSERT_NE(VibrateManager::Instance, nullptr);
  EXPECT_EQ(&AudioController::instance->GetGameObject(), &ModuleRoot::Singleton()->GetGameObject());
  EXPECT_EQ(&BGMController::instance->GetGameObject(), &ModuleRoot::Singleton()->GetGameObject());
  EXPECT_TRUE(Haptics().IsReady());
  // A stored effect volume is kept, clicks included; the missing music volume is stored.
  EXPECT_FLOAT_EQ(AudioController::Volume(), 0.4f);
  EXPECT_FLOAT_EQ(AudioController::instance->clickSoundSource.Get()->Volume(), 0.4f);
  // The fallback of -1 is no real volume, so reading 1 proves that the key was written.
  EXPECT_FLOAT_EQ(app.App().Preferences().GetFloat(BGMController::BG_MUSIC_VOLUME, -1.f), 1.f);
  EXPECT_TRUE(AudioController::instance->isPlaying);
}

TEST_F(AudioFixture, AskingTwiceForTheSameTrackLoadsItOnce) {
  Start();
  BGMController::PlayBGM(BGMType::Battle);
  // No frame has run since the first request, so its load is still pending and must be shared.
  BGMController::PlayBGM(BGMType::Battle);
  Seconds(0.2f);
  EXPECT_EQ(asyncLoads["Audio/Music/music_battle"], 1);
  EXPECT_EQ(MusicClipName(), "Audio/Music/music_battle");
  EXPECT_TRUE(Music().IsPlaying());
  EXPECT_TRUE(Music().Loop());
  // Now the track is already playing; asking again must not load it a second time.
  BGMController::PlayBGM(BGMType::Battle);
  Seconds(0.2f);
  EXPECT_EQ(asyncLoads["Audio/Music/music_battle"], 1);
}

TEST_F(AudioFixture, ATrackReplacedBeforeItLoadedIsIgnored) {
  Start();
  BGMController::PlayBGM("calm");
  // Replaces "calm" while that is still loading. Its late arrival must neither become the clip nor
  // stay behind in switchClip.
  BGMController::PlayBGM("storm");
  Seconds(3.f);  // long enough for any switch fade
  EXPECT_EQ(MusicClipName(), "Audio/Music/storm");
  EXPECT_TRUE(Music().IsPlaying());
  EXPECT_EQ(BGMController::instance->switchClip, nullptr);
  EXPECT_FLOAT_EQ(BGMController::Volume(), 1.f);
}

TEST_F(AudioFixture, ANewTrackFadesTheOldOutThenItselfIn) {
  Start();
  BGMController::PlayBGM("calm");
  Seconds(0.2f);
  BGMController::PlayBGM("storm");
  // The checks fall about 0.6, 1.4 and 2.4 s after the request: the old track near half volume,
  // the new one still rising, then full volume. The clip is swapped only once the old track has
  // faded.
  Seconds(0.6f);
  EXPECT_EQ(MusicClipName(), "Audio/Music/calm");
  EXPECT_NEAR(BGMController::Volume(), 0.5f, 0.1f);
  Seconds(0.8f);  // the old one has gone, the new one is coming in
  EXPECT_EQ(MusicClipName(), "Audio/Music/storm");
  EXPECT_TRUE(Music().IsPlaying());
  EXPECT_LT(BGMController::Volume(), 0.6f);
  Seconds(1.f);
  EXPECT_FLOAT_EQ(BGMController::Volume(), 1.f);
}

TEST_F(AudioFixture, MusicOffFadesOutAndPausesThenOnFadesBackIn) {
  Start();
  BGMController::PlayBGM("calm");
  Seconds(0.2f);
  ASSERT_TRUE(Music().IsPlaying());

  BGMController::PauseBGM();
  // Switching off is the quicker fade: near half volume after 0.15 s and silent by 0.35 s. The
  // source keeps playing until the fade ends, so it is paused at zero volume and not cut off.
  Seconds(0.15f);
  EXPECT_NEAR(BGMController::Volume(), 0.5f, 0.1f);
  EXPECT_TRUE(Music().IsPlaying());
  Seconds(0.2f);
  EXPECT_FLOAT_EQ(BGMController::Volume(), 0.f);
  EXPECT_FALSE(Music().IsPlaying());

  // Without a track name this turns the music back on. One frame is enough for the source to play,
  // but the volume needs about a second: near half at 0.5 s, full by 1.1 s.
  BGMController::PlayBGM();
  app.Frames(1);
  EXPECT_TRUE(Music().IsPlaying());
  Seconds(0.5f);
  EXPECT_NEAR(BGMController::Volume(), 0.5f, 0.1f);
  Seconds(0.6f);
  EXPECT_FLOAT_EQ(BGMController::Volume(), 1.f);
}

TEST_F(AudioFixture, ATrackArrivingWhileMusicIsOffWaitsSilently) {
  Start();
  BGMController::PauseBGM();
  // The load still completes and sets the clip while music is off; only playback waits for
  // PlayBGM().
  BGMController::PlayBGM("calm");
  Seconds(0.5f);
  EXPECT_EQ(MusicClipName(), "Audio/Music/calm");
  EXPECT_FALSE(Music().IsPlaying());
  BGMController::PlayBGM();
  app.Frames(1);
  EXPECT_TRUE(Music().IsPlaying());
}

TEST_F(AudioFixture, WithSoundOffTheVolumeCannotBeSetAndOnRestoresIt) {
  Start();
  AudioController::PauseSound();
  EXPECT_FLOAT_EQ(AudioController::Volume(), 0.f);
  EXPECT_FLOAT_EQ(AudioController::instance->clickSoundSource.Get()->Volume(), 0.f);
  // Ignored while the sound is off, and not remembered either: PlaySound() brings back the earlier
  // 1, not this 0.5.
  AudioController::SetVolume(0.5f);
  EXPECT_FLOAT_EQ(AudioController::Volume(), 0.f);
  AudioController::PlaySound();
  EXPECT_FLOAT_EQ(AudioController::Volume(), 1.f);
  EXPECT_FLOAT_EQ(AudioController::instance->clickSoundSource.Get()->Volume(), 1.f);
  AudioController::SetVolume(0.5f);
  EXPECT_FLOAT_EQ(AudioController::Volume(), 0.5f);
}

TEST_F(AudioFixture, SoundEffectsPlayOnceAndTheLongFormReportsTheEnd) {
  Start();
  AudioController::PlaySoundFX(SoundType::Click);
  Seconds(0.1f);
  EXPECT_TRUE(logged.empty());
  int finished = 0;
  // The callback must run once, at the end of the sound: the count is still 0 while the jingle
  // rings and 1 after it.
  AudioController::instance->PlaySoundFX(SoundType::LeveUp, [&] { ++finished; });
  Seconds(0.5f);
  EXPECT_EQ(Device().VoiceCount(), 1u);  // the click is over, the jingle rings
  EXPECT_EQ(finished, 0);
  Seconds(2.f);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(Device().VoiceCount(), 0u);
  AudioController::PlaySoundFX(SoundType::Click);
  AudioController::PlaySoundFX(SoundType::Click);
  Seconds(0.1f);
  EXPECT_EQ(asyncLoads["Audio/Sound/click"], 1);  // loaded clips are kept
}

TEST_F(AudioFixture, MissingSoundsAndAMissingControllerAreLogged) {
  // Start() has not run, so there is no music controller yet; the request must end in a log line.
  BGMController::PlayBGM("calm");
  EXPECT_TRUE(Logged("场景中未挂载背景音乐控制器脚本"));
  Start();
  AudioController::PlaySoundFX("nope");
  BGMController::PlayBGM("nothing");
  Seconds(0.2f);
  EXPECT_TRUE(Logged("音效文件未找到：Audio/Sound/nope"));
  EXPECT_TRUE(Logged("未找到背景音乐文件：Audio/Music/nothing"));
  EXPECT_EQ(Device().VoiceCount(), 0u);
}

// `impacts` is the haptic count expected after the first Virate() call.
struct VibrateCase {
  std::optional<int> stored;  // nothing: the key is absent
  int impacts;
};

TEST(VibrateManagerTest, VibratesOnlyWhileTheSwitchIsOn) {
  // An absent key counts as on, just like a stored 1.
  const VibrateCase cases[] = {{std::nullopt, 1}, {1, 1}, {0, 0}};
  for (const VibrateCase& c : cases) {
    // A new app for each case gives an empty preference store and an impact count of zero.
    testing::HeadlessApp app("assets", "vibrate");
    if (c.stored) app.App().Preferences().SetInt(VibrateManager::kVibrateKey, *c.stored);
    auto& vibrate = app.World().CreateGameObject("Module").AddComponent<VibrateManager>();
    vibrate.Virate();
    EXPECT_EQ(dynamic_cast<engine::NullHaptics&>(app.Platform().Haptics()).ImpactCount(), c.impacts)
        << c.stored.value_or(-1);
    // After the flip the total is 1 in every case: 1 + 0 when the switch began on, 0 + 1 when it
    // began off.
    vibrate.SetShock(!vibrate.Shock());
    vibrate.Virate();
    EXPECT_EQ(dynamic_cast<engine::NullHaptics&>(app.Platform().Haptics()).ImpactCount(), 1)
        << "switched " << c.stored.value_or(-1);
  }
}

TEST_F(AudioFixture, ATapOnAButtonClicksAndVibratesATapBesideItDoesNot) {
  Start();
  engine::GameObject& canvas = app.World().CreateGameObjectWith<engine::RectTransform>("UICanvas");
  canvas.AddComponent<engine::Canvas>().referenceResolution = {1280.f, 720.f};
  engine::GameObject& button =
      app.World().CreateGameObjectWith<engine::RectTransform>("Button", &canvas.GetTransform());
  auto& rect = static_cast<engine::RectTransform&>(button.GetTransform());
  // With no size delta the button fills the left half of its canvas, x from 0 to 640 of 1280. The
  // tap at x = 960 misses it and the one at x = 320 hits.
  rect.SetAnchors({0.f, 0.f}, {0.5f, 1.f});
  rect.SetSizeDelta({0.f, 0.f});
  button.AddComponent<engine::Image>();
  button.AddComponent<engine::Button>();
  app.Platform().Script().Tap(10, {960.f, 360.f}).Tap(20, {320.f, 360.f});
  // Fifteen frames cover the first tap, at 10, but not the second, at 20; the next ten frames
  // reach that one.
  app.Frames(15);
  EXPECT_EQ(asyncLoads["Audio/Sound/click"], 0);
  EXPECT_EQ(Haptics().ImpactCount(), 0);
  app.Frames(10);
  EXPECT_EQ(asyncLoads["Audio/Sound/click"], 1);
  EXPECT_EQ(Haptics().ImpactCount(), 1);
}

}  // namespace
}  // namespace riftguard
