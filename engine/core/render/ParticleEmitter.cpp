/*
 * Simulates a particle effect and draws it as one batch of squares. Update feeds frame time to
 * Simulate, which ages, moves and removes the existing particles and then lets EmitDuring split
 * the time at cycle ends and call Emit. Play rewinds the generator, the cycle clock and the
 * fractional debt together, so the same seed and time steps repeat the same emission.
 */
#include "engine/core/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object/Transform.h"
#include "engine/core/object/World.h"
#include "engine/core/render/ShapeGeometry.h"

namespace engine {
namespace {
// Keeps a looping cycle from spinning forever on a zero duration.
constexpr float kMinDuration = 0.01f;
}  // namespace

void ParticleEmitter::SetSeed(std::uint32_t seed) {
  m_seed = seed;
  m_randomState = seed;
}

void ParticleEmitter::Play() {
  m_randomState = m_seed;
  m_cycleTime = 0.f;
  m_emitDebt = 0.f;
  m_emitting = true;
  m_burstDue = true;
}

void ParticleEmitter::OnEnable() {
  Renderer::OnEnable();
  if (playOnEnable) {
    Clear();
    Play();
  }
}

void ParticleEmitter::Update() {
  const Time& time = GetWorld().GetTime();
  Simulate(useUnscaledTime ? time.UnscaledDeltaTime() : time.DeltaTime());
}

// A 32-bit splitmix step: tiny, and good enough for sparks.
std::uint32_t ParticleEmitter::NextRandom() {
  std::uint32_t z = (m_randomState += 0x9E3779B9u);
  z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
  z = (z ^ (z >> 13)) * 0xC2B2AE35u;
  return z ^ (z >> 16);
}

// The top 24 bits fit a float exactly, so the largest result is 16777215/16777216 and rounding
// cannot reach 1.
float ParticleEmitter::NextUnit() { return static_cast<float>(NextRandom() >> 8) * (1.f / 16777216.f); }

void ParticleEmitter::Emit(int count) {
  const Transform& t = GetTransform();
  const glm::vec2 origin(t.Position());
  const glm::vec3 right = t.Right();
  const float facing = std::atan2(right.y, right.x);
  const float spread = glm::radians(std::clamp(spreadAngle, 0.f, 360.f));
  // Particles beyond maxParticles are dropped, not postponed: EmitDuring has already taken them
  // off the debt.
  for (int i = 0; i < count && static_cast<int>(m_particles.size()) < maxParticles; ++i) {
    const float angle = facing + (NextUnit() - 0.5f) * spread;
    Particle p;
    p.position = origin;
    p.velocity = startSpeed * glm::vec2(std::cos(angle), std::sin(angle));
    p.lifetime = startLifetime;
    p.size = startSize;
    p.color = startColor;
    m_particles.push_back(p);
  }
}

void ParticleEmitter::Simulate(float seconds) {
  if (!(seconds > 0.f)) return;
  for (Particle& p : m_particles) {
    p.age += seconds;
    p.velocity += gravity * seconds;
    p.position += p.velocity * seconds;
  }
  std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.lifetime; });
  // Emission comes last, so new particles stay at the emitter with age 0 until the next step.
  if (m_emitting) EmitDuring(seconds);
}

void ParticleEmitter::EmitDuring(float seconds) {
  const float cycle = std::max(duration, kMinDuration);
  // Take a looping 1 s cycle at 0.75 s, a rate of 10, no debt and a 0.5 s step. The first pass
  // owes 2.5, emits 2 and ends the cycle; the second fires the burst, owes 0.5 + 2.5 and emits 3.
  while (m_emitting) {
    if (m_burstDue) {
      m_burstDue = false;
      Emit(burstCount);
    }
    // Tested after the burst, so a step ending exactly on a cycle's end still fires the next burst
    // now.
    if (!(seconds > 0.f)) return;
    const float left = cycle - m_cycleTime;
    const bool cycleEnds = seconds >= left;
    const float slice = cycleEnds ? left : seconds;
    m_emitDebt += std::max(emissionRate, 0.f) * slice;
    const int due = static_cast<int>(m_emitDebt);
    m_emitDebt -= static_cast<float>(due);
    Emit(due);
    seconds -= slice;
    if (!cycleEnds) {
      m_cycleTime += slice;
      return;
    }
    m_cycleTime = 0.f;
    if (loop)
      m_burstDue = true;
    else
      m_emitting = false;
  }
}

void ParticleEmitter::Draw(const RenderContext& /*context*/, DrawList& out) const {
  if (m_particles.empty()) return;
  DrawCommand command;
  command.texture = texture;
  command.blend = blend;
  command.vertices.reserve(m_particles.size() * 4);
  command.indices.reserve(m_particles.size() * 6);
  for (const Particle& p : m_particles) {
    Color c = p.color * color;
    // A particle emitted with zero lifetime can be drawn before the next step removes it, so the
    // division needs the guard.
    if (fadeOut && p.lifetime > 0.f) c.a *= 1.f - p.age / p.lifetime;
    AppendSquare(command, p.position, p.size, c);
  }
  Submit(out, std::move(command));
}

}  // namespace engine
