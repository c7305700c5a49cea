/*
 * Keeps the player's audio choices in the host's preference store and passes each change on to the
 * controller that carries it out. Getters read the store each time, as nothing is cached here.
 * With no host attached, getters answer "on" or full volume and writes are dropped, though the
 * switch, music and effect setters still reach their controllers.
 */
#include "services/audio/SoundSettings.h"

#include <algorithm>

#include "services/audio/AudioController.h"
#include "services/audio/BGMController.h"
#include "services/audio/VibrateManager.h"
#include "engine/core/audio/AudioSystem.h"
#include "engine/core/files/PreferenceStore.h"
#include "engine/core/object/World.h"
#include "base/GameHost.h"

namespace riftguard {
namespace {

bool Switch(std::string_view key) {
  if (!GameHost::IsAttached()) return true;
  const engine::PreferenceStore& preferences = GameHost::Preferences();
  // The HasKey test tells an absent key, which means on, from a stored 0, which means off.
  return !preferences.HasKey(key) || preferences.GetInt(key) > 0;
}

float Level(std::string_view key) {
  if (!GameHost::IsAttached()) return 1.f;
  // Clamped on reading too, since the store may hold a value these setters did not write: 1.7
  // reads as 1.
  return std::clamp(GameHost::Preferences().GetFloat(key, 1.f), 0.f, 1.f);
}

// The argument type picks the overload: a bool is kept as 1 or 0 to suit the > 0 test in Switch, a
// float is kept unclamped.
void Store(std::string_view key, bool on) {
  if (GameHost::IsAttached()) GameHost::Preferences().SetInt(key, on ? 1 : 0);
}

void Store(std::string_view key, float volume) {
  if (GameHost::IsAttached()) GameHost::Preferences().SetFloat(key, volume);
}

}  // namespace

bool SoundSettings::SoundOn() { return Switch(kSoundOnKey); }
bool SoundSettings::MusicOn() { return Switch(kMusicOnKey); }
bool SoundSettings::VibrateOn() { return Switch(VibrateManager::kVibrateKey); }
float SoundSettings::MasterVolume() { return Level(kMasterVolumeKey); }
float SoundSettings::MusicVolume() { return Level(BGMController::BG_MUSIC_VOLUME); }
float SoundSettings::EffectVolume() { return Level(AudioController::SOUND_FX_VOLUME); }

void SoundSettings::SetSoundOn(bool on) {
  Store(kSoundOnKey, on);
  if (on)
    AudioController::PlaySound();
  else
    AudioController::PauseSound();
}

void SoundSettings::SetMusicOn(bool on) {
  Store(kMusicOnKey, on);
  if (on)
    BGMController::PlayBGM();
  else
    BGMController::PauseBGM();
}

void SoundSettings::SetVibrateOn(bool on) {
  Store(VibrateManager::kVibrateKey, on);
  if (VibrateManager::Instance) VibrateManager::Instance->SetShock(on);
}

void SoundSettings::SetMasterVolume(float volume) {
  Store(kMasterVolumeKey, std::clamp(volume, 0.f, 1.f));
  // Reads the volume back from the store, so the new value has to be stored first.
  ApplyMasterVolume();
}

void SoundSettings::SetMusicVolume(float volume) {
  // Clamping before both uses keeps the stored and the audible volume equal.
  volume = std::clamp(volume, 0.f, 1.f);
  Store(BGMController::BG_MUSIC_VOLUME, volume);
  BGMController::SetVolume(volume);
}

void SoundSettings::SetEffectVolume(float volume) {
  volume = std::clamp(volume, 0.f, 1.f);
  Store(AudioController::SOUND_FX_VOLUME, volume);
  AudioController::SetTargetVolume(volume);
}

void SoundSettings::ApplyMasterVolume() {
  // The volume lives in the host's store and the audio system in its world, so without a host
  // there is nothing to apply.
  if (!GameHost::IsAttached()) return;
  if (engine::AudioSystem* audio = GameHost::World().Service<engine::AudioSystem>())
    audio->SetListenerVolume(MasterVolume());
}

}  // namespace riftguard
