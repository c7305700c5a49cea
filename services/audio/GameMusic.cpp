#include "services/audio/GameMusic.h"

#include <initializer_list>
#include <vector>

namespace riftguard {
namespace {

using engine::Instrument;
using engine::Song;
using engine::SongNote;
using engine::SongPart;

constexpr int kRest = -1;

struct Step {
  int midi;  // kRest: silence
  float beats;
};

// Notes one after another from `beat`; each sounds for `gate` of its step.
float Phrase(SongPart& part, float beat, std::initializer_list<Step> steps, float gate = 0.9f, float velocity = 0.8f) {
  for (const Step& step : steps) {
    if (step.midi != kRest) part.notes.push_back({beat, step.beats * gate, step.midi, velocity});
    beat += step.beats;
  }
  return beat;
}

// One chord held for a bar.
void Chord(SongPart& part, float beat, float beats, const std::vector<int>& midis, float velocity = 0.7f) {
  for (int midi : midis) part.notes.push_back({beat, beats, midi, velocity});
}

SongPart MakePart(Instrument instrument, float level, bool echo = false) {
  SongPart part;
  part.instrument = instrument;
  part.level = level;
  part.echo = echo;
  return part;
}

}  // namespace

Song MainTheme() {
  Song song;
  song.bpm = 90.f;
  song.beats = 32.f;
  song.peak = 0.55f;
  song.echoBeats = 0.75f;
  song.echoLevel = 0.3f;
  song.seed = 11;

  // C, Am, F, G, each voiced around middle C so the pad barely moves.
  const std::vector<std::vector<int>> chords = {{60, 64, 67}, {60, 64, 69}, {60, 65, 69}, {59, 62, 67}};
  const int roots[] = {36, 33, 41, 43};
  const int fifths[] = {43, 40, 36, 38};

  SongPart pad = MakePart(Instrument::Pad, 0.22f);
  SongPart bass = MakePart(Instrument::Bass, 0.5f);
  SongPart arpeggio = MakePart(Instrument::Pluck, 0.14f, true);
  for (int bar = 0; bar < 8; ++bar) {
    const int chord = bar % 4;
    const float beat = 4.f * static_cast<float>(bar);
    Chord(pad, beat, 4.f, chords[chord]);
    Phrase(bass, beat, {{roots[chord], 1.5f}, {roots[chord], 0.5f}, {fifths[chord], 2.f}}, 0.95f, 0.85f);
    if (bar >= 4) {
      // Up and down the chord an octave above the pad, in eighths.
      const std::vector<int>& c = chords[chord];
      Phrase(arpeggio, beat,
             {{c[0] + 12, 0.5f}, {c[1] + 12, 0.5f}, {c[2] + 12, 0.5f}, {c[1] + 12, 0.5f},
              {c[0] + 12, 0.5f}, {c[1] + 12, 0.5f}, {c[2] + 12, 0.5f}, {c[1] + 12, 0.5f}},
             0.8f, 0.6f);
    }
  }

  SongPart melody = MakePart(Instrument::Bell, 0.5f, true);
  float beat = 0.f;
  beat = Phrase(melody, beat, {{76, 1.5f}, {74, 0.5f}, {72, 1.f}, {74, 1.f}});  // C:  E D C D
  beat = Phrase(melody, beat, {{76, 1.5f}, {79, 0.5f}, {76, 2.f}});             // Am: E G E
  beat = Phrase(melody, beat, {{72, 1.f}, {69, 1.f}, {72, 1.f}, {77, 1.f}});    // F:  C A C F
  beat = Phrase(melody, beat, {{76, 1.5f}, {74, 0.5f}, {74, 2.f}});             // G:  E D D
  beat = Phrase(melody, beat, {{76, 1.f}, {79, 1.f}, {84, 1.5f}, {83, 0.5f}});  // C:  E G C B
  beat = Phrase(melody, beat, {{81, 2.f}, {79, 1.f}, {76, 1.f}});               // Am: A G E
  beat = Phrase(melody, beat, {{77, 1.f}, {76, 1.f}, {74, 1.f}, {72, 1.f}});    // F:  F E D C
  Phrase(melody, beat, {{74, 1.5f}, {71, 0.5f}, {74, 2.f}});                    // G:  D B D, back to E

  song.parts = {pad, bass, arpeggio, melody};
  return song;
}

Song BattleTheme() {
  Song song;
  song.bpm = 130.f;
  song.beats = 32.f;
  song.peak = 0.6f;
  song.echoBeats = 0.5f;
  song.echoLevel = 0.22f;
  song.seed = 23;

  // Am, F, G, Em, then Am, F, G, E leading back into Am.
  const std::vector<std::vector<int>> chords = {{57, 60, 64}, {57, 60, 65}, {59, 62, 67}, {59, 64, 67},
                                                {57, 60, 64}, {57, 60, 65}, {59, 62, 67}, {59, 64, 68}};
  const int roots[] = {45, 41, 43, 40, 45, 41, 43, 40};

  SongPart pad = MakePart(Instrument::Pad, 0.14f);
  SongPart bass = MakePart(Instrument::Drive, 0.42f);
  SongPart kick = MakePart(Instrument::Kick, 0.75f);
  SongPart snare = MakePart(Instrument::Snare, 0.5f);
  SongPart hat = MakePart(Instrument::HiHat, 0.22f);
  for (int bar = 0; bar < 8; ++bar) {
    const float beat = 4.f * static_cast<float>(bar);
    const int r = roots[bar];
    Chord(pad, beat, 4.f, chords[static_cast<std::size_t>(bar)], 0.6f);
    // The ostinato: root, root, octave, root, root, octave, root, fifth.
    Phrase(bass, beat,
           {{r, 0.5f}, {r, 0.5f}, {r + 12, 0.5f}, {r, 0.5f}, {r, 0.5f}, {r + 12, 0.5f}, {r, 0.5f}, {r + 7, 0.5f}},
           0.8f, 0.85f);
    for (float k : {0.f, 1.5f, 2.f}) kick.notes.push_back({beat + k, 0.25f, 36, 1.f});
    for (float s : {1.f, 3.f}) snare.notes.push_back({beat + s, 0.25f, 38, 0.9f});
    for (int e = 0; e < 8; ++e)
      hat.notes.push_back({beat + 0.5f * static_cast<float>(e), 0.25f, 42, e % 2 ? 0.9f : 0.55f});
  }
  // A snare run in the last beat turns the loop over.
  for (float s : {31.25f, 31.5f, 31.75f}) snare.notes.push_back({s, 0.25f, 38, 0.6f});

  SongPart lead = MakePart(Instrument::Lead, 0.42f, true);
  float beat = 0.f;
  beat = Phrase(lead, beat, {{69, 1.f}, {72, 0.5f}, {76, 0.5f}, {74, 1.f}, {72, 1.f}});  // Am: A C E D C
  beat = Phrase(lead, beat, {{72, 1.5f}, {69, 0.5f}, {72, 1.f}, {77, 1.f}});            // F:  C A C F
  beat = Phrase(lead, beat, {{74, 1.5f}, {71, 0.5f}, {67, 1.f}, {71, 1.f}});            // G:  D B G B
  beat = Phrase(lead, beat, {{76, 3.f}, {74, 0.5f}, {72, 0.5f}});                       // Em: E, D C
  beat = Phrase(lead, beat, {{69, 0.5f}, {72, 0.5f}, {76, 0.5f}, {81, 1.5f}, {79, 0.5f}, {76, 0.5f}});  // Am
  beat = Phrase(lead, beat, {{77, 1.f}, {76, 0.5f}, {74, 0.5f}, {72, 1.f}, {69, 1.f}});                 // F
  beat = Phrase(lead, beat, {{71, 0.5f}, {74, 0.5f}, {79, 1.f}, {77, 0.5f}, {74, 0.5f}, {71, 1.f}});    // G
  Phrase(lead, beat, {{68, 2.f}, {71, 1.f}, {74, 1.f}});  // E: G# B D, back to A

  song.parts = {pad, bass, kick, snare, hat, lead};
  return song;
}

Song LevelUpJingle() {
  Song song;
  song.bpm = 150.f;
  song.loop = false;
  song.peak = 0.6f;
  song.echoBeats = 0.5f;
  song.echoLevel = 0.25f;
  SongPart run = MakePart(Instrument::Bell, 0.6f, true);
  // C E G C E rising in sixteenths, then a held C major chord on top.
  const float end = Phrase(run, 0.f, {{72, 0.25f}, {76, 0.25f}, {79, 0.25f}, {84, 0.25f}, {88, 0.25f}}, 1.f, 0.8f);
  Chord(run, end, 1.5f, {84, 88, 91}, 0.75f);
  SongPart shine = MakePart(Instrument::Pluck, 0.3f);
  Chord(shine, end, 0.5f, {96}, 0.7f);
  song.parts = {run, shine};
  return song;
}

engine::SynthRecipe ClickTick() {
  engine::SynthRecipe recipe;
  recipe.tone = {engine::Waveform::Sine, 1500.f, 900.f, 1.f};
  recipe.second = engine::Tone{engine::Waveform::Triangle, 3000.f, 1800.f, 0.15f};
  recipe.duration = 0.03f;
  recipe.envelope = {0.0015f, 0.008f, 0.25f, 0.018f};
  recipe.volume = 0.3f;
  return recipe;
}

}  // namespace riftguard
