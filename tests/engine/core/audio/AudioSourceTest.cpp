/*
 * Checks AudioSource, AudioSystem and NullAudioDevice working together, with time moved by hand.
 * The fixture puts the audio system into the world's services, and RunFrames steps the world and
 * then passes the frame's unscaled time to the audio system, so a clip ends after a known number
 * of frames. Results are read from the source and from the device's voices. The tests after the
 * fixture's own cover a world with no audio service, music fades and clip loading.
 */
#include <filesystem>
#include <fstream>
#include <ostream>

#include <gtest/gtest.h>

#include "engine/core/app/Log.h"
#include "engine/core/audio/AudioSource.h"
#include "engine/core/audio/AudioSystem.h"
#include "engine/core/audio/NullAudioDevice.h"
#include "engine/core/object/World.h"
#include "engine/core/time/Clock.h"
#include "tests/engine/core/audio/AudioTestBytes.h"

namespace engine {
namespace {

// Quarter-second frames keep clip ends exact.
constexpr double kFrame = 0.25;

class AudioSourceTest : public ::testing::Test {
 protected:
  // Runs after the members are built and before a test adds a source, so sources find the service
  // from the start.
  AudioSourceTest() { world.GetServices().Set(&audio); }

  // The frame steps that matter to sound, then the device's real-time step.
  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
      world.BeginFrame();
      world.RunPendingStarts();
      world.RunUpdates();
      world.RunLateUpdates();
      world.ProcessDestroys();
      // Unscaled time keeps sound running at a time scale of 0. This step comes last, so a voice
      // started in this frame's updates is already advanced by it.
      audio.Advance(world.GetTime().UnscaledDeltaTime());
    }
  }

  // The source is added before its clip is set, so it is first enabled with nothing to play. The
  // world owns it, and the reference is valid only while the object lives.
  AudioSource& AddSource(const AudioClipPtr& clip) {
    AudioSource& source = world.CreateGameObject("Speaker").AddComponent<AudioSource>();
    source.SetClip(clip);
    return source;
  }

  // Declared before the world so they outlive its sources.
  NullAudioDevice device;
  AudioSystem audio{device};
  FixedStepClock clock{kFrame};
  World world{clock};
  // 8000 frames at 8000 Hz last 1 s, which is four steps of kFrame.
  AudioClipPtr oneSecond = device.LoadClip("hit", test::Wav(1, 8000, 16, 8000));
};

// The frame count is length / pitch / kFrame: 1 / 2 / 0.25 = 2 frames at pitch 2, and 8 at pitch
// 0.5.
struct PitchCase {
  float pitch;
  int framesPlaying;  // frames during which the clip still sounds
};

std::ostream& operator<<(std::ostream& out, const PitchCase& c) { return out << "pitch " << c.pitch; }

class AudioSourcePitchTest : public AudioSourceTest, public ::testing::WithParamInterface<PitchCase> {};

TEST_P(AudioSourcePitchTest, ClipEndsAfterLengthOverPitch) {
  ASSERT_NE(oneSecond, nullptr);
  EXPECT_FLOAT_EQ(oneSecond->length, 1.f);
  AudioSource& source = AddSource(oneSecond);
  source.SetPitch(GetParam().pitch);
  source.Play();
  EXPECT_TRUE(source.IsPlaying());
  // Stops one frame short of the end, so that the checks on either side of the next frame pin the
  // exact frame in which the clip ends.
  RunFrames(GetParam().framesPlaying - 1);
  EXPECT_TRUE(source.IsPlaying());
  RunFrames(1);
  EXPECT_FALSE(source.IsPlaying());
  // A finished voice must also be gone from the device, not just reported as silent by the source.
  EXPECT_EQ(device.VoiceCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Pitches, AudioSourcePitchTest,
                         ::testing::Values(PitchCase{1.f, 4}, PitchCase{2.f, 2}, PitchCase{0.5f, 8}));

TEST_F(AudioSourceTest, LoopingClipKeepsPlayingUntilStopped) {
  AudioSource& source = AddSource(oneSecond);
  source.SetLoop(true);
  source.Play();
  // Ten frames are 2.5 s, well past the clip's one second.
  RunFrames(10);
  EXPECT_TRUE(source.IsPlaying());
  source.SetLoop(false);  // lets the current pass finish: 2.5 s in, half a second left
  RunFrames(1);
  EXPECT_TRUE(source.IsPlaying());
  RunFrames(1);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, PausedClipHoldsItsPlace) {
  AudioSource& source = AddSource(oneSecond);
  source.Play();
  RunFrames(2);
  source.Pause();
  EXPECT_FALSE(source.IsPlaying());
  // Five seconds pass while paused. A clip that ran on would be over by now, but this one still
  // has the half second left that it had after two frames.
  RunFrames(20);
  source.UnPause();
  EXPECT_TRUE(source.IsPlaying());
  RunFrames(1);
  EXPECT_TRUE(source.IsPlaying());
  RunFrames(1);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, SoundKeepsRealTimeWhileTheBattleIsPaused) {
  AudioSource& source = AddSource(oneSecond);
  source.Play();
  // Scaled time now stands still, yet four unscaled frames of 0.25 s still bring the clip to its
  // end.
  world.GetTime().SetTimeScale(0.f);
  RunFrames(4);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, VolumeAndMuteReachThePlayingVoice) {
  AudioSource& source = AddSource(oneSecond);
  source.SetVolume(0.5f);
  source.Play();
  ASSERT_EQ(device.VoiceCount(), 1u);
  // Relies on a new device numbering its voices from 1.
  const VoiceId voice = 1;
  EXPECT_FLOAT_EQ(device.VoiceVolume(voice), 0.5f);
  source.SetMute(true);
  EXPECT_FLOAT_EQ(device.VoiceVolume(voice), 0.f);
  EXPECT_TRUE(source.IsPlaying());  // muted, not stopped
  // The volume is clamped to 1 and kept while muted. The voice takes it up once the mute is
  // lifted.
  source.SetVolume(2.f);
  EXPECT_FLOAT_EQ(source.Volume(), 1.f);
  source.SetMute(false);
  EXPECT_FLOAT_EQ(device.VoiceVolume(voice), 1.f);
}

TEST_F(AudioSourceTest, OneShotsOverlapAndStopWithTheSource) {
  AudioSource& source = AddSource(oneSecond);
  source.SetVolume(0.8f);
  source.PlayOneShot(oneSecond, 0.5f);
  source.PlayOneShot(oneSecond);
  EXPECT_FALSE(source.IsPlaying());  // only the source's own clip counts
  EXPECT_EQ(device.VoiceCount(), 2u);
  // The one-shot's own scale multiplies the source volume: 0.8 * 0.5 = 0.4.
  EXPECT_FLOAT_EQ(device.VoiceVolume(1), 0.4f);
  source.Play();
  EXPECT_EQ(device.VoiceCount(), 3u);
  // Ends the source's own voice and both one-shots, so none of the three is left.
  source.Stop();
  EXPECT_EQ(device.VoiceCount(), 0u);
}

TEST_F(AudioSourceTest, PlayOnEnableFollowsActivationAndClonesStartSilent) {
  AudioSource& source = AddSource(oneSecond);
  source.SetPlayOnEnable(true);
  source.SetLoop(true);
  GameObject& speaker = source.GetGameObject();
  EXPECT_FALSE(source.IsPlaying());  // the clip came after the enable
  // Switching the object off and on enables the source again, this time with a clip and the flag
  // in place.
  speaker.SetActive(false);
  speaker.SetActive(true);
  EXPECT_TRUE(source.IsPlaying());

  speaker.SetActive(false);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(device.VoiceCount(), 0u);

  GameObject& copy = world.Clone(speaker);  // inactive like its original
  AudioSource& twin = *copy.GetComponent<AudioSource>();
  EXPECT_FALSE(twin.IsPlaying());
  // The clone takes over the clip but no running voice, and it starts to play only when activated.
  EXPECT_EQ(twin.Clip(), oneSecond);
  copy.SetActive(true);
  EXPECT_TRUE(twin.IsPlaying());
  // Just the copy sounds, since the original is still inactive.
  EXPECT_EQ(device.VoiceCount(), 1u);
}

TEST_F(AudioSourceTest, ListenerVolumeScalesTheDevice) {
  audio.SetListenerVolume(0.3f);
  EXPECT_FLOAT_EQ(audio.ListenerVolume(), 0.3f);
  EXPECT_FLOAT_EQ(device.MasterVolume(), 0.3f);
  // A negative volume is clamped to 0.
  audio.SetListenerVolume(-1.f);
  EXPECT_FLOAT_EQ(audio.ListenerVolume(), 0.f);
}

// No audio system is put into the services here, so Play and PlayOneShot must do nothing rather
// than fail.
TEST(AudioSourceWithoutServiceTest, StaysSilent) {
  NullAudioDevice device;
  FixedStepClock clock;
  World world(clock);
  AudioSource& source = world.CreateGameObject("Speaker").AddComponent<AudioSource>();
  source.SetClip(device.LoadClip("hit", test::Wav(1, 8000, 16, 80)));
  source.Play();
  source.PlayOneShot(source.Clip());
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(device.VoiceCount(), 0u);
}

TEST(NullAudioDeviceTest, MusicFadesInAndOut) {
  NullAudioDevice device;
  const AudioClipPtr theme = device.LoadClip("theme", test::OggVorbis(2, 44100, 44100));
  ASSERT_NE(theme, nullptr);
  device.PlayMusic(theme, 0.8f, 1.f);
  EXPECT_TRUE(device.IsMusicPlaying());
  EXPECT_FLOAT_EQ(device.MusicVolume(), 0.f);
  device.Advance(0.5);
  // Halfway through the one-second fade the volume is half of its 0.8 target.
  EXPECT_FLOAT_EQ(device.MusicVolume(), 0.4f);
  device.Advance(5.0);  // music loops: still on after its length
  EXPECT_FLOAT_EQ(device.MusicVolume(), 0.8f);
  device.StopMusic(0.5f);
  device.Advance(0.25);
  EXPECT_TRUE(device.IsMusicPlaying());
  device.Advance(0.25);
  EXPECT_FALSE(device.IsMusicPlaying());
  EXPECT_EQ(device.Music(), nullptr);
}

TEST(NullAudioDeviceTest, UnreadableClipsLoadAsNull) {
  std::vector<std::string> errors;
  // The sink holds a reference to the local errors vector, so it has to be reset before the test
  // ends.
  SetLogSink([&](LogSeverity severity, std::string_view message) {
    if (severity == LogSeverity::Error) errors.emplace_back(message);
  });
  NullAudioDevice device;
  EXPECT_EQ(device.LoadClip("junk", "not a sound"), nullptr);
  EXPECT_EQ(device.LoadClipFile("/nonexistent/riftguard/hit.wav"), nullptr);
  EXPECT_EQ(device.Play(nullptr, 1.f, 1.f, false), kNoVoice);
  SetLogSink(nullptr);
  // Each failed load logs one error, while playing a null clip returns kNoVoice without logging
  // one.
  EXPECT_EQ(errors.size(), 2u);
}

TEST(NullAudioDeviceTest, LoadsClipFileUnderItsPath) {
  const std::filesystem::path path = std::filesystem::temp_directory_path() / "riftguard-audio-test-step.wav";
  {
    // The inner scope closes the stream, so all bytes are on disk before the clip is loaded.
    std::ofstream out(path, std::ios::binary);
    out << test::Wav(2, 16000, 16, 4000);
  }
  NullAudioDevice device;
  const AudioClipPtr clip = device.LoadClipFile(path);
  // Removed before the checks, so a failing assertion leaves no file behind.
  std::filesystem::remove(path);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name, path.generic_string());
  EXPECT_FLOAT_EQ(clip->length, 0.25f);
  EXPECT_EQ(clip->channels, 2);
  EXPECT_EQ(clip->frequency, 16000);
}

}  // namespace
}  // namespace engine
