#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// The voices a song part can be played on. The tonal ones read a small
// band-limited wavetable (so high notes do not alias); the drums are made
// from swept sines and filtered noise.
enum class Instrument : std::uint8_t {
  Pad,    // slow swell of two slightly detuned voices
  Bell,   // soft electric-piano strike that rings out
  Pluck,  // short plucked string
  Bass,   // round sine bass
  Drive,  // bright saw bass for fast ostinatos
  Lead,   // hollow square-like lead
  Kick,
  Snare,
  HiHat,
};

// One note: where it starts and how long it is held, in beats from the
// start of the song. The pitch is a MIDI note number (60 = middle C, 69 =
// A 440 Hz); drums ignore it.
struct SongNote {
  float beat = 0.f;
  float beats = 1.f;
  int midi = 60;
  float velocity = 1.f;  // 0..1
};

struct SongPart {
  Instrument instrument = Instrument::Pad;
  float level = 1.f;    // mix weight
  bool echo = false;    // sent through the song's echo
  std::vector<SongNote> notes;
};

// A short piece rendered in one go. A looping song is exactly `beats` long
// and every tail that runs past the end is wrapped onto the start, so the
// last sample runs straight into the first. A one-shot song lasts until its
// last note has faded.
struct Song {
  float bpm = 120.f;
  float beats = 16.f;  // length of the loop
  bool loop = true;
  float peak = 0.6f;  // the loudest sample after mixing, 0..1
  float echoBeats = 0.75f;  // delay of each echo repeat
  float echoLevel = 0.3f;   // level of the first repeat; the second is weaker
  std::uint32_t seed = 1;   // drum noise
  std::vector<SongPart> parts;
};

// Frequency in Hz of a MIDI note number.
float MidiFrequency(float midi);

// Mono samples in [-1, 1], normalised so the loudest is `song.peak`. Pure:
// the same song and rate always give the same samples. Empty for a song
// without length or a non-positive rate.
std::vector<float> RenderSong(const Song& song, int sampleRate);

// Samples per loop of a looping song at this rate.
std::size_t SongLoopFrames(const Song& song, int sampleRate);

}  // namespace engine
