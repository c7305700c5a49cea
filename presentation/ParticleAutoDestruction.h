#pragma once
#include <functional>
#include <vector>

#include "engine/core/object/Component.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/render/ParticleEmitter.h"

namespace riftguard {

// How long an effect without particles shows, declared by its template:
// without it such an effect would end on its next frame.
class FxLifetime : public engine::Component {
 public:
  bool UsesFrameUpdates() const override { return false; }
  FxLifetime() = default;
  explicit FxLifetime(float s) : seconds(s) {}
  float seconds = 0.f;
};

// Ends an effect object when its particles have stopped or its lifetime has
// run out: destroys it, or hides it for a pool.
class ParticleAutoDestruction : public engine::Component {
 public:
  bool UsesLateUpdate() const override { return false; }  // Update only
  float duration = 0.f;  // 0: until the particles stop
  bool isDestory = true;
  bool isImmediatelyDestory = false;  // end on the next frame
  std::function<void(engine::GameObject&)> action;
  float t = 0.f;
  float offset = 0.2f;

  ParticleAutoDestruction() = default;
  ParticleAutoDestruction(const ParticleAutoDestruction& other);

 protected:
  void OnStart() override;
  void Update() override;

 private:
  void End();
  std::vector<engine::Handle<engine::ParticleEmitter>> m_particleSystems;
  bool m_ended = false;
};

}  // namespace riftguard
