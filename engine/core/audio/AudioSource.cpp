/*
 * Turns a component's sound settings into calls on the device found through the world's
 * AudioSystem service. The source holds one voice id for its clip and a list of ids for one-shots.
 * Setters store the value and pass it to the clip's voice, while running one-shots keep the volume
 * and pitch they started with. Enabling can start the clip, and disabling stops both kinds.
 */
#include "engine/core/audio/AudioSource.h"

#include <algorithm>

#include "engine/core/app/Log.h"
#include "engine/core/audio/AudioSystem.h"
#include "engine/core/object/World.h"

namespace engine {

// The voice id and the one-shot list keep their defaults, so the copy cannot stop or alter sounds
// the original started.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      m_clip(other.m_clip),
      m_volume(other.m_volume),
      m_pitch(other.m_pitch),
      m_loop(other.m_loop),
      m_mute(other.m_mute),
      m_playOnEnable(other.m_playOnEnable) {}

IAudioDevice* AudioSource::Device() const {
  const AudioSystem* audio = GetWorld().Service<AudioSystem>();
  return audio ? &audio->Device() : nullptr;
}

void AudioSource::SetVolume(float volume) {
  m_volume = std::clamp(volume, 0.f, 1.f);
  if (IAudioDevice* device = Device()) device->SetVolume(m_voice, OutputVolume());
}

void AudioSource::SetPitch(float pitch) {
  m_pitch = std::max(pitch, 0.f);
  if (IAudioDevice* device = Device()) device->SetPitch(m_voice, m_pitch);
}

void AudioSource::SetLoop(bool loop) {
  m_loop = loop;
  if (IAudioDevice* device = Device()) device->SetLoop(m_voice, m_loop);
}

void AudioSource::SetMute(bool mute) {
  m_mute = mute;
  if (IAudioDevice* device = Device()) device->SetVolume(m_voice, OutputVolume());
}

void AudioSource::Play() {
  IAudioDevice* device = Device();
  if (!device) return;
  device->Stop(m_voice);
  // Cleared before the clip check, so a source without a clip does not go on holding the stopped
  // voice's id.
  m_voice = kNoVoice;
  if (!m_clip) {
    LogWarning("audio source on " + Name() + " has no clip to play");
    return;
  }
  m_voice = device->Play(m_clip, OutputVolume(), m_pitch, m_loop);
}

void AudioSource::Pause() {
  if (IAudioDevice* device = Device()) device->Pause(m_voice);
}

void AudioSource::UnPause() {
  if (IAudioDevice* device = Device()) device->Resume(m_voice);
}

void AudioSource::Stop() {
  if (IAudioDevice* device = Device()) {
    device->Stop(m_voice);
    for (VoiceId shot : m_oneShots) device->Stop(shot);
  }
  // The ids are dropped even when there is no device to stop them on.
  m_voice = kNoVoice;
  m_oneShots.clear();
}

bool AudioSource::IsPlaying() const {
  const IAudioDevice* device = Device();
  return device && device->IsPlaying(m_voice);
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
  IAudioDevice* device = Device();
  if (!device) return;
  // Forget the shots that have ended so the list stays short.
  std::erase_if(m_oneShots, [device](VoiceId shot) { return !device->IsPlaying(shot) && !device->IsPaused(shot); });
  const VoiceId shot = device->Play(clip, OutputVolume() * std::max(volumeScale, 0.f), m_pitch, false);
  // A null clip yields kNoVoice, which would be a useless entry in the list.
  if (shot != kNoVoice) m_oneShots.push_back(shot);
}

void AudioSource::OnEnable() {
  if (m_playOnEnable && m_clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
