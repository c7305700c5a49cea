/*
 * Plays one-shot sound effects through two child sources, one for clicks and one for the rest, and
 * keeps both in step with the player's volume and on/off switch. A named sound is looked up in a
 * clip cache, loaded if absent, and handed to a callback that plays it, so playback may start
 * after the call has returned. The static methods act on the current instance and do nothing
 * without one. Switching sound off only sets the volumes to 0, while targetVolume remembers the
 * level to return to.
 */
#include "services/audio/AudioController.h"

#include "services/audio/SoundSettings.h"

#include <utility>

#include "engine/core/audio/AudioSystem.h"
#include "engine/core/files/PreferenceStore.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/World.h"
#include "engine/core/synth/ClipFromAsset.h"
#include "base/DLog.h"
#include "base/GameHost.h"
#include "base/PathUtil.h"
#include "base/ResLoader.h"

namespace riftguard {
namespace {

engine::AudioSource* MakeSource(engine::Transform& parent, const char* name) {
  return &parent.GetWorld().CreateGameObject(name, &parent).AddComponent<engine::AudioSource>();
}

// The parameters are taken by value because a coroutine keeps its own copies; a reference could
// dangle once the caller has returned.
engine::Routine CallAfter(float seconds, std::function<void()> done) {
  co_await engine::WaitRealSeconds{seconds};
  if (done) done();
}

}  // namespace

void AudioController::OnCreate() {
  instance = this;
  soundSource = engine::Handle<engine::AudioSource>(MakeSource(GetTransform(), "SoundFX"));
  clickSoundSource = engine::Handle<engine::AudioSource>(MakeSource(GetTransform(), "ClickSound"));
  engine::PreferenceStore& preferences = GameHost::Preferences();
  // The first start stores the default, so later reads find a value.
  if (!preferences.HasKey(SOUND_FX_VOLUME)) preferences.SetFloat(SOUND_FX_VOLUME, soundVolume);
  // The player's volume and switch come back as they were left.
  targetVolume = preferences.GetFloat(SOUND_FX_VOLUME, soundVolume);
  isPlaying = SoundSettings::SoundOn();
  // With a stored volume of 0.6 and sound off, both sources start at 0 while targetVolume stays
  // 0.6 for the next PlaySound.
  const float volume = isPlaying ? targetVolume : 0.f;
  soundSource.Get()->SetVolume(volume);
  clickSoundSource.Get()->SetVolume(volume);
  SoundSettings::ApplyMasterVolume();
}

void AudioController::OnDestroy() {
  // An instance created later stays registered when an older one is destroyed.
  if (instance == this) instance = nullptr;
}

// Null when the world has no audio service. WithClip then reports the sound as not found, and
// PlayClip ignores the null clip.
engine::AudioClipPtr AudioController::ToClip(const engine::AudioClipAsset& asset) {
  const engine::AudioSystem* audio = GetWorld().Service<engine::AudioSystem>();
  return audio ? engine::LoadClipAsset(audio->Device(), asset) : nullptr;
}

void AudioController::WithClip(std::string_view soundName, ClipReady ready) {
  if (const auto cached = m_clips.find(soundName); cached != m_clips.end()) {
    // A cached sound runs the callback before WithClip returns, so callers must be ready for both
    // immediate and delayed calls.
    ready(cached->second);
    return;
  }
  std::string path = PathUtil::SoundFXRoot + std::string(soundName);
  ResLoader::LoadAsync<engine::AudioClipAsset>(
      path, [self = engine::Handle<AudioController>(this), name = std::string(soundName), path,
             ready = std::move(ready)](const engine::AudioClipAsset* asset) {
        AudioController* controller = self.Get();
        // The load may finish after the controller is gone; the handle detects that and the result
        // is dropped.
        if (!controller) return;
        engine::AudioClipPtr clip = asset ? controller->ToClip(*asset) : nullptr;
        if (!clip) {
          DLog::Error("音效文件未找到：" + path);
          // The callback is not run for a missing sound, so nothing plays and an onPlayFinished
          // passed with it is not called.
          return;
        }
        // Two requests for one name can overlap before either is cached. emplace keeps the first
        // clip, and each request still plays the one it loaded.
        controller->m_clips.emplace(name, clip);
        ready(clip);
      });
}

void AudioController::PlaySoundFX(std::string_view soundName) {
  if (!instance) return;
  instance->WithClip(soundName, [](const engine::AudioClipPtr& clip) {
    // The instance is looked up again because it may have changed while the clip was loading.
    if (engine::AudioSource* source = instance ? instance->clickSoundSource.Get() : nullptr) source->PlayOneShot(clip);
  });
}

void AudioController::PlaySoundFX(std::string_view soundName, std::function<void()> onPlayFinished) {
  // Capturing this is enough here: WithClip runs the callback either at once or after its handle
  // has shown that the controller still exists.
  WithClip(soundName, [this, onPlayFinished = std::move(onPlayFinished)](const engine::AudioClipPtr& clip) {
    if (engine::AudioSource* source = soundSource.Get()) source->PlayOneShot(clip);
    // The timer starts whether or not the source could play, so game logic waiting on the callback
    // still goes on when sound is off.
    StartRoutine(CallAfter(clip->length, onPlayFinished));
  });
}

void AudioController::PlayClip(const engine::AudioClipPtr& clip) {
  engine::AudioSource* source = instance ? instance->soundSource.Get() : nullptr;
  if (source && clip) source->PlayOneShot(clip);
}

void AudioController::PlayClip(const engine::AudioClipAsset& clip) {
  // The asset is converted on each call and does not enter the clip cache.
  if (instance) PlayClip(instance->ToClip(clip));
}

float AudioController::Volume() {
  const engine::AudioSource* source = instance ? instance->soundSource.Get() : nullptr;
  return source ? source->Volume() : 0.f;
}

void AudioController::SetVolume(float volume) {
  // Ignored while sound is off, which would otherwise end the silence. targetVolume is unchanged,
  // so the next PlaySound overrides this level.
  if (!instance || !instance->isPlaying) return;
  if (engine::AudioSource* source = instance->soundSource.Get()) source->SetVolume(volume);
}

void AudioController::SetTargetVolume(float volume) {
  if (!instance) return;
  instance->targetVolume = volume;
  // While sound is off the new level is only remembered and takes effect with the next PlaySound.
  // It is not written to the preferences here.
  if (instance->isPlaying) PlaySound();
}

void AudioController::PauseSound() {
  if (!instance) return;
  instance->isPlaying = false;
  // Nothing is stopped, and effects requested while sound is off still run, at volume 0.
  for (engine::AudioSource* source : {instance->soundSource.Get(), instance->clickSoundSource.Get()})
    if (source) source->SetVolume(0.f);
}

void AudioController::PlaySound() {
  if (!instance) return;
  instance->isPlaying = true;
  for (engine::AudioSource* source : {instance->soundSource.Get(), instance->clickSoundSource.Get()})
    if (source) source->SetVolume(instance->targetVolume);
}

}  // namespace riftguard
