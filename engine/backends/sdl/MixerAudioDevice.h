#pragma once
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/backends/sdl/SdlHandles.h"
#include "engine/core/audio/IAudioDevice.h"

namespace engine {

// Sound through SDL_mixer. Each voice plays on a mixer channel of its own
// (channel 0 is kept for music); clips are decoded once into chunks in the
// mixer's format, so generated samples go in as WAV bytes (LoadClipAsset).
//
// Where the mixer falls short:
// - pitch is kept for the bookkeeping but not heard: voices play at their
//   recorded rate;
// - turning a playing voice's loop on lets the current pass finish and
//   then starts the clip again (a gap of up to a frame); turning it off lets
//   the current pass run out;
// - when all channels are busy the oldest voice that does not loop makes
//   room.
// Fades are stepped once a frame in Advance, like the null device's.
class MixerAudioDevice final : public IAudioDevice {
 public:
  static constexpr int kChannels = 32;  // music included
  static constexpr int kSampleRate = 44100;

  // Null, with the reason in `error`, when no audio output can be opened.
  static std::unique_ptr<MixerAudioDevice> Open(std::string* error);
  ~MixerAudioDevice() override;
  MixerAudioDevice(const MixerAudioDevice&) = delete;
  MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

  AudioClipPtr LoadClip(std::string name, std::string_view bytes) override;

  VoiceId Play(const AudioClipPtr& clip, float volume, float pitch, bool loop) override;
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  void Stop(VoiceId voice) override;
  void StopAll() override;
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

  // The mixer's output format, for tests.
  int OutputFrequency() const { return m_frequency; }
  // The mixer channel a voice sounds on; -1 when it is gone.
  int ChannelOf(VoiceId voice) const;

 private:
  // Chunks by clip key, shared with the clips so the last clip to go frees
  // its chunk, and a clip that outlives the device frees nothing.
  struct ChunkTable {
    std::unordered_map<std::uint32_t, ChunkPtr> chunks;
  };
  struct Voice {
    AudioClipPtr clip;
    int channel = -1;
    float volume = 1.f;
    float pitch = 1.f;
    bool loop = false;
    bool loopingInMixer = false;  // the mixer repeats the chunk by itself
    bool paused = false;
    double position = 0.0;  // seconds into the current pass
  };
  struct MusicTrack {
    AudioClipPtr clip;
    float volume = 1.f;
    float fade = 1.f;
    float fadeRate = 0.f;
  };

  MixerAudioDevice(int frequency, Uint16 format, int channels);
  Mix_Chunk* ChunkOf(const AudioClipPtr& clip) const;
  int FreeChannel();
  bool StartOnChannel(Voice& voice, int channel);
  void ApplyVolume(const Voice& voice) const;
  void ApplyMusicVolume() const;
  Voice* Find(VoiceId voice);
  const Voice* Find(VoiceId voice) const;

  int m_frequency;
  Uint16 m_format;
  int m_outputChannels;
  std::shared_ptr<ChunkTable> m_chunks = std::make_shared<ChunkTable>();
  std::uint32_t m_nextClipKey = 1;
  std::map<VoiceId, Voice> m_voices;  // id order is age order
  VoiceId m_nextVoice = 1;
  float m_masterVolume = 1.f;
  MusicTrack m_music;
};

}  // namespace engine
