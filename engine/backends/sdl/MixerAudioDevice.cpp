/*
 * Plays clips on explicitly chosen SDL_mixer channels and keeps a voice record beside each, since
 * the mixer knows nothing of voice ids, positions or fades. LoadClip decodes into a chunk table
 * keyed by clip; Play finds a channel, starts the chunk there and then records the voice. Finished
 * voices linger in the map until Advance or FreeChannel removes them, so a channel belongs to at
 * most one voice. Advance has to run regularly: it restarts loops the mixer is not repeating,
 * tracks positions and steps the music fade. What is heard is the product of a sound's own volume,
 * the master volume and, for music, the fade.
 */
#include "engine/backends/sdl/MixerAudioDevice.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>
#include <vector>

#include "engine/core/app/Log.h"
#include "engine/core/audio/AudioFormat.h"

namespace engine {
namespace {

constexpr int kMusicChannel = 0;

float ClampVolume(float volume) { return std::clamp(volume, 0.f, 1.f); }

// Scales 0..1 to the mixer's 0..128, so 0.5 gives 64.
int ToMixerVolume(float volume) { return static_cast<int>(std::lround(ClampVolume(volume) * MIX_MAX_VOLUME)); }

}  // namespace

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::Open(std::string* error) {
  auto fail = [error](const char* what) {
    if (error) *error = std::string(what) + ": " + SDL_GetError();
    return nullptr;
  };
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail("no audio system");
  // Without libvorbis the mixer still reads Ogg through its built-in decoder.
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    // The message is taken before the shutdown calls, which could replace SDL's error text.
    auto result = fail("no audio output");
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return result;
  }
  int frequency = kSampleRate, channels = 2;
  Uint16 format = MIX_DEFAULT_FORMAT;
  // Reads back what was actually opened; LoadClip needs it to turn a chunk's bytes into seconds.
  Mix_QuerySpec(&frequency, &format, &channels);
  Mix_AllocateChannels(kChannels);
  Mix_ReserveChannels(1);  // music's
  return std::unique_ptr<MixerAudioDevice>(new MixerAudioDevice(frequency, format, channels));
}

MixerAudioDevice::MixerAudioDevice(int frequency, Uint16 format, int channels)
    : m_frequency(frequency), m_format(format), m_outputChannels(channels) {}

MixerAudioDevice::~MixerAudioDevice() {
  // Silences the channels first, so none is still reading a chunk when the clips and the table let
  // it go.
  Mix_HaltChannel(-1);
  m_voices.clear();
  m_music = MusicTrack{};
  m_chunks.reset();  // frees the chunks while the mixer is still open
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioClipPtr MixerAudioDevice::LoadClip(std::string name, std::string_view bytes) {
  ChunkPtr chunk;
  if (bytes.size() <= static_cast<std::size_t>(INT_MAX)) {
    // Closed here: the mixer forgets to free the stream when it cannot read it.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (stream) {
      chunk.reset(Mix_LoadWAV_RW(stream, 0));
      SDL_RWclose(stream);
    }
  }
  if (!chunk) {
    LogError("not a readable WAV or Ogg Vorbis clip: " + name + " (" + Mix_GetError() + ")");
    return nullptr;
  }
  // The chunk is already in the output format, so its length follows from that: with 16-bit stereo
  // a frame is 4 bytes, and 176400 bytes are 44100 frames, one second at 44100 Hz.
  const int bytesPerFrame = SDL_AUDIO_BITSIZE(m_format) / 8 * m_outputChannels;
  const std::uint64_t decodedFrames = bytesPerFrame > 0 ? chunk->alen / static_cast<Uint32>(bytesPerFrame) : 0;
  const std::optional<AudioFormat> header = ParseAudioFormat(bytes);

  auto* clip = new AudioClip;
  clip->name = std::move(name);
  clip->length = static_cast<float>(static_cast<double>(decodedFrames) / m_frequency);
  // These describe the source as its header gives it, and fall back to the decoded figures when
  // the header cannot be parsed.
  clip->frequency = header ? header->frequency : m_frequency;
  clip->channels = header ? header->channels : m_outputChannels;
  clip->frames = header ? header->frames : decodedFrames;
  clip->deviceKey = m_nextClipKey++;
  m_chunks->chunks.emplace(clip->deviceKey, std::move(chunk));
  // The deleter holds the table weakly. A strong reference in a surviving clip would keep the
  // chunks alive past the destructor's reset, to be freed after the mixer had closed.
  std::weak_ptr<ChunkTable> table = m_chunks;
  return AudioClipPtr(clip, [table](const AudioClip* gone) {
    if (auto live = table.lock()) live->chunks.erase(gone->deviceKey);
    delete gone;
  });
}

Mix_Chunk* MixerAudioDevice::ChunkOf(const AudioClipPtr& clip) const {
  if (!clip) return nullptr;
  auto it = m_chunks->chunks.find(clip->deviceKey);
  return it == m_chunks->chunks.end() ? nullptr : it->second.get();
}

MixerAudioDevice::Voice* MixerAudioDevice::Find(VoiceId voice) {
  auto it = m_voices.find(voice);
  return it == m_voices.end() ? nullptr : &it->second;
}

const MixerAudioDevice::Voice* MixerAudioDevice::Find(VoiceId voice) const {
  auto it = m_voices.find(voice);
  return it == m_voices.end() ? nullptr : &it->second;
}

int MixerAudioDevice::ChannelOf(VoiceId voice) const {
  const Voice* v = Find(voice);
  return v ? v->channel : -1;
}

// Prefers a silent channel, then cuts off the oldest voice that does not loop, and gives -1 when
// loops hold them all. A paused channel still counts as playing to the mixer, so it is not taken
// as silent, but a paused one-shot can be cut off.
int MixerAudioDevice::FreeChannel() {
  // A looping voice whose pass just ended still owns its channel: Advance
  // starts it again.
  std::vector<bool> held(kChannels, false);
  for (const auto& [id, v] : m_voices)
    if (v.loop) held[static_cast<std::size_t>(v.channel)] = true;
  for (int channel = kMusicChannel + 1; channel < kChannels; ++channel) {
    if (held[static_cast<std::size_t>(channel)] || Mix_Playing(channel) != 0) continue;
    // Whatever voice had this channel has run out.
    std::erase_if(m_voices, [channel](const auto& item) { return item.second.channel == channel; });
    return channel;
  }
  for (auto it = m_voices.begin(); it != m_voices.end(); ++it) {
    if (it->second.loop) continue;
    const int channel = it->second.channel;
    // Halted before the erase, which may drop the last reference to the clip and free its chunk.
    Mix_HaltChannel(channel);
    m_voices.erase(it);
    return channel;
  }
  return -1;
}

void MixerAudioDevice::ApplyVolume(const Voice& voice) const {
  Mix_Volume(voice.channel, ToMixerVolume(voice.volume * m_masterVolume));
}

void MixerAudioDevice::ApplyMusicVolume() const {
  Mix_Volume(kMusicChannel, ToMixerVolume(m_music.volume * m_music.fade * m_masterVolume));
}

bool MixerAudioDevice::StartOnChannel(Voice& voice, int channel) {
  voice.channel = channel;
  ApplyVolume(voice);  // before it starts, so the first samples are right
  // The mixer takes -1 as repeat without end and 0 as play once. On failure the caller drops the
  // voice: Play does not store it, Advance erases it.
  if (Mix_PlayChannel(channel, ChunkOf(voice.clip), voice.loopingInMixer ? -1 : 0) != channel) {
    LogWarning("cannot play " + voice.clip->name + ": " + Mix_GetError());
    return false;
  }
  return true;
}

VoiceId MixerAudioDevice::Play(const AudioClipPtr& clip, float volume, float pitch, bool loop) {
  if (!clip) {
    LogWarning("asked to play an audio voice without a clip");
    return kNoVoice;
  }
  // Checked before FreeChannel, which may cut off another voice to make room; a clip that cannot
  // play should not cost one.
  if (!ChunkOf(clip)) {
    LogWarning("the clip " + clip->name + " was not loaded by this audio device");
    return kNoVoice;
  }
  const int channel = FreeChannel();
  if (channel < 0) {
    LogWarning("every sound channel is taken by a looping voice; " + clip->name + " is not played");
    return kNoVoice;
  }
  Voice voice{clip, channel, ClampVolume(volume), std::max(pitch, 0.f), loop, loop, false, 0.0};
  if (!StartOnChannel(voice, channel)) return kNoVoice;
  const VoiceId id = m_nextVoice++;
  m_voices.emplace(id, std::move(voice));
  return id;
}

void MixerAudioDevice::Pause(VoiceId voice) {
  Voice* v = Find(voice);
  if (!v || v->paused) return;
  v->paused = true;
  Mix_Pause(v->channel);
}

void MixerAudioDevice::Resume(VoiceId voice) {
  Voice* v = Find(voice);
  if (!v || !v->paused) return;
  v->paused = false;
  Mix_Resume(v->channel);
}

void MixerAudioDevice::Stop(VoiceId voice) {
  auto it = m_voices.find(voice);
  if (it == m_voices.end()) return;
  Mix_HaltChannel(it->second.channel);
  m_voices.erase(it);
}

void MixerAudioDevice::StopAll() {
  for (const auto& [id, v] : m_voices) Mix_HaltChannel(v.channel);
  m_voices.clear();
}

bool MixerAudioDevice::IsPlaying(VoiceId voice) const {
  const Voice* v = Find(voice);
  // A looping voice counts as playing even in the gap between its pass ending and Advance
  // restarting it.
  return v && !v->paused && (v->loop || Mix_Playing(v->channel) != 0);
}

bool MixerAudioDevice::IsPaused(VoiceId voice) const {
  const Voice* v = Find(voice);
  return v && v->paused;
}

void MixerAudioDevice::SetVolume(VoiceId voice, float volume) {
  if (Voice* v = Find(voice)) {
    v->volume = ClampVolume(volume);
    ApplyVolume(*v);
  }
}

void MixerAudioDevice::SetPitch(VoiceId voice, float pitch) {
  if (Voice* v = Find(voice)) v->pitch = std::max(pitch, 0.f);
}

void MixerAudioDevice::SetLoop(VoiceId voice, bool loop) {
  Voice* v = Find(voice);
  if (!v || v->loop == loop) return;
  // Turning a loop on needs no more than this flag; Advance sees it when the pass ends.
  v->loop = loop;
  if (!loop && v->loopingInMixer) {
    // Let the pass under way finish, then the mixer stops by itself.
    const double left = std::max(0.0, static_cast<double>(v->clip->length) - v->position);
    // A 2 s clip at 0.5 s expires in 1500 ms. At least 1 ms is asked for, since zero would set no
    // expiry and the mixer would go on repeating.
    Mix_ExpireChannel(v->channel, std::max(1, static_cast<int>(std::ceil(left * 1000.0))));
    v->loopingInMixer = false;
  }
}

void MixerAudioDevice::SetMasterVolume(float volume) {
  m_masterVolume = ClampVolume(volume);
  for (const auto& [id, v] : m_voices) ApplyVolume(v);
  if (m_music.clip) ApplyMusicVolume();
}

void MixerAudioDevice::PlayMusic(const AudioClipPtr& clip, float volume, float fadeInSeconds) {
  if (!clip) {
    StopMusic();
    return;
  }
  Mix_Chunk* chunk = ChunkOf(clip);
  // An unknown clip leaves the current music playing, whereas a null one stops it.
  if (!chunk) {
    LogWarning("the music " + clip->name + " was not loaded by this audio device");
    return;
  }
  Mix_HaltChannel(kMusicChannel);
  const bool fades = fadeInSeconds > 0.f;
  // The rate is fade per second: a 2 s fade-in starts at 0 and gains 0.5 each second. Without a
  // fade the level is 1 at once and the rate 0 keeps Advance from touching it.
  m_music = MusicTrack{clip, ClampVolume(volume), fades ? 0.f : 1.f, fades ? 1.f / fadeInSeconds : 0.f};
  ApplyMusicVolume();
  if (Mix_PlayChannel(kMusicChannel, chunk, -1) != kMusicChannel)
    LogWarning("cannot play the music " + clip->name + ": " + Mix_GetError());
}

void MixerAudioDevice::StopMusic(float fadeOutSeconds) {
  if (!m_music.clip) return;
  if (fadeOutSeconds > 0.f) {
    // The music plays on until Advance brings the fade to 0 and stops it. The rate assumes a full
    // fade, so a 2 s fade-out begun at level 0.5 is silent after 1 s.
    m_music.fadeRate = -1.f / fadeOutSeconds;
    return;
  }
  Mix_HaltChannel(kMusicChannel);
  m_music = MusicTrack{};
}

void MixerAudioDevice::SetMusicVolume(float volume) {
  m_music.volume = ClampVolume(volume);
  if (m_music.clip) ApplyMusicVolume();
}

void MixerAudioDevice::Advance(double realSeconds) {
  // Written as a negation so that NaN is turned away along with zero and negative steps.
  if (!(realSeconds > 0.0)) return;
  for (auto it = m_voices.begin(); it != m_voices.end();) {
    Voice& v = it->second;
    bool ended = false;
    // A paused voice neither ages nor ends.
    if (!v.paused) {
      if (Mix_Playing(v.channel) == 0) {
        // A loop switched on mid-pass starts over now, and repeats in the mixer.
        v.loopingInMixer = v.loop;
        v.position = 0.0;
        // A one-shot ends here; a loop ends only if it cannot be started again.
        ended = !v.loop || !StartOnChannel(v, v.channel);
      } else {
        v.position += realSeconds;
        const double length = static_cast<double>(v.clip->length);
        // Wraps with the mixer's own repeats: in a 2 s clip, 1.9 plus 0.2 becomes 0.1. SetLoop
        // relies on this to work out what is left of the pass.
        if (v.loopingInMixer && length > 0.0) v.position = std::fmod(v.position, length);
      }
    }
    it = ended ? m_voices.erase(it) : std::next(it);
  }
  if (m_music.clip && m_music.fadeRate != 0.f) {
    m_music.fade += m_music.fadeRate * static_cast<float>(realSeconds);
    if (m_music.fade >= 1.f) {
      m_music.fade = 1.f;
      m_music.fadeRate = 0.f;
    } else if (m_music.fade <= 0.f) {
      // Called without a fade time, so it halts the channel and clears the track; no volume is
      // left to apply.
      StopMusic();
      return;
    }
    ApplyMusicVolume();
  }
}

}  // namespace engine
