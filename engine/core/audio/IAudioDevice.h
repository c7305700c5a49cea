#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/audio/AudioClip.h"

namespace engine {

// A playing sound. Ids are never reused, so a stale id just reads as stopped.
using VoiceId = std::uint32_t;
inline constexpr VoiceId kNoVoice = 0;

// The sound output the game talks to. The desktop backend mixes for real; the
// null device keeps the same bookkeeping silently (headless runs, tests).
// Volumes are 0..1 and pitch multiplies the playback rate (and so divides
// how long a clip lasts).
class IAudioDevice {
 public:
  virtual ~IAudioDevice() = default;

  // Null, with an error logged, when the bytes are no readable WAV or Ogg
  // Vorbis.
  virtual AudioClipPtr LoadClip(std::string name, std::string_view bytes) = 0;
  // Reads the whole file and loads it under its path.
  AudioClipPtr LoadClipFile(const std::filesystem::path& path);

  // kNoVoice when there is no clip.
  virtual VoiceId Play(const AudioClipPtr& clip, float volume, float pitch, bool loop) = 0;
  // Fire and forget at normal pitch.
  VoiceId PlayOneShot(const AudioClipPtr& clip, float volume = 1.f) { return Play(clip, volume, 1.f, false); }
  virtual void Pause(VoiceId voice) = 0;
  virtual void Resume(VoiceId voice) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual void StopAll() = 0;
  // Sounding now: false once paused, stopped or run to its end.
  virtual bool IsPlaying(VoiceId voice) const = 0;
  virtual bool IsPaused(VoiceId voice) const = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  virtual void SetPitch(VoiceId voice, float pitch) = 0;
  virtual void SetLoop(VoiceId voice, bool loop) = 0;

  // Scales everything (the listener volume).
  virtual void SetMasterVolume(float volume) = 0;
  virtual float MasterVolume() const = 0;

  // One looping music track; a new one replaces the old at once and fades
  // in over fadeInSeconds. StopMusic fades the track out, then stops it.
  virtual void PlayMusic(const AudioClipPtr& clip, float volume, float fadeInSeconds = 0.f) = 0;
  virtual void StopMusic(float fadeOutSeconds = 0.f) = 0;
  virtual void SetMusicVolume(float volume) = 0;
  virtual bool IsMusicPlaying() const = 0;

  // Real seconds since the last call, once a frame (unscaled: sound goes on
  // while the battle is paused). Voices end and fades move by it.
  virtual void Advance(double realSeconds) = 0;
};

}  // namespace engine
