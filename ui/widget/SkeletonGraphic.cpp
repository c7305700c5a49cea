/*
 * Animates the object's scale and its graphic's alpha from one clock. SetAnimation restarts the
 * clock and poses at once, so no frame shows the old pose; Update then advances it, poses again
 * and reports the end of a one-shot.
 */
#include "ui/widget/SkeletonGraphic.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object/GameObject.h"
#include "engine/core/object/World.h"
#include "engine/core/ui/Graphic.h"

namespace riftguard {
namespace {

constexpr float kTwoPi = 6.2831853f;
constexpr float kBreathPeriod = 1.2f;

}  // namespace

float SkeletonGraphic::Length(const std::string& name) const {
  auto it = animationLengths.find(name);
  return it == animationLengths.end() ? kDefaultLength : it->second;
}

void SkeletonGraphic::OnCreate() {
  if (engine::Graphic* graphic = GetGameObject().GetComponent<engine::Graphic>()) {
    m_graphic = engine::Handle<engine::Graphic>(graphic);
    m_baseAlpha = graphic->color.a;
  }
}

void SkeletonGraphic::SetAnimation(int track, const std::string& name, bool loop) {
  if (track != 0) return;
  m_name = name;
  m_loop = loop;
  m_time = 0.f;
  ApplyPose();
}

void SkeletonGraphic::Update() {
  if (m_name.empty()) return;
  const float length = Length(m_name);
  const bool wasRunning = m_loop || m_time < length;
  m_time += GetWorld().GetTime().UnscaledDeltaTime();
  ApplyPose();
  // wasRunning was taken before the clock moved, so only the frame that crosses the end reports:
  // with length 0.6, a step from 0.59 to 0.61 calls back, and the next frame does not.
  if (!m_loop && wasRunning && m_time >= length && onComplete) {
    const std::string finished = m_name;  // the callback may start the next one
    onComplete(finished);
  }
}

void SkeletonGraphic::ApplyPose() {
  engine::Graphic* graphic = m_graphic.Get();
  // The floor keeps the division below from being 0 / 0 when a length of zero is listed.
  const float length = std::max(Length(m_name), 0.001f);
  float scale = 1.f;
  float alpha = 1.f;
  if (m_loop) {
    // A loop ignores the animation's length: each 1.2 seconds the scale swings between 0.96 and
    // 1.04 and the alpha between 0.7 and 1.
    const float phase = std::sin(m_time / kBreathPeriod * kTwoPi);
    scale = 1.f + 0.04f * phase;
    alpha = 0.85f + 0.15f * phase;
  } else {
    // Ease out from small and clear to full size.
    const float t = std::clamp(m_time / length, 0.f, 1.f);
    // Halfway, t = 0.5 gives 0.75, so the scale is already 0.9.
    const float eased = 1.f - (1.f - t) * (1.f - t);
    scale = 0.6f + 0.4f * eased;
    alpha = eased;
  }
  GetTransform().SetLocalScale({scale, scale, 1.f});
  // Multiplies the alpha saved in OnCreate, not the current one, so fades do not build up from
  // frame to frame.
  if (graphic) graphic->color.a = m_baseAlpha * alpha;
}

}  // namespace riftguard
