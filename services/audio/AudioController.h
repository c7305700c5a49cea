#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/audio/AudioClip.h"
#include "engine/core/audio/AudioSource.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/Object.h"
#include "engine/core/resources/ResourceAssets.h"

namespace riftguard {

// Plays the sound effects: interface clicks on their own source, every
// other effect on the effect source. Sits on the module root. The volume
// and the on/off switch are the player's (SoundSettings), kept across starts.
class AudioController : public engine::Component {
 public:
  static constexpr std::string_view SOUND_FX_VOLUME = "SOUND_FX_VOLUME";
  static inline AudioController* instance = nullptr;

  engine::Handle<engine::AudioSource> soundSource;
  engine::Handle<engine::AudioSource> clickSoundSource;
  float soundVolume = 1.f;   // the initial effect volume
  float targetVolume = 1.f;  // restored when sound is switched on
  bool isPlaying = false;    // sound is on

  // Loads "Audio/Sound/" + name and plays it once on the click source.
  static void PlaySoundFX(std::string_view soundName);
  // The same on the effect source; onPlayFinished runs once the clip's
  // length has passed.
  void PlaySoundFX(std::string_view soundName, std::function<void()> onPlayFinished);
  // An already loaded clip, once, on the effect source.
  static void PlayClip(const engine::AudioClipPtr& clip);
  static void PlayClip(const engine::AudioClipAsset& clip);

  // The effect source's volume; setting it is ignored while sound is off.
  static float Volume();
  static void SetVolume(float volume);
  // The volume sound comes back at; both sources take it now while sound is on.
  static void SetTargetVolume(float volume);
  // Sound off: both sources silent.
  static void PauseSound();
  // Sound on: both sources back at targetVolume.
  static void PlaySound();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  using ClipReady = std::function<void(const engine::AudioClipPtr&)>;
  // From the cache at once, else loaded on a later frame; missing sounds are logged.
  void WithClip(std::string_view soundName, ClipReady ready);
  engine::AudioClipPtr ToClip(const engine::AudioClipAsset& asset);

  std::map<std::string, engine::AudioClipPtr, std::less<>> m_clips;
};

}  // namespace riftguard
