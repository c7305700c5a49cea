#pragma once
#include <string>

#include "engine/core/audio/AudioClip.h"
#include "presentation/EffectLooks.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace riftguard {

// The sound an effect makes when it appears: generated from the effect's
// name (each name its own short sound), made once per audio device and
// shared by every copy of the effect. Null without an audio system.
engine::AudioClipPtr EffectSound(engine::World& world, const std::string& effectName);

// Gives an effect object its sound child, played once when the effect
// appears. Hits are quieter: they come in crowds.
void AddEffectSound(engine::World& world, engine::GameObject& effect, const std::string& effectName, EffectKind kind);

// A unit's own moment that has no effect object (a beast falling): its
// generated sound, once, through the game's effect source.
void PlayUnitSound(engine::World& world, const std::string& soundName);

}  // namespace riftguard
