/*
 * Sets turn, scale and colour each frame from the rest values OnStart stored, not from last
 * frame's result, so the swings never pile up.
 */
#include "presentation/ShapeMotion.h"

#include <cmath>

#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/object/World.h"

namespace riftguard {
namespace {
constexpr float kTwoPi = 6.28318530718f;
}  // namespace

bool ShapeMotion::UsesLateUpdate() const { return GetWorld().Drawing(); }

void ShapeMotion::OnStart() {
  m_started = true;
  m_restTurn = GetTransform().LocalEulerAngles().z;
  m_restScale = GetTransform().LocalScale();
  if (const auto* shape = GetGameObject().GetComponent<engine::ShapeRenderer>()) m_restColor = shape->color;
}

void ShapeMotion::LateUpdate() {
  // The rest values must be read before the first write below, or a moved pose would be taken for
  // the rest pose.
  if (!m_started) OnStart();
  m_time += GetWorld().GetTime().DeltaTime();
  if (!GetWorld().Drawing()) return;  // only drawn pieces move
  engine::Transform& t = GetTransform();
  const float wave = periodSeconds > 0.f ? std::sin(kTwoPi * (m_time / periodSeconds + phase)) : 0.f;
  if (spinDegrees != 0.f) t.SetLocalEulerAngles({0.f, 0.f, m_restTurn + spinDegrees * m_time});
  if (pulse != 0.f) t.SetLocalScale({m_restScale.x * (1.f + pulse * wave), m_restScale.y * (1.f + pulse * wave), m_restScale.z});
  if (auto* shape = GetGameObject().GetComponent<engine::ShapeRenderer>()) {
    engine::Color c = m_restColor * m_tint;
    // The factor runs from 1 - glow to 1, so the rest alpha is the peak: glow 0.35 gives 0.65 to
    // 1.
    c.a *= 1.f + glow * (wave - 1.f) * 0.5f;
    shape->color = c;
  }
}

}  // namespace riftguard
