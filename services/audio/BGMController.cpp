/*
 * Plays one looping music track and changes tracks by fading the old one out before the new one
 * fades in. Requests load a clip asynchronously; the finished load either starts it, queues it in
 * switchClip or just puts it in place, depending on the state. Update does the timed work: it
 * starts or resumes the source and moves deltaVolume, the fade factor between silence and full
 * level. Pausing and resuming only set the state, so their effect is heard over the following
 * frames.
 */
#include "services/audio/BGMController.h"

#include "services/audio/SoundSettings.h"

#include <algorithm>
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

void BGMController::OnCreate() {
  instance = this;
  currentBGMName.clear();  // a new source holds no track yet
  engine::GameObject& object = GetWorld().CreateGameObject("BGM", &GetTransform());
  engine::AudioSource& source = object.AddComponent<engine::AudioSource>();
  source.SetLoop(true);
  audioSource = engine::Handle<engine::AudioSource>(&source);
  engine::PreferenceStore& preferences = GameHost::Preferences();
  if (!preferences.HasKey(BG_MUSIC_VOLUME)) preferences.SetFloat(BG_MUSIC_VOLUME, musicVolume);
  // The default was stored just above if the key was missing, so a volume the player set earlier
  // wins over musicVolume.
  targetVolume = preferences.GetFloat(BG_MUSIC_VOLUME, musicVolume);
  source.SetVolume(multi * targetVolume);
  // Music the player switched off stays off after a restart.
  if (!SoundSettings::MusicOn()) {
    state = State::Paused;
    // Starting the fade factor at 0 makes the music rise from silence when it is switched on
    // again.
    deltaVolume = 0.f;
  }
}

void BGMController::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void BGMController::PlayBGM(std::string_view pBgmName) {
  if (!instance) {
    DLog::Error("场景中未挂载背景音乐控制器脚本");
    return;
  }
  // The name is taken when the track is requested, not when it has loaded, so repeated calls for
  // one track do not start a second load.
  if (pBgmName == currentBGMName) return;
  currentBGMName = std::string(pBgmName);
  ResLoader::LoadAsync<engine::AudioClipAsset>(
      PathUtil::SoundBGMRoot + currentBGMName,
      [self = engine::Handle<BGMController>(instance), name = currentBGMName](const engine::AudioClipAsset* asset) {
        BGMController* controller = self.Get();
        // The load can finish after the controller is gone; its result is then dropped.
        if (!controller) return;
        const engine::AudioSystem* audio = controller->GetWorld().Service<engine::AudioSystem>();
        controller->OnClipLoaded(name, asset && audio ? engine::LoadClipAsset(audio->Device(), *asset) : nullptr);
      });
}

void BGMController::OnClipLoaded(const std::string& name, engine::AudioClipPtr clip) {
  if (!clip) {
    DLog::Error("未找到背景音乐文件：" + PathUtil::SoundBGMRoot + name);
    return;
  }
  // If A is requested and then B, A's clip may arrive afterwards. Its name no longer matches, so
  // it cannot replace B.
  if (name != currentBGMName) return;  // a later request replaced this one
  // While paused the clip is only put in place; Update starts it once the state is Playing again.
  if (state == State::Playing)
    Play(std::move(clip));
  else
    Load(std::move(clip));
}

void BGMController::Play(engine::AudioClipPtr clip) {
  engine::AudioSource* source = audioSource.Get();
  if (!source) return;
  if (!source->Clip()) {
    Load(std::move(clip));
    source->Play();
  } else if (source->Clip()->name == clip->name) {
    // The wanted track is already in the source, so a queued switch is cancelled. With A playing
    // and B fading in its place, asking for A again drops B and lets A's volume climb back.
    switchClip = nullptr;
  } else {
    // The current track keeps playing; Update fades it out and then swaps in this clip.
    switchClip = std::move(clip);
  }
  state = State::Playing;
}

void BGMController::Load(engine::AudioClipPtr clip) {
  engine::AudioSource* source = audioSource.Get();
  if (!source) return;
  source->Stop();
  // The pause belonged to the old clip. Left set, it would make Update call UnPause on the new
  // clip instead of Play.
  m_sourcePaused = false;
  source->SetClip(std::move(clip));
}

void BGMController::PauseBGM() {
  // Only the state changes here; Update fades the music out and then pauses the source.
  if (instance) instance->state = State::Paused;
}

void BGMController::PlayBGM() {
  if (instance) instance->state = State::Playing;
}

float BGMController::Volume() {
  const engine::AudioSource* source = instance ? instance->audioSource.Get() : nullptr;
  return source ? source->Volume() : 0.f;
}

void BGMController::SetVolume(float volume) {
  if (!instance) return;
  instance->targetVolume = volume;
  if (engine::AudioSource* source = instance->audioSource.Get()) source->SetVolume(volume);
}

void BGMController::SetPitch(float f) {
  engine::AudioSource* source = instance ? instance->audioSource.Get() : nullptr;
  if (source) source->SetPitch(f);
}

void BGMController::ApplyVolume() {
  // Each factor acts on its own: a fade changes deltaVolume without losing the player's
  // targetVolume.
  if (engine::AudioSource* source = audioSource.Get()) source->SetVolume(multi * deltaVolume * targetVolume);
}

void BGMController::Update() {
  engine::AudioSource* source = audioSource.Get();
  if (!source) return;
  // Unscaled time lets fades finish while game time is slowed or stopped.
  const float frameTime = GetWorld().GetTime().UnscaledDeltaTime();
  if (state == State::Playing) {
    if (!source->IsPlaying() && source->Clip()) {
      // A source paused by the fade below continues from its position; one that was stopped or
      // given a new clip starts with Play.
      if (m_sourcePaused)
        source->UnPause();
      else
        source->Play();
      m_sourcePaused = false;
    }
    if (switchClip) {
      // With duration at 0.5 s and frames of 0.1 s, each step is 0.2: about five frames from full
      // level to silence, then about five back up with the new clip.
      deltaVolume -= frameTime / duration;
      ApplyVolume();
      // exchange empties switchClip in the same step, so the next frame takes the fade-in branch.
      if (deltaVolume <= 0.f) Load(std::exchange(switchClip, nullptr));  // the next frame starts it
    } else if (deltaVolume < 1.f) {
      deltaVolume = std::min(1.f, deltaVolume + frameTime / duration);
      ApplyVolume();
    }
  } else if (source->IsPlaying()) {
    // Resuming before this reaches 0 fades back up from the current level, with no break in the
    // track.
    deltaVolume -= frameTime / pauseDelay;
    if (deltaVolume <= 0.f) {
      deltaVolume = 0.f;
      // The source is paused only once silent, which avoids an audible cut.
      source->Pause();
      m_sourcePaused = true;
    }
    ApplyVolume();
  }
}

}  // namespace riftguard
