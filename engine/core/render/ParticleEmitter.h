#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/render/Renderer.h"

namespace engine {

struct Particle {
  glm::vec2 position{0.f};  // world units
  glm::vec2 velocity{0.f};
  float age = 0.f;
  float lifetime = 1.f;
  float size = 0.1f;
  Color color;
};

// A small burst-and-stream effect (hits, deaths). Particles live in world
// space as small quads. Each cycle of `duration` seconds fires `burstCount`
// at its start and `emissionRate` a second through it; a looping emitter
// starts the next cycle, another stops emitting and lets its particles die.
// Randomness comes from its own generator, restarted from the seed on Play,
// so a given seed always plays the same effect.
class ParticleEmitter : public Renderer {
 public:
  bool UsesLateUpdate() const override { return false; }  // Update only
  bool loop = true;
  float duration = 1.f;       // seconds per cycle
  float startLifetime = 1.f;  // seconds
  float emissionRate = 10.f;  // particles per second while emitting
  int burstCount = 0;         // at the start of every cycle
  float startSpeed = 1.f;     // world units per second
  float startSize = 0.1f;     // world units
  Color startColor = Color::White();
  glm::vec2 gravity{0.f};     // acceleration, world units per second squared
  float spreadAngle = 360.f;  // degrees of launch directions around local +x
  bool fadeOut = true;        // alpha falls to 0 over each particle's life
  bool playOnEnable = true;   // restarts (clearing old particles) on enable
  bool useUnscaledTime = false;
  int maxParticles = 500;
  std::string texture;  // "" draws solid squares
  BlendMode blend = BlendMode::Alpha;

  void SetSeed(std::uint32_t seed);
  std::uint32_t Seed() const { return m_seed; }

  // Starts a new cycle from the seed; live particles are kept.
  void Play();
  // Stops emitting; live particles finish their lives.
  void Stop() { m_emitting = false; }
  void Clear() { m_particles.clear(); }
  // Spawns particles now, outside the cycle.
  void Emit(int count);

  bool IsEmitting() const { return m_emitting; }
  // No longer emitting: stopped, or a non-looping cycle ran out.
  bool IsStopped() const { return !m_emitting; }
  // Emitting or with particles still alive.
  bool IsAlive() const { return m_emitting || !m_particles.empty(); }
  const std::vector<Particle>& Particles() const { return m_particles; }

  // Moves the effect on by `seconds`; Update calls it with the frame time.
  void Simulate(float seconds);

  void Draw(const RenderContext& context, DrawList& out) const override;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  std::uint32_t NextRandom();
  float NextUnit();  // [0, 1)
  void EmitDuring(float seconds);

  std::vector<Particle> m_particles;
  std::uint32_t m_seed = 1;
  std::uint32_t m_randomState = 1;
  float m_cycleTime = 0.f;
  float m_emitDebt = 0.f;  // fractional particles owed by the rate
  bool m_emitting = false;
  bool m_burstDue = false;
};

}  // namespace engine
