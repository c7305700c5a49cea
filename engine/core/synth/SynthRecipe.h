#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

enum class Waveform : std::uint8_t { Sine, Square, Triangle, Saw, Noise };

// One oscillator. The frequency glides from start to end over the sound
// (exponentially, so the glide sounds even). For noise the frequency is how
// often a new random value is drawn: high hisses, low rumbles.
struct Tone {
  Waveform waveform = Waveform::Sine;
  float startFrequency = 440.f;  // Hz
  float endFrequency = 440.f;    // Hz
  float level = 1.f;             // mix weight against the other tone
};

// Attack rises from silence to full, decay falls to the sustain level, and
// the release fades to silence over the last `release` seconds of the sound.
struct Envelope {
  float attack = 0.005f;  // seconds
  float decay = 0.05f;    // seconds
  float sustain = 0.6f;   // 0..1
  float release = 0.05f;  // seconds, taken from the end of the duration
};

// Everything needed to synthesise one short sound.
struct SynthRecipe {
  Tone tone;
  std::optional<Tone> second;  // mixed in at its own level
  float duration = 0.2f;       // seconds, release included
  Envelope envelope;
  float volume = 0.8f;  // peak amplitude, 0..1
  // Music beds: no envelope, no glide, and every frequency snapped to whole
  // cycles over the duration, so the last sample runs straight into the
  // first when the clip loops.
  bool loop = false;
  std::uint32_t seed = 1;  // noise generator start
};

// The kinds of sound a name can ask for.
enum class SoundFamily : std::uint8_t { Click, Hit, Whoosh, Zap, Chime, Thud, Fanfare, Fall, Pad };

// Background music: "Music/..." (also below "Audio/"), or a name with
// "bgm" or "music" in it. ASCII case is ignored.
bool IsMusicName(std::string_view name);

// The family a sound name suggests: the first keyword found, in a fixed
// table order (music, swing/whoosh, click, win, lose, zap, hit, chime,
// thud), else one of the six effect families picked by the name's hash.
SoundFamily FamilyForName(std::string_view name);

// A short, distinctive sound for any name, so every sound the game asks for
// is audible and has a length before real recordings exist. Deterministic:
// the same name always gives the same recipe (the hash is FNV-1a over the
// lower-cased name, never std::hash). The hash also shifts the pitch by a
// few semitones and the length a little, so two names of one family differ.
SynthRecipe RecipeForName(std::string_view name);

// The family's base recipe, before the name's variation.
SynthRecipe RecipeForFamily(SoundFamily family);

}  // namespace engine
