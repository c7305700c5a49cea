#pragma once
#include <string_view>
#include <vector>

#include "engine/core/resources/ResourceAssets.h"
#include "engine/core/synth/SynthRecipe.h"

namespace engine {

// Mono samples in [-1, 1]: round(duration * sampleRate) of them, none for a
// non-positive duration or rate. Pure: the same recipe and rate always give
// the same samples.
std::vector<float> Synthesize(const SynthRecipe& recipe, int sampleRate);

// The envelope's gain at `seconds` into a sound of `duration`, in [0, 1]:
// 0 at the start (when there is an attack) and at the very end (when there
// is a release).
float EnvelopeLevel(const Envelope& envelope, float duration, float seconds);

// Synthesises RecipeForName(name) on demand, for
// ResourceStore::RegisterGeneratedAudio.
AudioGenerator GeneratorForName(std::string_view name);

}  // namespace engine
