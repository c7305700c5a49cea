/*
 * Renders a list of timed notes into one mono buffer. RenderSong converts beats to frames through
 * Timing and sends each note to RenderTone or RenderDrum, which pass a per-sample lambda to a Bus
 * that adds the values into the dry or the wet buffer. The echo reads the finished wet buffer, so
 * the notes have to be written before that pass. Peak scaling comes last because it needs the
 * loudest sample of the whole mix.
 */
#include "engine/core/synth/Song.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <numbers>

#include "engine/core/synth/Noise.h"

namespace engine {
namespace {

constexpr int kTableSize = 2048;
constexpr float kTwoPi = 2.f * std::numbers::pi_v<float>;

// One cycle of a waveform built from a few harmonics, peak 1. Harmonics are
// kept low enough that the table stays free of aliasing for melody notes.
class Wavetable {
 public:
  Wavetable(std::initializer_list<float> harmonics) {
    float peak = 0.f;
    for (int i = 0; i < kTableSize; ++i) {
      const float x = static_cast<float>(i) / kTableSize;
      float value = 0.f;
      int n = 1;
      for (float amplitude : harmonics) value += amplitude * std::sin(kTwoPi * static_cast<float>(n++) * x);
      m_samples[static_cast<std::size_t>(i)] = value;
      peak = std::max(peak, std::abs(value));
    }
    // Needs at least one non-zero harmonic, since a peak of 0 would fill the table with NaN.
    for (int i = 0; i < kTableSize; ++i) m_samples[static_cast<std::size_t>(i)] /= peak;
    m_samples[kTableSize] = m_samples[0];  // guard for the interpolation
  }

  // phase in [0, 1)
  float Read(float phase) const {
    // Scaling by a power of two is exact, so a phase below 1 keeps index at 2047 or less. Phase
    // 0.9998 gives position 2047.59, which blends sample 2047 with the guard at 2048.
    const float position = phase * kTableSize;
    const auto index = static_cast<std::size_t>(position);
    const float fraction = position - static_cast<float>(index);
    return m_samples[index] + (m_samples[index + 1] - m_samples[index]) * fraction;
  }

 private:
  std::array<float, kTableSize + 1> m_samples{};
};

const Wavetable& SineTable() {
  static const Wavetable table{1.f};
  return table;
}

struct ToneVoice {
  const Wavetable* table;
  float attack;   // seconds to full level
  float decay;    // seconds for the level to fall most of the way to sustain
  float sustain;  // 0..1 while the note is held
  float release;  // seconds to silence after the note ends
  float detuneCents;  // > 0: two voices, this far either side of the pitch
};

// The tonal instruments; drums return nothing.
const ToneVoice* VoiceOf(Instrument instrument) {
  // Tables and voices are function statics, so they are built once and the returned pointers stay
  // valid for later calls.
  static const Wavetable padTable{1.f, 0.45f, 0.22f, 0.12f, 0.06f, 0.03f};
  static const Wavetable bellTable{1.f, 0.32f, 0.1f, 0.07f};
  static const Wavetable pluckTable{1.f, 0.5f, 0.25f, 0.12f};
  static const Wavetable bassTable{1.f, 0.28f, 0.08f};
  static const Wavetable driveTable{1.f, 0.5f, 0.33f, 0.25f, 0.2f, 0.16f, 0.14f, 0.12f};
  // The zero holds the sixth harmonic's place so that 0.12 lands on the seventh.
  static const Wavetable leadTable{1.f, 0.15f, 0.33f, 0.05f, 0.2f, 0.f, 0.12f};
  static const ToneVoice pad{&padTable, 0.45f, 1.2f, 0.8f, 0.9f, 6.f};
  static const ToneVoice bell{&bellTable, 0.004f, 0.45f, 0.18f, 0.4f, 0.f};
  // With a sustain of 0 the sound dies away even while the note is held.
  static const ToneVoice pluck{&pluckTable, 0.003f, 0.16f, 0.f, 0.08f, 0.f};
  static const ToneVoice bass{&bassTable, 0.01f, 0.35f, 0.55f, 0.12f, 0.f};
  static const ToneVoice drive{&driveTable, 0.004f, 0.12f, 0.45f, 0.04f, 0.f};
  static const ToneVoice lead{&leadTable, 0.012f, 0.25f, 0.65f, 0.09f, 4.f};
  switch (instrument) {
    case Instrument::Pad: return &pad;
    case Instrument::Bell: return &bell;
    case Instrument::Pluck: return &pluck;
    case Instrument::Bass: return &bass;
    case Instrument::Drive: return &drive;
    case Instrument::Lead: return &lead;
    case Instrument::Kick:
    case Instrument::Snare:
    case Instrument::HiHat: return nullptr;
  }
  return nullptr;
}

// How long each drum rings, in seconds.
float DrumSeconds(Instrument drum) {
  switch (drum) {
    case Instrument::Kick: return 0.3f;
    case Instrument::Snare: return 0.22f;
    default: return 0.09f;
  }
}


// Where a note's samples land: straight into a long enough buffer, or
// wrapped round the loop.
class Bus {
 public:
  Bus(std::vector<float>& samples, bool wrap) : m_samples(samples), m_wrap(wrap) {}

  // Calls sample(i) for i in [0, frames) and adds it from `start` on.
  template <class Sample>
  void Write(std::size_t start, std::size_t frames, Sample&& sample) {
    const std::size_t size = m_samples.size();
    if (size == 0) return;
    // With 100 samples, a wrapped start of 250 lands on 50, and 80 frames then fill 50 to 99 and 0
    // to 29. A sound longer than the loop keeps lapping and adds onto itself.
    std::size_t index = m_wrap ? start % size : start;
    for (std::size_t i = 0; i < frames; ++i) {
      if (index >= size) {
        if (!m_wrap) return;
        index = 0;
      }
      // The renderers' lambdas carry phase and level from one call to the next, so i has to rise
      // by one without gaps.
      m_samples[index++] += sample(i);
    }
  }

 private:
  std::vector<float>& m_samples;
  bool m_wrap;
};

struct Timing {
  double framesPerBeat;
  float rate;
  std::size_t Frames(float beats) const {
    // A negative beat or length counts as 0, because a negative value has no meaning as an
    // unsigned frame count.
    return static_cast<std::size_t>(std::llround(std::max(0.0, static_cast<double>(beats) * framesPerBeat)));
  }
  std::size_t Seconds(float seconds) const {
    return static_cast<std::size_t>(std::llround(static_cast<double>(seconds) * rate));
  }
};

// Adds one note as attack, decay towards sustain, then a straight fade that starts where the held
// part stopped. The release is written after the held frames, so the note takes up more room than
// its beats.
void RenderTone(const ToneVoice& voice, const SongNote& note, float gain, const Timing& timing, Bus& bus) {
  const std::size_t held = timing.Frames(note.beats);
  const std::size_t release = std::max<std::size_t>(1, timing.Seconds(voice.release));
  const float attackFrames = std::max(1.f, voice.attack * timing.rate);
  // Multiplying by this once per frame leaves 1/e, about 37%, of the gap above sustain after
  // `decay` seconds.
  const float decayStep = std::exp(-1.f / std::max(1.f, voice.decay * timing.rate));
  const float frequency = MidiFrequency(static_cast<float>(note.midi));
  const bool doubled = voice.detuneCents > 0.f;
  // 6 cents give a factor of 1.00347, so a 440 Hz note becomes a pair at about 441.5 and 438.5 Hz.
  const float spread = std::pow(2.f, voice.detuneCents / 1200.f);
  const float stepA = frequency * (doubled ? spread : 1.f) / timing.rate;
  const float stepB = frequency / spread / timing.rate;
  // Two voices at half gain peak no higher than one at full gain.
  const float voiceGain = gain * std::clamp(note.velocity, 0.f, 1.f) * (doubled ? 0.5f : 1.f);

  float phaseA = 0.f, phaseB = 0.25f;  // the second voice starts apart so the pair does not thump
  float decayLevel = 1.f, level = 0.f, releaseFrom = 0.f;
  bus.Write(timing.Frames(note.beat), held + release, [&](std::size_t i) {
    const float t = static_cast<float>(i);
    if (i < held) {
      if (t < attackFrames) {
        level = t / attackFrames;
      } else {
        level = voice.sustain + (1.f - voice.sustain) * decayLevel;
        decayLevel *= decayStep;
      }
      // Remembering the last held level lets a note that ends during its attack fade from there
      // without a jump. A note held for zero frames leaves this at 0 and is silent.
      releaseFrom = level;
    } else {
      level = releaseFrom * (1.f - static_cast<float>(i - held) / static_cast<float>(release));
    }
    float value = voice.table->Read(phaseA);
    phaseA += stepA;
    // One subtraction is enough only while the step is below 1, meaning a pitch under the sample
    // rate. Read needs the phase back in [0, 1).
    if (phaseA >= 1.f) phaseA -= 1.f;
    if (doubled) {
      value += voice.table->Read(phaseB);
      phaseB += stepB;
      if (phaseB >= 1.f) phaseB -= 1.f;
    }
    return value * level * voiceGain;
  });
}

// A first-order high-pass: keeps the hiss, drops the rumble.
struct HighPass {
  float coefficient;
  float previousIn = 0.f, out = 0.f;
  float Step(float in) {
    // For a steady input the difference is 0 and the output shrinks by the coefficient each step,
    // so 0.5 halves it per sample.
    out = coefficient * (out + in - previousIn);
    previousIn = in;
    return out;
  }
};

// The length comes from DrumSeconds alone, so the note's `beats` has no effect here.
void RenderDrum(Instrument drum, const SongNote& note, float gain, std::uint32_t seed, const Timing& timing, Bus& bus) {
  const std::size_t frames = timing.Seconds(DrumSeconds(drum));
  const float rate = timing.rate;
  const float velocity = gain * std::clamp(note.velocity, 0.f, 1.f);
  const Wavetable& sine = SineTable();
  // A zero state would make xorshift return the same value for ever, so the lowest bit is forced
  // on.
  NoiseSource noise{seed | 1u};
  HighPass first{drum == Instrument::HiHat ? 0.5f : 0.78f};
  HighPass second{0.5f};
  // Per-sample decay factors for exp(-t / tau).
  auto fall = [rate](float tau) { return std::exp(-1.f / (tau * rate)); };
  const float bodyFall = fall(drum == Instrument::Kick ? 0.16f : drum == Instrument::Snare ? 0.07f : 0.022f);
  const float sweepFall = fall(drum == Instrument::Kick ? 0.035f : 0.04f);
  // A 1.5 ms rise, about 72 frames at 48000 Hz, keeps the drum from starting with a click.
  const float attackFrames = 0.0015f * rate;
  float body = 1.f, sweep = 1.f, phase = 0.f;
  bus.Write(timing.Frames(note.beat), frames, [&](std::size_t i) {
    const float t = static_cast<float>(i);
    const float onset = t < attackFrames ? t / attackFrames : 1.f;
    // Fade the last tenth so the drum ends at silence.
    const float tail = std::min(1.f, 10.f * (1.f - t / static_cast<float>(frames)));
    float value = 0.f;
    switch (drum) {
      case Instrument::Kick:
        value = sine.Read(phase) * body;
        // The pitch starts at 48 + 90 = 138 Hz and sinks towards 48 Hz as sweep decays.
        phase += (48.f + 90.f * sweep) / rate;
        break;
      case Instrument::Snare:
        // Here sweep sets the level of the 190 Hz tone, which fades faster (0.04 s) than the noise
        // (0.07 s).
        value = 0.75f * first.Step(noise.Next()) * body + 0.55f * sine.Read(phase) * sweep;
        phase += 190.f / rate;
        break;
      default:
        value = second.Step(first.Step(noise.Next())) * body * 1.6f;
        break;
    }
    if (phase >= 1.f) phase -= 1.f;
    body *= bodyFall;
    sweep *= sweepFall;
    return value * onset * tail * velocity;
  });
}

std::size_t ReleaseFrames(const SongPart& part, const Timing& timing) {
  const ToneVoice* voice = VoiceOf(part.instrument);
  // RenderTone's release lasts at least one frame, and the extra frame leaves room for it even if
  // the release rounds to 0.
  return voice ? timing.Seconds(voice->release) + 1 : timing.Seconds(DrumSeconds(part.instrument));
}

// The length of a one-shot song: until its last note has died away.
std::size_t OneShotFrames(const Song& song, const Timing& timing, std::size_t echoFrames) {
  // Stays 0 for a song without notes, which RenderSong answers with an empty result.
  std::size_t end = 0;
  bool echo = false;
  for (const SongPart& part : song.parts) {
    const std::size_t tail = ReleaseFrames(part, timing);
    const bool drum = VoiceOf(part.instrument) == nullptr;
    for (const SongNote& note : part.notes)
      end = std::max(end, timing.Frames(note.beat) + (drum ? 0 : timing.Frames(note.beats)) + tail);
    echo = echo || (part.echo && !part.notes.empty());
  }
  // The second echo tap lies two delays back, so the tail needs that much extra room.
  return end + (echo ? 2 * echoFrames : 0);
}

// Each drum hit gets its own noise, fixed by where it falls in the loop, so
// a hit sounds the same on every pass.
std::uint32_t DrumSeed(const Song& song, std::uint32_t partIndex, const SongNote& note, const Timing& timing) {
  // In a 16-beat loop, a hit at beat 17 gets the seed of beat 1, the place it wraps to.
  const float place = song.beats > 0.f ? std::fmod(note.beat, song.beats) : note.beat;
  std::uint32_t seed = song.seed * 2654435761u ^ partIndex * 40503u ^ static_cast<std::uint32_t>(timing.Frames(place));
  // These steps stir the high bits into the low ones, so hits at neighbouring frames do not start
  // from similar seeds.
  seed ^= seed >> 15;
  seed *= 2246822519u;
  seed ^= seed >> 13;
  return seed;
}

}  // namespace

// Twelve notes double the frequency: 69 gives 440 Hz, 81 gives 880 and 57 gives 220.
float MidiFrequency(float midi) { return 440.f * std::pow(2.f, (midi - 69.f) / 12.f); }

std::size_t SongLoopFrames(const Song& song, int sampleRate) {
  // Written as a negation so that a NaN tempo is rejected too.
  if (!(song.bpm > 0.f) || sampleRate <= 0) return 0;
  // At 120 bpm and 48000 Hz a beat is 60 * 48000 / 120 = 24000 frames.
  const Timing timing{60.0 * sampleRate / song.bpm, static_cast<float>(sampleRate)};
  return timing.Frames(song.beats);
}

std::vector<float> RenderSong(const Song& song, int sampleRate) {
  if (!(song.bpm > 0.f) || sampleRate <= 0) return {};
  const Timing timing{60.0 * sampleRate / song.bpm, static_cast<float>(sampleRate)};
  const std::size_t echoFrames = timing.Frames(song.echoBeats);
  // The loop length must keep matching SongLoopFrames, which reports it without rendering.
  const std::size_t frames = song.loop ? timing.Frames(song.beats) : OneShotFrames(song, timing, echoFrames);
  if (frames == 0) return {};

  std::vector<float> dry(frames, 0.f);
  std::vector<float> wet(frames, 0.f);
  // Each Bus holds a reference to its vector, so neither may be replaced while notes are being
  // written.
  Bus dryBus(dry, song.loop), wetBus(wet, song.loop);
  std::uint32_t partIndex = 0;
  for (const SongPart& part : song.parts) {
    Bus& bus = part.echo ? wetBus : dryBus;
    const ToneVoice* voice = VoiceOf(part.instrument);
    // Counting from 1 lets the first part's index change the drum seed too, as an index of 0 would
    // add nothing.
    ++partIndex;
    for (const SongNote& note : part.notes) {
      if (voice)
        RenderTone(*voice, note, part.level, timing, bus);
      else
        RenderDrum(part.instrument, note, part.level, DrumSeed(song, partIndex, note, timing), timing, bus);
    }
  }

  // Two echo taps behind the wet parts; a loop takes them from its own end.
  const float firstTap = song.echoLevel, secondTap = 0.5f * song.echoLevel * song.echoLevel;
  auto wetAt = [&](std::size_t i, std::size_t back) {
    // Keeps the unsigned subtraction below from wrapping under zero. In a loop of 1000 frames with
    // a delay of 300, frame 100 reads frame 800. A tap longer than the whole buffer is dropped.
    if (back > frames) return 0.f;
    if (i >= back) return wet[i - back];
    return song.loop ? wet[frames - (back - i)] : 0.f;
  };
  float peak = 0.f;
  for (std::size_t i = 0; i < frames; ++i) {
    float value = dry[i] + wet[i];
    // With no delay the taps would only make the wet parts louder, so they are skipped.
    if (echoFrames > 0) value += firstTap * wetAt(i, echoFrames) + secondTap * wetAt(i, 2 * echoFrames);
    // Reusing dry for the result is fine because the taps read only wet, so no echo feeds into
    // another.
    dry[i] = value;
    peak = std::max(peak, std::abs(value));
  }
  // A silent mix is left alone, as scaling it would divide by zero. Otherwise a mix peaking at 1.5
  // with a target of 0.6 is multiplied by 0.4.
  if (peak > 0.f) {
    const float scale = std::clamp(song.peak, 0.f, 1.f) / peak;
    for (float& sample : dry) sample *= scale;
  }
  return dry;
}

}  // namespace engine
