#pragma once
#include "engine/core/synth/Song.h"
#include "engine/core/synth/SynthRecipe.h"

namespace riftguard {

// The game's own generated sounds, until recorded ones ship.

// "music_main": a calm 8-bar loop in C major at 90 bpm, I-vi-IV-V twice
// under a bell melody, with a soft pad, a round bass and, the second time
// round, a plucked arpeggio.
engine::Song MainTheme();
// "music_battle": a driving 8-bar loop in A minor at 130 bpm (i-VI-VII-v,
// then i-VI-VII-V back into i): a saw bass ostinato in eighths, kick, snare
// and hi-hat from filtered noise, a pad and a square-ish lead.
engine::Song BattleTheme();
// "leveup": a bright rising C major arpeggio ringing out on a high chord.
engine::Song LevelUpJingle();
// "click": a soft, very short tick.
engine::SynthRecipe ClickTick();

}  // namespace riftguard
