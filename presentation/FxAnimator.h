#pragma once
#include <cstddef>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/object/Component.h"
#include "engine/core/render/ShapeRenderer.h"

namespace riftguard {

// How one piece of an effect moves over the effect's life.
struct FxMotion {
  std::size_t piece = 0;       // index among the children of the effect's "Look"
  float spinDegrees = 0.f;     // per second, about the piece's own centre
  float orbitDegrees = 0.f;    // per second, about the effect's centre
  float growFrom = 1.f;        // scale at birth, reaching 1 after growSeconds
  float growSeconds = 0.f;
  float pulse = 0.f;           // scale swing, as a share
  float pulseSeconds = 1.f;
  bool fadeOnGrow = false;     // the piece fades out as it finishes growing (a shock ring)
};

// Animates the drawn pieces of an effect object: spins, grows and pulses
// them, fades the effect in at birth and out towards the end of its life
// (the ParticleAutoDestruction duration, else the FxLifetime), and turns a
// travelling effect's look along its flight. Runs on scaled time, so it
// stops with the battle. Touches only the "Look" child, never the effect
// object the skills place and scale.
class FxAnimator : public engine::Component {
 public:
  bool UsesUpdate() const override { return false; }  // LateUpdate only
  bool UsesLateUpdate() const override;  // only in a world that draws: it moves nothing else
  static constexpr const char* kLookName = "Look";

  std::vector<FxMotion> motions;
  bool orientAlongFlight = false;
  bool fadeOut = true;
  float fadeInSeconds = 0.06f;

  FxAnimator() = default;
  FxAnimator(const FxAnimator& other);

  float Age() const { return m_age; }
  // The effect's whole alpha now, 0..1.
  float Fade() const { return m_fade; }

 protected:
  void OnEnable() override;
  void LateUpdate() override;

 private:
  struct Piece {
    engine::Handle<engine::ShapeRenderer> shape;
    engine::Color color;
    glm::vec3 position;
    glm::vec3 scale;
    float turnDegrees;
  };
  void Collect();
  float Lifetime() const;  // < 0: unknown

  std::vector<Piece> m_pieces;
  engine::Handle<engine::Transform> m_look;
  bool m_collected = false;
  float m_age = 0.f;
  float m_fade = 1.f;
  glm::vec3 m_lastPosition{0.f};
  bool m_hasLastPosition = false;
};

}  // namespace riftguard
