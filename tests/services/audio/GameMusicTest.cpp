/*
 * Renders the game's synthesized music and sounds straight to sample buffers and measures them,
 * without playing anything. Peak and Rms supply the loudness figures, and kTracks gives the two
 * looping tracks with their expected lengths. The last test goes through the resource store
 * instead and compares a registered clip with a fresh render.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "services/audio/GameMusic.h"
#include "services/audio/GameSounds.h"
#include "engine/core/synth/Song.h"
#include "engine/core/synth/Synthesizer.h"
#include "tests/support/HeadlessApp.h"

namespace riftguard {
namespace {

// Largest absolute sample in [from, to). `to` is clamped to the buffer size, so the defaults cover
// all of it; an empty range gives 0.
float Peak(const std::vector<float>& samples, std::size_t from = 0, std::size_t to = SIZE_MAX) {
  float peak = 0.f;
  for (std::size_t i = from; i < std::min(to, samples.size()); ++i) peak = std::max(peak, std::abs(samples[i]));
  return peak;
}

// Sums in double so that many small squares keep their precision. The buffer must not be empty, as
// the sum is divided by its size.
float Rms(const std::vector<float>& samples) {
  double sum = 0.0;
  for (float s : samples) sum += static_cast<double>(s) * s;
  return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

struct TrackCase {
  const char* name;
  engine::Song (*make)();
  float seconds;  // loop length
  // A rate at which every beat falls on a whole sample, so two plays in a
  // row line up with the loop sample for sample.
  int alignedRate;
};

// Both loops last 32 beats. At 90 beats a minute and 22050 Hz a beat is 14700 samples; at 130 it
// would be about 10176.9, so that track uses 22100 Hz, which gives exactly 10200.
const TrackCase kTracks[] = {
    {"music_main", MainTheme, 32 * 60.f / 90.f, 22050},
    {"music_battle", BattleTheme, 32 * 60.f / 130.f, 22100},
};

TEST(GameMusic, TracksAreModestDeterministicLoopsOfEightBars) {
  for (const TrackCase& track : kTracks) {
    const std::vector<float> samples = engine::RenderSong(track.make(), kMusicSampleRate);
    EXPECT_NEAR(static_cast<float>(samples.size()) / kMusicSampleRate, track.seconds, 1e-3f) << track.name;
    EXPECT_LT(Peak(samples), 0.7f) << track.name;
    EXPECT_GT(Rms(samples), 0.05f) << track.name;  // music, not near silence
    EXPECT_LT(Rms(samples), 0.25f) << track.name;
    EXPECT_EQ(engine::RenderSong(track.make(), kMusicSampleRate), samples) << track.name;
  }
}

// Played twice back to back, the second pass carries the first pass's
// ringing tails: exactly what the loop wraps onto its own start.
TEST(GameMusic, TheLoopSoundsLikeTheMiddleOfTwoPlaysInARow) {
  for (const TrackCase& track : kTracks) {
    const engine::Song song = track.make();
    engine::Song twice = song;
    twice.loop = false;
    for (engine::SongPart& part : twice.parts) {
      // A copy, because push_back on part.notes would invalidate the iterators of a loop over it.
      // With 32 beats, a note at beat 3 is added again at beat 35.
      const std::vector<engine::SongNote> notes = part.notes;
      for (engine::SongNote note : notes) {
        note.beat += song.beats;
        part.notes.push_back(note);
      }
    }
    const std::vector<float> loop = engine::RenderSong(song, track.alignedRate);
    const std::vector<float> played = engine::RenderSong(twice, track.alignedRate);
    const std::size_t n = loop.size();
    ASSERT_EQ(n, engine::SongLoopFrames(song, track.alignedRate));
    ASSERT_GE(played.size(), 2 * n);
    // The two renders may differ in overall level, so the second pass is scaled to the loop's peak
    // before samples are compared.
    const float scale = Peak(loop) / Peak(played, n, 2 * n);
    float worst = 0.f;
    for (std::size_t i = 0; i < n; ++i) worst = std::max(worst, std::abs(loop[i] - scale * played[n + i]));
    EXPECT_LT(worst, 1e-4f) << track.name;
  }
}

TEST(GameMusic, OneShotsEndInSilenceAndTheClickIsShort) {
  const std::vector<float> jingle = engine::RenderSong(LevelUpJingle(), kSoundSampleRate);
  ASSERT_FALSE(jingle.empty());
  EXPECT_LT(Peak(jingle), 0.7f);
  EXPECT_LT(static_cast<float>(jingle.size()) / kSoundSampleRate, 2.5f);
  // The last 100 samples must be almost silent, so the jingle does not break off mid-wave.
  EXPECT_LT(Peak(jingle, jingle.size() - 100), 1e-3f);
  const std::vector<float> click = engine::Synthesize(ClickTick(), kSoundSampleRate);
  EXPECT_LT(static_cast<float>(click.size()) / kSoundSampleRate, 0.05f);
  EXPECT_LT(Peak(click), 0.4f);
}

TEST(GameMusic, TheGameSoundsAreRegisteredUnderTheirPaths) {
  testing::HeadlessApp app("assets", "sounds");
  engine::ResourceStore& store = app.App().Resources();
  RegisterGameSounds(store);
  const auto main = store.LoadAudioClip("Audio/Music/music_main");
  ASSERT_TRUE(main && main->samples);
  EXPECT_EQ(main->sampleRate, kMusicSampleRate);
  // An exact comparison works only because rendering the same song twice gives identical samples.
  EXPECT_EQ(*main->samples, engine::RenderSong(MainTheme(), kMusicSampleRate));
  for (const char* path : {"Audio/Music/music_battle", "Audio/Sound/click", "Audio/Sound/leveup"}) {
    const auto clip = store.LoadAudioClip(path);
    ASSERT_TRUE(clip && clip->samples) << path;
    EXPECT_FALSE(clip->samples->empty()) << path;
  }
}

}  // namespace
}  // namespace riftguard
