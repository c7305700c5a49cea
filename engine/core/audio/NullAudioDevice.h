#pragma once
#include <map>

#include "engine/core/audio/IAudioDevice.h"

namespace engine {

// Plays nothing but keeps time like a real device: a voice that does not
// loop stops playing once length / pitch seconds have been advanced past it.
// Voices are kept in id order, so every query is deterministic.
class NullAudioDevice final : public IAudioDevice {
 public:
  AudioClipPtr LoadClip(std::string name, std::string_view bytes) override;

  VoiceId Play(const AudioClipPtr& clip, float volume, float pitch, bool loop) override;
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  void Stop(VoiceId voice) override { m_voices.erase(voice); }
  void StopAll() override { m_voices.clear(); }
  bool IsPlaying(VoiceId voice) const override;
  bool IsPaused(VoiceId voice) const override;
  void SetVolume(VoiceId voice, float volume) override;
  void SetPitch(VoiceId voice, float pitch) override;
  void SetLoop(VoiceId voice, bool loop) override;

  void SetMasterVolume(float volume) override;
  float MasterVolume() const override { return m_masterVolume; }

  void PlayMusic(const AudioClipPtr& clip, float volume, float fadeInSeconds = 0.f) override;
  void StopMusic(float fadeOutSeconds = 0.f) override;
  void SetMusicVolume(float volume) override;
  bool IsMusicPlaying() const override { return m_music.clip != nullptr; }

  void Advance(double realSeconds) override;

  // What a real device would be sounding, for tests and headless checks.
  std::size_t VoiceCount() const { return m_voices.size(); }  // playing or paused
  float VoiceVolume(VoiceId voice) const;                      // 0 when gone
  double VoicePosition(VoiceId voice) const;                   // seconds into the clip
  const AudioClipPtr& Music() const { return m_music.clip; }
  float MusicVolume() const { return m_music.volume * m_music.fade; }

 private:
  struct Voice {
    AudioClipPtr clip;
    float volume = 1.f;
    float pitch = 1.f;
    bool loop = false;
    bool paused = false;
    double position = 0.0;
  };
  struct MusicTrack {
    AudioClipPtr clip;
    float volume = 1.f;
    float fade = 1.f;       // 0..1 on top of volume
    float fadeRate = 0.f;   // fade change per second; negative fades out
  };

  Voice* Find(VoiceId voice);
  const Voice* Find(VoiceId voice) const;

  std::map<VoiceId, Voice> m_voices;
  VoiceId m_nextVoice = 1;
  std::uint32_t m_nextClipKey = 1;
  float m_masterVolume = 1.f;
  MusicTrack m_music;
};

}  // namespace engine
