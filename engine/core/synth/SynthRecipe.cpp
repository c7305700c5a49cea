/*
 * Turns a sound name into synthesis settings. RecipeForName lower-cases and hashes the name, lets
 * FamilyForName choose a family, copies that family's base values from RecipeForFamily and then
 * varies pitch and length from the same hash. Nothing is kept between calls, so a name's sound
 * changes only when the tables, their order or the hash change.
 */
#include "engine/core/synth/SynthRecipe.h"

#include <array>
#include <cmath>
#include <string>

namespace engine {
namespace {

// Touches only A to Z and ignores the locale, so other bytes, such as UTF-8 sequences, reach the
// hash unchanged.
std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// FNV-1a: stable across compilers and runs, unlike std::hash.
std::uint32_t HashName(std::string_view lower) {
  std::uint32_t hash = 2166136261u;
  for (char c : lower) {
    // Plain char is signed on some platforms. Without the cast, a byte above 127 would flip the
    // upper bits there and give another hash.
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return hash;
}

// substr stops at the end of the text, so a text shorter than the prefix simply compares unequal.
bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

struct Keywords {
  SoundFamily family;
  std::array<std::string_view, 7> words;  // unused slots stay empty
};

// Order matters: "swing" and "wind" contain "win", so the whoosh words are
// tried before the fanfare ones, and "lightning_strike" is a zap, not a hit.
constexpr std::array<Keywords, 8> kKeywords{{
    {SoundFamily::Whoosh, {"whoosh", "swing", "wind", "dash", "throw", "skill", "fly"}},
    {SoundFamily::Click, {"click", "button", "tap", "tick", "select", "toggle", "press"}},
    {SoundFamily::Fanfare, {"win", "victory", "success", "levelup", "leveup", "upgrade", "reward"}},
    {SoundFamily::Fall, {"lose", "fail", "defeat", "gameover", "game_over", "", ""}},
    {SoundFamily::Zap, {"lightning", "thunder", "zap", "electric", "shock", "laser", ""}},
    {SoundFamily::Hit, {"hit", "attack", "damage", "hurt", "punch", "slash", "strike"}},
    {SoundFamily::Chime, {"coin", "gold", "chime", "bell", "draw", "collect", "heal"}},
    {SoundFamily::Thud, {"explo", "boom", "death", "dead", "thud", "drop", "land"}},
}};

// The hash remainder indexes this list, so adding, removing or reordering entries changes the
// sound of names that match no keyword.
constexpr std::array<SoundFamily, 6> kHashedFamilies{SoundFamily::Click, SoundFamily::Hit,  SoundFamily::Whoosh,
                                                     SoundFamily::Zap,   SoundFamily::Chime, SoundFamily::Thud};

Tone MakeTone(Waveform waveform, float start, float end, float level = 1.f) { return {waveform, start, end, level}; }

}  // namespace

bool IsMusicName(std::string_view name) {
  const std::string lower = Lower(name);
  return StartsWith(lower, "music/") || StartsWith(lower, "audio/music/") ||
         lower.find("bgm") != std::string::npos || lower.find("music") != std::string::npos;
}

SoundFamily FamilyForName(std::string_view name) {
  // Music is tested before the keywords, so "Music/victory" becomes a Pad and not a Fanfare.
  if (IsMusicName(name)) return SoundFamily::Pad;
  const std::string lower = Lower(name);
  // The table's order decides, not the position in the name: "coin_drop" is a Chime because that
  // row comes before Thud.
  for (const Keywords& entry : kKeywords) {
    // Searching for an empty word succeeds in any string, so an unused slot would claim every name
    // that reached it.
    for (std::string_view word : entry.words)
      if (!word.empty() && lower.find(word) != std::string::npos) return entry.family;
  }
  return kHashedFamilies[HashName(lower) % kHashedFamilies.size()];
}

SynthRecipe RecipeForFamily(SoundFamily family) {
  SynthRecipe r;
  switch (family) {
    case SoundFamily::Click:
      r.tone = MakeTone(Waveform::Square, 1800.f, 1200.f);
      r.duration = 0.045f;
      r.envelope = {0.001f, 0.02f, 0.3f, 0.015f};
      r.volume = 0.45f;
      break;
    case SoundFamily::Hit:
      r.tone = MakeTone(Waveform::Noise, 3000.f, 600.f);
      r.second = MakeTone(Waveform::Sine, 180.f, 90.f, 0.8f);
      r.duration = 0.18f;
      r.envelope = {0.002f, 0.06f, 0.4f, 0.08f};
      r.volume = 0.8f;
      break;
    case SoundFamily::Whoosh:
      r.tone = MakeTone(Waveform::Noise, 400.f, 2500.f);
      r.duration = 0.35f;
      r.envelope = {0.12f, 0.1f, 0.6f, 0.15f};
      r.volume = 0.5f;
      break;
    case SoundFamily::Zap:
      r.tone = MakeTone(Waveform::Saw, 1400.f, 200.f);
      r.second = MakeTone(Waveform::Square, 700.f, 100.f, 0.4f);
      r.duration = 0.25f;
      r.envelope = {0.002f, 0.05f, 0.7f, 0.1f};
      r.volume = 0.55f;
      break;
    case SoundFamily::Chime:
      // Equal start and end frequencies mean no glide, and 1320 to 1980 Hz is a ratio of 2:3, a
      // fifth.
      r.tone = MakeTone(Waveform::Sine, 1320.f, 1320.f);
      r.second = MakeTone(Waveform::Sine, 1980.f, 1980.f, 0.5f);
      r.duration = 0.6f;
      r.envelope = {0.003f, 0.2f, 0.35f, 0.35f};
      r.volume = 0.6f;
      break;
    case SoundFamily::Thud:
      r.tone = MakeTone(Waveform::Sine, 140.f, 45.f);
      r.second = MakeTone(Waveform::Noise, 500.f, 100.f, 0.5f);
      r.duration = 0.3f;
      r.envelope = {0.002f, 0.1f, 0.5f, 0.15f};
      r.volume = 0.9f;
      break;
    case SoundFamily::Fanfare:
      // Both tones climb one octave together, which keeps the interval between them.
      r.tone = MakeTone(Waveform::Triangle, 523.f, 1046.f);
      r.second = MakeTone(Waveform::Square, 659.f, 1318.f, 0.3f);
      r.duration = 0.8f;
      r.envelope = {0.01f, 0.2f, 0.7f, 0.3f};
      r.volume = 0.6f;
      break;
    case SoundFamily::Fall:
      r.tone = MakeTone(Waveform::Triangle, 440.f, 110.f);
      r.second = MakeTone(Waveform::Sine, 330.f, 82.f, 0.5f);
      r.duration = 0.9f;
      r.envelope = {0.01f, 0.3f, 0.6f, 0.4f};
      r.volume = 0.6f;
      break;
    // The envelope keeps its defaults because Synthesize does not apply one to a looping recipe.
    case SoundFamily::Pad:
      r.tone = MakeTone(Waveform::Sine, 220.f, 220.f);
      r.second = MakeTone(Waveform::Triangle, 330.f, 330.f, 0.5f);
      r.duration = 8.f;
      r.volume = 0.35f;
      r.loop = true;
      break;
  }
  return r;
}

SynthRecipe RecipeForName(std::string_view name) {
  const std::uint32_t hash = HashName(Lower(name));
  SynthRecipe recipe = RecipeForFamily(FamilyForName(name));
  // -3..+3 semitones and -10%..+10% length; music keeps its length so loops
  // of different tracks line up the same way.
  const int semitones = static_cast<int>((hash >> 8) % 7) - 3;
  // A remainder of 5 means +2 semitones, a factor of about 1.122, which takes 1320 Hz to about
  // 1482.
  const float pitch = std::pow(2.f, static_cast<float>(semitones) / 12.f);
  for (Tone* tone : {&recipe.tone, recipe.second ? &*recipe.second : nullptr}) {
    if (!tone) continue;
    // Both ends of both tones get the same factor, so the glide and the interval between the tones
    // survive the shift.
    tone->startFrequency *= pitch;
    tone->endFrequency *= pitch;
  }
  // A remainder of 0 gives 0.9 times the length, 5 leaves it as it is and 10 gives 1.1. Envelope
  // times are not scaled, so only the stretch between decay and release changes.
  if (!recipe.loop) recipe.duration *= 0.9f + 0.2f * static_cast<float>((hash >> 16) % 11) / 10.f;
  recipe.seed = hash | 1u;  // the noise generator needs a non-zero state
  return recipe;
}

}  // namespace engine
