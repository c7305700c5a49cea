/*
 * Steps particle emitters by hand and checks how many particles they hold, how these move and when
 * emission ends. The fixture makes an emitter that is already playing; tests then adjust its
 * public settings, which take effect at the next Simulate, and advance it in quarter-second steps.
 * Two further paths lead through the world: whole frames, where the time scale matters, and
 * switching the object off and on. Draw shows what the particles turn into.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/render/ParticleEmitter.h"
#include "tests/engine/core/render/RenderTestSupport.h"

namespace engine {
namespace {

class ParticleEmitterTest : public RenderTest {
 protected:
  // Steps of a quarter second are exact in binary, so cycle ends are too.
  static constexpr float kStep = 0.25f;

  // Gives a one-second shot at (1, 2): a burst of 3, then 10 particles a second living half a
  // second each. The seed is set before Play so that the run starts from it.
  ParticleEmitter& AddEmitter(std::uint32_t seed = 7) {
    GameObject& go = world.CreateGameObject("Hit");
    go.GetTransform().SetPosition({1.f, 2.f, 0.f});
    ParticleEmitter& emitter = go.AddComponent<ParticleEmitter>();
    emitter.loop = false;
    emitter.duration = 1.f;
    emitter.startLifetime = 0.5f;
    emitter.emissionRate = 10.f;
    emitter.burstCount = 3;
    emitter.startSpeed = 2.f;
    emitter.SetSeed(seed);
    emitter.Play();
    return emitter;
  }
};

TEST_F(ParticleEmitterTest, OneShotStopsAfterItsDurationThenDiesOut) {
  ParticleEmitter& emitter = AddEmitter();
  emitter.Simulate(kStep);
  EXPECT_EQ(emitter.Particles().size(), 5u);  // the burst and 2.5 from the rate
  emitter.Simulate(kStep);
  emitter.Simulate(kStep);
  // Three steps make 0.75 s, still inside the duration; the fourth reaches exactly 1 s and stops
  // it.
  EXPECT_TRUE(emitter.IsEmitting());
  emitter.Simulate(kStep);
  EXPECT_TRUE(emitter.IsStopped());
  EXPECT_TRUE(emitter.IsAlive());  // the last sparks still fly
  const std::size_t left = emitter.Particles().size();
  emitter.Simulate(kStep);
  EXPECT_LT(emitter.Particles().size(), left);  // none are added after the end
  emitter.Simulate(kStep);
  // Particles born no later than 1 s and living 0.5 s are gone by 1.5 s, the sixth step.
  EXPECT_FALSE(emitter.IsAlive());
  EXPECT_TRUE(Draw().world.Commands().empty());
}

TEST_F(ParticleEmitterTest, LoopingEmitterBurstsEveryCycle) {
  ParticleEmitter& emitter = AddEmitter();
  emitter.loop = true;
  emitter.emissionRate = 0.f;
  // Longer than the whole test, so no particle dies and the count is the sum of all bursts: 3
  // cycles of 3 make 9.
  emitter.startLifetime = 10.f;
  for (int i = 0; i < 9; ++i) emitter.Simulate(kStep);  // 2.25 s: cycles start at 0, 1 and 2
  EXPECT_TRUE(emitter.IsEmitting());
  EXPECT_EQ(emitter.Particles().size(), 9u);
  emitter.Stop();
  // Goes from 2.25 s to 3.25 s, past the next cycle start at 3, where a running emitter would
  // burst again.
  emitter.Simulate(1.f);
  EXPECT_TRUE(emitter.IsStopped());
  EXPECT_EQ(emitter.Particles().size(), 9u);
}

TEST_F(ParticleEmitterTest, SameSeedPlaysTheSameEffect) {
  ParticleEmitter& a = AddEmitter(42);
  ParticleEmitter& b = AddEmitter(42);
  ParticleEmitter& other = AddEmitter(43);
  for (int i = 0; i < 3; ++i) {
    a.Simulate(kStep);
    b.Simulate(kStep);
    other.Simulate(kStep);
  }
  ASSERT_EQ(a.Particles().size(), b.Particles().size());
  // The seed changes directions but not how many are born, which lets one index serve all three
  // lists.
  ASSERT_EQ(a.Particles().size(), other.Particles().size());
  bool differs = false;
  for (std::size_t i = 0; i < a.Particles().size(); ++i) {
    EXPECT_EQ(a.Particles()[i].position, b.Particles()[i].position);
    // One differing particle is enough, so a chance match between two seeds does no harm.
    differs = differs || a.Particles()[i].velocity != other.Particles()[i].velocity;
  }
  EXPECT_TRUE(differs);

  // Playing again replays the same launch directions.
  const glm::vec2 lastVelocity = a.Particles().back().velocity;
  a.Clear();
  a.Play();
  for (int i = 0; i < 3; ++i) a.Simulate(kStep);
  EXPECT_EQ(a.Particles().back().velocity, lastVelocity);
}

TEST_F(ParticleEmitterTest, ParticlesFlyFromTheEmitterUnderGravityAndFade) {
  ParticleEmitter& emitter = AddEmitter();
  emitter.burstCount = 1;
  emitter.emissionRate = 0.f;
  emitter.startLifetime = 2.f;
  emitter.startSpeed = 0.f;
  emitter.startSize = 0.5f;
  emitter.gravity = {0.f, -4.f};
  emitter.Simulate(kStep);  // born this step, at the emitter
  ASSERT_EQ(emitter.Particles().size(), 1u);
  EXPECT_EQ(emitter.Particles()[0].position, glm::vec2(1.f, 2.f));
  emitter.Simulate(kStep);
  emitter.Simulate(kStep);
  // The particle is not moved in the step of its birth, so two steps count: -4 * 0.5 s = -2.
  EXPECT_EQ(emitter.Particles()[0].velocity, glm::vec2(0.f, -2.f));
  EXPECT_LT(emitter.Particles()[0].position.y, 2.f);

  const FrameDrawData frame = Draw();
  ASSERT_EQ(frame.world.Commands().size(), 1u);
  const DrawCommand& quads = frame.world.Commands()[0].command;
  ASSERT_EQ(quads.vertices.size(), 4u);
  // Opacity falls in line with age: 0.5 s of a 2 s life leaves 1 - 0.25 = 0.75.
  EXPECT_NEAR(quads.vertices[0].color.a, 0.75f, 1e-6f);  // half a second of two
  // Corners 0 and 2 lie on the left and right sides, so their gap in x is the start size.
  EXPECT_NEAR(quads.vertices[2].position.x - quads.vertices[0].position.x, 0.5f, 1e-6f);
}

TEST_F(ParticleEmitterTest, CapHoldsAndSpreadKeepsToTheCone) {
  ParticleEmitter& emitter = AddEmitter();
  emitter.burstCount = 50;
  emitter.maxParticles = 20;
  emitter.spreadAngle = 40.f;
  emitter.GetTransform().SetEulerAngles({0.f, 0.f, 90.f});  // sprays up +y
  emitter.Play();
  emitter.Simulate(kStep);
  EXPECT_EQ(emitter.Particles().size(), 20u);
  // The arguments are x, y and not the usual y, x, so the angle is measured from +y. A spread of
  // 40 is the full cone, 20 to each side.
  for (const Particle& p : emitter.Particles())
    EXPECT_LE(std::abs(glm::degrees(std::atan2(p.velocity.x, p.velocity.y))), 20.f + 1e-3f);
}

TEST_F(ParticleEmitterTest, FramesUseScaledTimeUnlessToldOtherwise) {
  ParticleEmitter& scaled = AddEmitter();
  ParticleEmitter& unscaled = AddEmitter();
  unscaled.useUnscaledTime = true;
  world.GetTime().SetTimeScale(0.f);
  RunFrame();
  RunFrame();
  // At time scale 0 not even the burst at the start comes out, though the emitter still counts as
  // emitting.
  EXPECT_TRUE(scaled.Particles().empty());
  EXPECT_FALSE(unscaled.Particles().empty());
  for (int i = 0; i < 120; ++i) RunFrame();
  EXPECT_TRUE(scaled.IsEmitting());
  EXPECT_TRUE(unscaled.IsStopped());
}

TEST_F(ParticleEmitterTest, ReactivatedEmitterRestartsClean) {
  ParticleEmitter& emitter = AddEmitter();
  // Keeps particles alive past the stop at 1 s, so the empty list at the end shows that they were
  // removed and did not just expire.
  emitter.startLifetime = 10.f;
  for (int i = 0; i < 5; ++i) emitter.Simulate(kStep);
  ASSERT_TRUE(emitter.IsStopped());
  emitter.GetGameObject().SetActive(false);
  emitter.GetGameObject().SetActive(true);
  // No call to Play is made here: activation alone starts it again.
  EXPECT_TRUE(emitter.IsEmitting());
  EXPECT_TRUE(emitter.Particles().empty());
}

}  // namespace
}  // namespace engine
