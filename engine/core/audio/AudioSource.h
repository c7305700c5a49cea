#pragma once
#include <vector>

#include "engine/core/audio/AudioClip.h"
#include "engine/core/audio/IAudioDevice.h"
#include "engine/core/object/Component.h"

namespace engine {

// Plays clips on the world's AudioSystem. Volume, pitch, mute and loop
// reach a playing clip at once; a new clip waits for the next Play.
// Disabling the source (or its object) stops everything it plays. Without
// an AudioSystem service it stays silent.
class AudioSource : public Component {
 public:
  bool UsesFrameUpdates() const override { return false; }  // the device keeps time
  AudioSource() = default;
  AudioSource(const AudioSource& other);  // settings only; the copy starts silent

  void SetClip(AudioClipPtr clip) { m_clip = std::move(clip); }
  const AudioClipPtr& Clip() const { return m_clip; }
  void SetVolume(float volume);
  float Volume() const { return m_volume; }
  void SetPitch(float pitch);
  float Pitch() const { return m_pitch; }
  void SetLoop(bool loop);
  bool Loop() const { return m_loop; }
  // Muted sounds keep playing, silently.
  void SetMute(bool mute);
  bool Mute() const { return m_mute; }
  void SetPlayOnEnable(bool play) { m_playOnEnable = play; }
  bool PlayOnEnable() const { return m_playOnEnable; }

  // Starts the clip from the beginning, replacing what this source played.
  void Play();
  void Pause();
  void UnPause();
  // Stops the clip and every one-shot.
  void Stop();
  // The clip (not the one-shots) is sounding.
  bool IsPlaying() const;
  // Overlapping fire-and-forget sound at this source's volume times the scale.
  void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1.f);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  IAudioDevice* Device() const;
  float OutputVolume() const { return m_mute ? 0.f : m_volume; }

  AudioClipPtr m_clip;
  float m_volume = 1.f;
  float m_pitch = 1.f;
  bool m_loop = false;
  bool m_mute = false;
  bool m_playOnEnable = false;
  VoiceId m_voice = kNoVoice;
  std::vector<VoiceId> m_oneShots;
};

}  // namespace engine
