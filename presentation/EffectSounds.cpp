/*
 * Synthesizes a clip from an effect's name the first time it is asked for and keeps it in one
 * static cache. AddEffectSound hangs the clip on an effect as an FxAudioEvent, which plays later,
 * while PlayUnitSound sends it straight to the AudioController. Both do nothing when no clip can
 * be had.
 */
#include "presentation/EffectSounds.h"

#include <map>
#include <memory>

#include "engine/core/audio/AudioSystem.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/World.h"
#include "engine/core/resources/ResourceAssets.h"
#include "engine/core/synth/ClipFromAsset.h"
#include "engine/core/synth/SynthRecipe.h"
#include "engine/core/synth/Synthesizer.h"
#include "services/audio/AudioController.h"
#include "presentation/FxController.h"
#include "base/PathUtil.h"

namespace riftguard {
namespace {

constexpr int kEffectSampleRate = 22050;
constexpr float kEffectVolume = 0.6f;
constexpr float kHitVolume = 0.3f;

struct SoundCache {
  const engine::IAudioDevice* device = nullptr;
  // Keyed by effect name, not by sound name: StaticFieldPoint and RingAura both use the "electric"
  // recipe but hold separate clips.
  std::map<std::string, engine::AudioClipPtr, std::less<>> clips;
};

// Lightning effects whose names do not say what they sound like.
std::string SoundNameOf(const std::string& effectName) {
  static const std::map<std::string, std::string, std::less<>> sounds = {
      {"StrikePoint", "thunder"}, {"StrikeHit", "shock"},    {"StaticFieldPoint", "electric"},
      {"RingAura", "electric"},   {"BeastRingPoint", "zap"}, {"RayBeam", "laser"},
      {"DetonatePoint", "explosion"}};
  const auto found = sounds.find(effectName);
  // A name missing from the table goes to the recipe lookup unchanged.
  return found == sounds.end() ? effectName : found->second;
}

SoundCache& Cache() {
  static SoundCache cache;
  return cache;
}

}  // namespace

engine::AudioClipPtr EffectSound(engine::World& world, const std::string& effectName) {
  auto* audio = world.Service<engine::AudioSystem>();
  if (!audio) return nullptr;
  SoundCache& cache = Cache();
  // Clips belong to the device that made them.
  if (cache.device != &audio->Device()) {
    // Clips of just one device are kept, so going back to an earlier device synthesizes them
    // again.
    cache.clips.clear();
    cache.device = &audio->Device();
  }
  if (auto found = cache.clips.find(effectName); found != cache.clips.end()) return found->second;
  engine::AudioClipAsset asset;
  asset.resourcePath = PathUtil::SoundFXRoot + effectName;
  asset.samples = std::make_shared<const std::vector<float>>(
      engine::Synthesize(engine::RecipeForName(SoundNameOf(effectName)), kEffectSampleRate));
  // Must be the rate the samples were synthesized at, or pitch and length would change.
  asset.sampleRate = kEffectSampleRate;
  engine::AudioClipPtr clip = engine::LoadClipAsset(audio->Device(), asset);
  cache.clips.emplace(effectName, clip);
  return clip;
}

void AddEffectSound(engine::World& world, engine::GameObject& effect, const std::string& effectName, EffectKind kind) {
  engine::AudioClipPtr clip = EffectSound(world, effectName);
  if (!clip) return;
  // The delay stays at 0, so the sound falls due on the event's first Update.
  engine::GameObject& child = world.CreateGameObject("Sound", &effect.GetTransform());
  auto& sound = child.AddComponent<FxAudioEvent>();
  sound.audioClip = std::move(clip);
  sound.volume = kind == EffectKind::Hit ? kHitVolume : kEffectVolume;
}

void PlayUnitSound(engine::World& world, const std::string& soundName) {
  // Checked first, so no clip is synthesized when nothing could play it.
  if (!AudioController::instance) return;
  engine::AudioClipPtr clip = EffectSound(world, soundName);
  if (!clip) return;
  AudioController::SetVolume(kEffectVolume);
  AudioController::PlayClip(clip);
}

}  // namespace riftguard
