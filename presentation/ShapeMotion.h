#pragma once
#include "engine/core/object/Component.h"
#include "engine/core/render/ShapeRenderer.h"

namespace riftguard {

// A looping motion for a piece of scenery (the array's runes, a gate's
// swirl): turns it, swings its scale and breathes its alpha around the
// values it had when it started. Battle clock, so it rests while paused.
class ShapeMotion : public engine::Component {
 public:
  bool UsesUpdate() const override { return false; }  // LateUpdate only
  bool UsesLateUpdate() const override;  // only in a world that draws: it moves nothing else
  float spinDegrees = 0.f;  // per second
  float pulse = 0.f;        // scale swing, as a share
  float glow = 0.f;         // alpha swing, as a share of the alpha
  float periodSeconds = 2.f;
  float phase = 0.f;        // 0..1

  ShapeMotion() = default;
  ShapeMotion(const ShapeMotion& other)
      : engine::Component(other),
        spinDegrees(other.spinDegrees),
        pulse(other.pulse),
        glow(other.glow),
        periodSeconds(other.periodSeconds),
        phase(other.phase) {}

  // Multiplied into the rest colour (the array's glow sours as it loses
  // health); white leaves it.
  void SetTint(engine::Color tint) { m_tint = tint; }

 protected:
  void OnStart() override;
  void LateUpdate() override;

 private:
  bool m_started = false;
  float m_time = 0.f;
  float m_restTurn = 0.f;
  glm::vec3 m_restScale{1.f};
  engine::Color m_restColor;
  engine::Color m_tint = engine::Color::White();
};

}  // namespace riftguard
