#pragma once
#include <string_view>

namespace riftguard {

// The player's sound choices, kept in the preference store so they come
// back after a restart: the sound, music and vibration switches and the
// master, music and effect volumes (0..1). Setting one stores it and acts
// at once on the audio controllers that exist.
class SoundSettings {
 public:
  SoundSettings() = delete;

  static constexpr std::string_view kSoundOnKey = "sound_on";  // int, absent = on
  static constexpr std::string_view kMusicOnKey = "music_on";  // int, absent = on
  static constexpr std::string_view kMasterVolumeKey = "MASTER_VOLUME";  // float, absent = 1

  static bool SoundOn();
  static bool MusicOn();
  static bool VibrateOn();
  static float MasterVolume();
  static float MusicVolume();
  static float EffectVolume();

  static void SetSoundOn(bool on);
  static void SetMusicOn(bool on);
  static void SetVibrateOn(bool on);
  static void SetMasterVolume(float volume);
  static void SetMusicVolume(float volume);
  static void SetEffectVolume(float volume);

  // Puts the stored master volume on the audio device.
  static void ApplyMasterVolume();
};

}  // namespace riftguard
