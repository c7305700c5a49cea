/*
 * Hands the resource store a callable for each built-in sound, which composes and renders the clip
 * at the sample rate passed in. Songs share one wrapper around the song renderer, while the click
 * goes straight to the synthesizer.
 */
#include "services/audio/GameSounds.h"

#include <string>

#include "services/audio/GameMusic.h"
#include "services/audio/SoundType.h"
#include "engine/core/synth/Synthesizer.h"
#include "base/PathUtil.h"

namespace riftguard {
namespace {

// Keeps a copy of the song function, so the generator stays usable after this call returns; the
// Song is built anew on each run and not kept.
template <class MakeSong>
engine::AudioGenerator SongGenerator(MakeSong make) {
  return [make](int sampleRate) { return engine::RenderSong(make(), sampleRate); };
}

}  // namespace

void RegisterGameSounds(engine::ResourceStore& resources) {
  const std::string sound = PathUtil::SoundFXRoot, music = PathUtil::SoundBGMRoot;
  resources.RegisterGeneratedAudio(
      sound + std::string(SoundType::Click),
      [](int sampleRate) { return engine::Synthesize(ClickTick(), sampleRate); }, kSoundSampleRate);
  resources.RegisterGeneratedAudio(sound + std::string(SoundType::LeveUp), SongGenerator(LevelUpJingle),
                                   kSoundSampleRate);
  resources.RegisterGeneratedAudio(music + std::string(BGMType::Main), SongGenerator(MainTheme), kMusicSampleRate);
  resources.RegisterGeneratedAudio(music + std::string(BGMType::Battle), SongGenerator(BattleTheme),
                                   kMusicSampleRate);
}

}  // namespace riftguard
