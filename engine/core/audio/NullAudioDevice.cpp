/*
 * Tracks voices and one music track by time alone. LoadClip takes the length from the file's
 * header, Play files a voice under a new id, and Advance moves positions and fades and erases
 * voices that have run out. A stopped or ended voice is simply absent from the map, so calls with
 * its id change nothing and queries give false or 0.
 */
#include "engine/core/audio/NullAudioDevice.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/core/app/Log.h"
#include "engine/core/audio/AudioFormat.h"

namespace engine {
namespace {
float ClampVolume(float volume) { return std::clamp(volume, 0.f, 1.f); }
// A negative rate would play backwards, which no device of ours does.
float ClampPitch(float pitch) { return std::max(pitch, 0.f); }
}  // namespace

AudioClipPtr NullAudioDevice::LoadClip(std::string name, std::string_view bytes) {
  const std::optional<AudioFormat> format = ParseAudioFormat(bytes);
  if (!format) {
    LogError("not a readable WAV or Ogg Vorbis clip: " + name);
    return nullptr;
  }
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  clip->length = static_cast<float>(format->LengthSeconds());
  clip->frequency = format->frequency;
  clip->channels = format->channels;
  clip->frames = format->frames;
  // Keys count up per device, so loading the same bytes twice gives two clips with different keys.
  clip->deviceKey = m_nextClipKey++;
  return clip;
}

VoiceId NullAudioDevice::Play(const AudioClipPtr& clip, float volume, float pitch, bool loop) {
  if (!clip) {
    LogWarning("asked to play an audio voice without a clip");
    return kNoVoice;
  }
  // Ids start at 1, which leaves kNoVoice (0) free to mean no voice.
  const VoiceId id = m_nextVoice++;
  m_voices[id] = Voice{clip, ClampVolume(volume), ClampPitch(pitch), loop, false, 0.0};
  return id;
}

NullAudioDevice::Voice* NullAudioDevice::Find(VoiceId voice) {
  auto it = m_voices.find(voice);
  return it == m_voices.end() ? nullptr : &it->second;
}

const NullAudioDevice::Voice* NullAudioDevice::Find(VoiceId voice) const {
  auto it = m_voices.find(voice);
  return it == m_voices.end() ? nullptr : &it->second;
}

void NullAudioDevice::Pause(VoiceId voice) {
  if (Voice* v = Find(voice)) v->paused = true;
}

void NullAudioDevice::Resume(VoiceId voice) {
  if (Voice* v = Find(voice)) v->paused = false;
}

bool NullAudioDevice::IsPlaying(VoiceId voice) const {
  const Voice* v = Find(voice);
  // Being in the map and not paused is enough, since Advance erases a voice that reaches its end.
  return v && !v->paused;
}

bool NullAudioDevice::IsPaused(VoiceId voice) const {
  const Voice* v = Find(voice);
  return v && v->paused;
}

void NullAudioDevice::SetVolume(VoiceId voice, float volume) {
  if (Voice* v = Find(voice)) v->volume = ClampVolume(volume);
}

void NullAudioDevice::SetPitch(VoiceId voice, float pitch) {
  if (Voice* v = Find(voice)) v->pitch = ClampPitch(pitch);
}

void NullAudioDevice::SetLoop(VoiceId voice, bool loop) {
  if (Voice* v = Find(voice)) v->loop = loop;
}

void NullAudioDevice::SetMasterVolume(float volume) { m_masterVolume = ClampVolume(volume); }

float NullAudioDevice::VoiceVolume(VoiceId voice) const {
  const Voice* v = Find(voice);
  return v ? v->volume : 0.f;
}

double NullAudioDevice::VoicePosition(VoiceId voice) const {
  const Voice* v = Find(voice);
  return v ? v->position : 0.0;
}

void NullAudioDevice::PlayMusic(const AudioClipPtr& clip, float volume, float fadeInSeconds) {
  if (!clip) {
    StopMusic();
    return;
  }
  m_music.clip = clip;
  m_music.volume = ClampVolume(volume);
  const bool fades = fadeInSeconds > 0.f;
  m_music.fade = fades ? 0.f : 1.f;
  // A fade-in of 2 seconds gives a rate of 0.5, so after 1 second MusicVolume is half the set
  // volume. Overwriting the rate also cancels a fade-out under way.
  m_music.fadeRate = fades ? 1.f / fadeInSeconds : 0.f;
}

void NullAudioDevice::StopMusic(float fadeOutSeconds) {
  if (!m_music.clip) return;
  if (fadeOutSeconds > 0.f) {
    // The track still counts as playing until Advance brings fade to 0. The rate is that of a full
    // fade, so a track at fade 0.5 stopped over 2 seconds is gone after 1.
    m_music.fadeRate = -1.f / fadeOutSeconds;
    return;
  }
  m_music = MusicTrack{};
}

void NullAudioDevice::SetMusicVolume(float volume) { m_music.volume = ClampVolume(volume); }

void NullAudioDevice::Advance(double realSeconds) {
  // Written as a negation so that NaN is refused along with zero and negative times.
  if (!(realSeconds > 0.0)) return;
  for (auto it = m_voices.begin(); it != m_voices.end();) {
    Voice& v = it->second;
    bool ended = false;
    if (!v.paused) {
      // Half a real second at pitch 2 moves 1 second into the clip, while pitch 0 holds the voice
      // in place.
      v.position += realSeconds * static_cast<double>(v.pitch);
      // A loop keeps the overshoot: position 2.5 in a 1 second clip becomes 0.5. Zero length is
      // left out because fmod by 0 gives NaN.
      const double length = static_cast<double>(v.clip->length);
      if (!v.loop)
        ended = v.position >= length;
      else if (length > 0.0)
        v.position = std::fmod(v.position, length);
    }
    // Erasing invalidates the iterator, so the loop continues from the one erase returns.
    it = ended ? m_voices.erase(it) : std::next(it);
  }
  if (m_music.clip && m_music.fadeRate != 0.f) {
    m_music.fade += m_music.fadeRate * static_cast<float>(realSeconds);
    if (m_music.fade >= 1.f) {
      m_music.fade = 1.f;
      m_music.fadeRate = 0.f;
    } else if (m_music.fade <= 0.f) {
      m_music = MusicTrack{};  // faded out
    }
  }
}

}  // namespace engine
