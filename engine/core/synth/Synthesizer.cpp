/*
 * Renders a SynthRecipe into mono samples. Synthesize steps one or two Oscillators side by side,
 * mixes them by level, shapes the result with EnvelopeLevel unless the recipe loops, and clamps
 * it. An Oscillator carries its phase from call to call, so it has to be sampled once per frame,
 * in order. GeneratorForName wraps this in a callable that renders once it is given a sample rate.
 */
#include "engine/core/synth/Synthesizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/synth/Noise.h"

namespace engine {
namespace {

// One running oscillator: phase in [0, 1) and, for noise, the held value.
class Oscillator {
 public:
  Oscillator(const Tone& tone, const SynthRecipe& recipe, std::uint32_t seed)
      : m_tone(tone), m_duration(recipe.duration), m_noise{seed ? seed : 1u} {
    if (recipe.loop) {
      // Whole cycles over the clip, and no glide, so the loop point is seamless.
      const float cycles = std::max(1.f, std::round(tone.startFrequency * recipe.duration));
      // A 233.08 Hz tone over 8 s makes 1864.7 cycles, which rounds to 1865 and so plays at
      // 233.125 Hz. The division relies on Synthesize having rejected a duration of 0.
      m_tone.startFrequency = m_tone.endFrequency = cycles / recipe.duration;
    }
    // Draws the first noise value now, or noise would stay at 0 until the phase first wraps.
    m_held = m_noise.Next();
  }

  float Sample(float seconds, float sampleRate) {
    const float value = Shape();
    // Adding up small steps keeps the wave continuous while the frequency glides; working the
    // phase out from time and the current frequency would not.
    m_phase += static_cast<double>(Frequency(seconds)) / sampleRate;
    if (m_phase >= 1.0) {
      // A step can exceed one cycle when the frequency is above the sample rate, so all whole
      // cycles are removed.
      m_phase -= std::floor(m_phase);
      m_held = m_noise.Next();
    }
    return value;
  }

 private:
  float Frequency(float seconds) const {
    const float from = m_tone.startFrequency, to = m_tone.endFrequency;
    if (from == to || m_duration <= 0.f) return from;
    const float t = std::clamp(seconds / m_duration, 0.f, 1.f);
    // Equal times give equal ratios: 1400 to 200 Hz passes about 529 Hz halfway, not 800. A ratio
    // needs two positive ends, so other tones glide in a straight line.
    if (from > 0.f && to > 0.f) return from * std::pow(to / from, t);
    return from + (to - from) * t;
  }

  float Shape() const {
    const auto phase = static_cast<float>(m_phase);
    switch (m_tone.waveform) {
      case Waveform::Sine: return std::sin(2.f * std::numbers::pi_v<float> * phase);
      case Waveform::Square: return phase < 0.5f ? 1.f : -1.f;
      case Waveform::Triangle: return 4.f * std::abs(phase - 0.5f) - 1.f;
      case Waveform::Saw: return 2.f * phase - 1.f;
      case Waveform::Noise: return m_held;
    }
    return 0.f;
  }

  Tone m_tone;
  float m_duration;
  NoiseSource m_noise;
  double m_phase = 0.0;  // double: a float drifts audibly over a long loop
  float m_held = 0.f;
};

}  // namespace

float EnvelopeLevel(const Envelope& envelope, float duration, float seconds) {
  float level = envelope.sustain;
  const float decayEnd = envelope.attack + envelope.decay;
  // An attack or decay of 0 makes its test fail, so neither division sees a zero.
  if (seconds < envelope.attack) {
    level = seconds / envelope.attack;
  } else if (seconds < decayEnd) {
    level = 1.f - (1.f - envelope.sustain) * (seconds - envelope.attack) / envelope.decay;
  }
  // The release scales whatever stage it lands in, so a release that starts
  // before the attack has finished still ends in silence without a jump.
  const float left = duration - seconds;
  // With duration 0.18, release 0.08 and sustain 0.4, the level at 0.14 s is 0.4 * 0.04 / 0.08 =
  // 0.2.
  if (envelope.release > 0.f && left < envelope.release) level *= std::max(left, 0.f) / envelope.release;
  return std::clamp(level, 0.f, 1.f);
}

std::vector<float> Synthesize(const SynthRecipe& recipe, int sampleRate) {
  if (!(recipe.duration > 0.f) || sampleRate <= 0) return {};
  const auto count = static_cast<std::size_t>(std::lround(static_cast<double>(recipe.duration) * sampleRate));
  const float rate = static_cast<float>(sampleRate);

  Oscillator first(recipe.tone, recipe, recipe.seed);
  std::optional<Oscillator> second;
  float levels = std::max(recipe.tone.level, 0.f);
  if (recipe.second) {
    // A different seed keeps two noise tones from running in lockstep.
    second.emplace(*recipe.second, recipe, recipe.seed * 747796405u + 1u);
    levels += std::max(recipe.second->level, 0.f);
  }
  // Normalise the mix only when it could clip.
  const float mixScale = levels > 1.f ? 1.f / levels : 1.f;
  const float volume = std::clamp(recipe.volume, 0.f, 1.f);

  std::vector<float> samples(count);
  for (std::size_t i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / rate;
    // A negative level counts as silence, the same way as in the sum behind mixScale.
    float mix = std::max(recipe.tone.level, 0.f) * first.Sample(t, rate);
    if (second) mix += std::max(recipe.second->level, 0.f) * second->Sample(t, rate);
    const float gain = recipe.loop ? 1.f : EnvelopeLevel(recipe.envelope, recipe.duration, t);
    samples[i] = std::clamp(mix * mixScale * volume * gain, -1.f, 1.f);
  }
  return samples;
}

AudioGenerator GeneratorForName(std::string_view name) {
  // The recipe is worked out now and captured by value, so the generator does not depend on the
  // text behind `name` staying alive.
  return [recipe = RecipeForName(name)](int sampleRate) { return Synthesize(recipe, sampleRate); };
}

}  // namespace engine
