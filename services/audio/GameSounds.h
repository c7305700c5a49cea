#pragma once
#include "engine/core/resources/ResourceStore.h"

namespace riftguard {

// Sample rates of the generated clips: music is soft and long, effects short.
inline constexpr int kMusicSampleRate = 22050;
inline constexpr int kSoundSampleRate = 44100;

// Registers the generated "click", "leveup", "music_main" and
// "music_battle" under their resource paths. Each is synthesised on its
// first load; a recorded file under the same path still wins.
void RegisterGameSounds(engine::ResourceStore& resources);

}  // namespace riftguard
