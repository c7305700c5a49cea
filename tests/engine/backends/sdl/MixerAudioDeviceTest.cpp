/*
 * Plays generated tones through the mixer device and checks what it reports about clips, voices
 * and music. A clip is loaded first, playing it returns a voice id, and that id is then used to
 * pause, resume, stop or query the voice. Channel 0 is kept for music and the others are shared by
 * voices. Time moves in two ways here: the dummy driver consumes sound in real time, while Advance
 * is given seconds by the test. The last test opens a whole platform with an unusable driver and
 * expects silent playback instead of a failure.
 */
#include <memory>
#include <string>
#include <vector>

#include <SDL2/SDL_timer.h>
#include <gtest/gtest.h>

#include "engine/backends/sdl/MixerAudioDevice.h"
#include "engine/core/audio/NullAudioDevice.h"
#include "engine/core/synth/ClipFromAsset.h"
#include "engine/core/synth/Synthesizer.h"
#include "engine/core/synth/WavEncoder.h"
#include "tests/engine/backends/sdl/OffscreenSdl.h"

namespace engine {
namespace {

// A WAV of one constant level. The length follows from the sample count: 0.5 seconds at 22050 is
// 11025 samples.
std::string Tone(float seconds, int rate = 22050) {
  return EncodeWav(std::vector<float>(static_cast<std::size_t>(seconds * static_cast<float>(rate)), 0.2f), rate);
}

// SDL's dummy driver consumes sound in real time, so nothing is heard and
// no sound card is needed.
class MixerAudioDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::UseOffscreenDrivers();
    std::string error;
    device = MixerAudioDevice::Open(&error);
    // A fatal failure in SetUp keeps GoogleTest from running the test body, so the tests can use
    // the device without checking it again.
    ASSERT_NE(device, nullptr) << error;
  }

  std::unique_ptr<MixerAudioDevice> device;
};

TEST_F(MixerAudioDeviceTest, ClipLengthComesFromTheDecodedSound) {
  const AudioClipPtr clip = device->LoadClip("Audio/Half", Tone(0.5f));
  ASSERT_NE(clip, nullptr);
  EXPECT_NEAR(clip->length, 0.5f, 1e-3f);
  EXPECT_EQ(clip->frequency, 22050);  // as recorded, not as resampled
  EXPECT_EQ(clip->channels, 1);
  EXPECT_EQ(device->LoadClip("Audio/Junk", "not a sound"), nullptr);
  EXPECT_EQ(device->LoadClip("Audio/Empty", ""), nullptr);
}

TEST_F(MixerAudioDeviceTest, GeneratedSamplesPlayThroughTheMixer) {
  const std::vector<float> samples = Synthesize(RecipeForName("Audio/Sound/click"), 22050);
  // This asset carries raw samples and their rate instead of an encoded file, so the length
  // expected below is the sample count divided by 22050.
  const AudioClipAsset asset{"Audio/Sound/click", {}, {}, std::make_shared<const std::vector<float>>(samples), 22050};
  const AudioClipPtr clip = LoadClipAsset(*device, asset);
  ASSERT_NE(clip, nullptr);
  EXPECT_NEAR(clip->length, static_cast<float>(samples.size()) / 22050.f, 1e-3f);
  EXPECT_TRUE(device->IsPlaying(device->PlayOneShot(clip)));
}

TEST_F(MixerAudioDeviceTest, VoicesPauseResumeAndStop) {
  const AudioClipPtr clip = device->LoadClip("Audio/Long", Tone(5.f));
  const VoiceId voice = device->Play(clip, 0.5f, 1.f, false);
  ASSERT_NE(voice, kNoVoice);
  EXPECT_GT(device->ChannelOf(voice), 0) << "channel 0 is the music's";
  EXPECT_TRUE(device->IsPlaying(voice));

  device->Pause(voice);
  // A paused voice counts as paused and not as playing, and a stopped one as neither.
  EXPECT_FALSE(device->IsPlaying(voice));
  EXPECT_TRUE(device->IsPaused(voice));
  device->Resume(voice);
  EXPECT_TRUE(device->IsPlaying(voice));

  device->Stop(voice);
  EXPECT_FALSE(device->IsPlaying(voice));
  EXPECT_FALSE(device->IsPaused(voice));
  // A null clip yields no voice.
  EXPECT_EQ(device->Play(nullptr, 1.f, 1.f, false), kNoVoice);
}

TEST_F(MixerAudioDeviceTest, AVoiceEndsWithItsClip) {
  const AudioClipPtr clip = device->LoadClip("Audio/Blip", Tone(0.02f));
  const VoiceId voice = device->PlayOneShot(clip);
  ASSERT_TRUE(device->IsPlaying(voice));
  // Generous: the dummy driver plays in real time, a blip lasts 20 ms.
  for (int i = 0; i < 200 && device->IsPlaying(voice); ++i) {
    SDL_Delay(10);
    // Both steps are needed: the delay gives the driver real time to consume the sound, and
    // Advance moves the device on by the same 10 ms. The loop gives up after 200 rounds, about two
    // seconds.
    device->Advance(0.01);
  }
  EXPECT_FALSE(device->IsPlaying(voice));
  EXPECT_EQ(device->ChannelOf(voice), -1) << "an ended voice is forgotten";
}

TEST_F(MixerAudioDeviceTest, BusyChannelsMakeRoomFromTheOldestOneShot) {
  const AudioClipPtr clip = device->LoadClip("Audio/Long", Tone(5.f));
  std::vector<VoiceId> voices;
  // Voices have kChannels - 1 channels to share, so this starts five more than fit and the oldest
  // must give way. Each start still has to return a voice.
  for (int i = 0; i < MixerAudioDevice::kChannels + 4; ++i) voices.push_back(device->PlayOneShot(clip));
  for (VoiceId v : voices) EXPECT_NE(v, kNoVoice);
  EXPECT_FALSE(device->IsPlaying(voices.front()));
  EXPECT_TRUE(device->IsPlaying(voices.back()));

  // Loops are never taken away; with every channel looping there is no room.
  device->StopAll();
  // Counting from 1 leaves out the music channel, so these loops fill exactly the channels that
  // voices may use.
  for (int i = 1; i < MixerAudioDevice::kChannels; ++i) EXPECT_NE(device->Play(clip, 1.f, 1.f, true), kNoVoice);
  EXPECT_EQ(device->PlayOneShot(clip), kNoVoice);
}

TEST_F(MixerAudioDeviceTest, MusicFadesOutThenStops) {
  const AudioClipPtr theme = device->LoadClip("Audio/Music/theme", Tone(2.f));
  device->PlayMusic(theme, 0.8f, 1.f);
  EXPECT_TRUE(device->IsMusicPlaying());
  device->Advance(1.5);  // faded in
  device->StopMusic(0.5f);
  // Half way through the 0.5 second fade the music still counts as playing. The next step brings
  // the total to 0.55, just past the end.
  device->Advance(0.25);
  EXPECT_TRUE(device->IsMusicPlaying());
  device->Advance(0.3);
  EXPECT_FALSE(device->IsMusicPlaying());
}

TEST_F(MixerAudioDeviceTest, ClipsMayOutliveTheDevice) {
  const AudioClipPtr clip = device->LoadClip("Audio/Half", Tone(0.5f));
  device->PlayOneShot(clip);
  // The device goes away while the clip is still sounding, and the clip itself is released only
  // when the test returns.
  device.reset();
  EXPECT_NEAR(clip->length, 0.5f, 1e-3f);  // and dropping it later frees nothing twice
}

TEST(SdlPlatformAudioTest, WithoutASoundDeviceTheGameRunsSilently) {
  testing::UseOffscreenDrivers();
  // Has to follow UseOffscreenDrivers, which would otherwise put the working dummy driver back.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  std::string error;
  std::unique_ptr<SdlPlatform> platform = SdlPlatform::Open({}, &error);
  // Restored before the assertion, which may leave the test early, so later tests in this process
  // do not inherit the bad driver name.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_NE(platform, nullptr) << error;
  EXPECT_FALSE(platform->PlaysSound());
  const AudioClipPtr clip = platform->AudioDevice().LoadClip("Audio/Half", Tone(0.5f));
  // Even without sound, clips load with their true length and voices report that they play, so
  // game code needs no special path.
  ASSERT_NE(clip, nullptr);
  EXPECT_FLOAT_EQ(clip->length, 0.5f);
  EXPECT_TRUE(platform->AudioDevice().IsPlaying(platform->AudioDevice().PlayOneShot(clip)));
}

}  // namespace
}  // namespace engine
