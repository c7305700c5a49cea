/*
 * Watches an effect object each frame and ends it once its emitters have died or its time is up.
 * Emitters are gathered at start as handles, so ones destroyed later drop out of the check.
 * Without emitters, only the timer decides.
 */
#include "presentation/ParticleAutoDestruction.h"

#include <algorithm>

#include "engine/core/object/World.h"

namespace riftguard {

// The timer, the ended flag and the emitter handles are left out, so a copy counts from zero and
// gathers its own emitters.
ParticleAutoDestruction::ParticleAutoDestruction(const ParticleAutoDestruction& other)
    : engine::Component(other),
      duration(other.duration),
      isDestory(other.isDestory),
      isImmediatelyDestory(other.isImmediatelyDestory),
      action(other.action),
      offset(other.offset) {}

void ParticleAutoDestruction::OnStart() {
  m_particleSystems.clear();
  for (engine::ParticleEmitter* emitter : GetGameObject().GetComponentsInChildren<engine::ParticleEmitter>(true))
    m_particleSystems.emplace_back(emitter);
}

void ParticleAutoDestruction::Update() {
  if (m_ended) return;
  if (isImmediatelyDestory) {
    End();
    return;
  }
  const float dt = GetWorld().GetTime().DeltaTime();
  std::vector<engine::ParticleEmitter*> emitters;
  for (const auto& handle : m_particleSystems)
    if (engine::ParticleEmitter* emitter = handle.Get()) emitters.push_back(emitter);
  if (emitters.empty()) {
    // No particles: the declared lifetime, if any, or the given duration.
    const FxLifetime* lifetime = GetGameObject().GetComponent<FxLifetime>();
    const float limit = duration > 0.f ? duration : (lifetime ? lifetime->seconds : 0.f);
    t += dt;
    if (t >= limit) End();
    return;
  }
  if (std::all_of(emitters.begin(), emitters.end(), [](const auto* e) { return !e->IsAlive(); })) {
    End();
    return;
  }
  // A looping emitter of 1 s with offset 0.2 raises duration from 0 to 1.2, giving the loop an
  // end.
  for (const engine::ParticleEmitter* emitter : emitters)
    if (emitter->loop && emitter->duration > duration - offset) duration = emitter->duration + offset;
  if (duration <= 0.f) return;
  t += dt;
  if (t >= duration) End();
}

void ParticleAutoDestruction::End() {
  m_ended = true;
  engine::GameObject& object = GetGameObject();
  if (action) action(object);
  if (isDestory)
    GetWorld().Destroy(object);
  else {
    // Clearing the flag and timer lets the hidden object run again when a pool reactivates it.
    object.SetActive(false);
    m_ended = false;
    t = 0.f;
  }
}

}  // namespace riftguard
