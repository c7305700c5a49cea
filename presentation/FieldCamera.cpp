#include "presentation/FieldCamera.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/input/Input.h"
#include "engine/core/object/World.h"
#include "engine/core/render/Camera.h"
#include "engine/core/ui/Canvas.h"
#include "base/UiLayout.h"

namespace riftguard {

void FieldCamera::KeepInView(float reach) { m_extraReach = std::max(m_extraReach, reach); }

float FieldCamera::HalfHeightFor(glm::vec2 screen, float halfExtent) {
  if (screen.x <= 0.f || screen.y <= 0.f) return halfExtent;
  // The HUD's pixels per canvas unit against those of the reference height:
  // the field keeps its size in canvas units.
  const float heightScale = screen.y / kReferenceResolution.y;
  return halfExtent * heightScale / engine::FitScale(screen, kReferenceResolution);
}

float FieldCamera::HalfHeightShowing(glm::vec2 screen, const ScreenInsets& insets, float reach, float least) {
  if (reach <= 0.f || screen.y <= 0.f) return least;
  const float freeHalf = std::min(screen.y / 2.f - std::max(insets.top, insets.bottom),
                                  screen.x / 2.f - std::max(insets.left, insets.right));
  if (freeHalf <= 0.f) return least;
  // reach * pixelsPerUnit <= freeHalf, pixelsPerUnit = screen.y / (2 * halfHeight).
  return std::max(least, reach * screen.y / (2.f * freeHalf));
}

glm::vec2 FieldCamera::CentreRange::Clamp(glm::vec2 p) const {
  return {std::clamp(p.x, min.x, max.x), std::clamp(p.y, min.y, max.y)};
}

FieldCamera::CentreRange FieldCamera::CentreRangeFor(glm::vec2 screen, float halfHeight, const ScreenInsets& insets,
                                                     float fieldHalfExtent) {
  CentreRange range;
  if (screen.y <= 0.f || halfHeight <= 0.f) return range;
  const float pixelsPerUnit = screen.y / (2.f * halfHeight);
  // At the upper end the field's far edge lies on the free part's far edge.
  const auto axis = [&](float size, float low, float high, float& min, float& max) {
    max = fieldHalfExtent - (size / 2.f - high) / pixelsPerUnit;
    min = -fieldHalfExtent + (size / 2.f - low) / pixelsPerUnit;
    if (min > max) min = max = (min + max) / 2.f;
  };
  axis(screen.x, insets.left, insets.right, range.min.x, range.max.x);
  axis(screen.y, insets.bottom, insets.top, range.min.y, range.max.y);
  return range;
}

void FieldCamera::LateUpdate() {
  auto* camera = GetGameObject().GetComponent<engine::Camera>();
  auto* input = GetWorld().Service<engine::Input>();
  const float extraReach = std::exchange(m_extraReach, 0.f);
  if (!camera || !input) return;
  const glm::vec2 screen = input->ScreenSize();
  const float wholeField = HalfHeightFor(screen, fieldHalfExtent);
  const std::optional<FieldFocus> aim = focus ? focus() : std::nullopt;
  engine::Transform& t = GetTransform();
  const glm::vec3 at = t.Position();
  if (!aim) {
    camera->orthographicSize = wholeField;
    t.SetPosition({0.f, 0.f, at.z});
    return;
  }
  const ScreenInsets insets = hudInsets ? hudInsets(screen) : ScreenInsets{};
  const float least = HalfHeightFor(screen, viewHalfExtent);
  const float wanted = std::min(wholeField, HalfHeightShowing(screen, insets, std::max(aim->reach, extraReach), least));
  const float dt = GetWorld().GetTime().DeltaTime();
  const float step = m_snap || easeSeconds <= 0.f ? 1.f : 1.f - std::exp(-dt / easeSeconds);
  m_snap = false;
  const float halfHeight = camera->orthographicSize + (wanted - camera->orthographicSize) * step;
  camera->orthographicSize = halfHeight;
  // Clamped for the size now shown, so an easing zoom never shows past the field.
  const CentreRange range = CentreRangeFor(screen, halfHeight, insets, fieldHalfExtent);
  const glm::vec2 from = range.Clamp({at.x, at.y});
  // The focus sits in the middle of the free part, not under the HUD's deeper side.
  const float pixelsPerUnit = screen.y / (2.f * halfHeight);
  const glm::vec2 freeMiddle = glm::vec2(insets.right - insets.left, insets.top - insets.bottom) / (2.f * pixelsPerUnit);
  const glm::vec2 to = range.Clamp(aim->point + freeMiddle);
  const glm::vec2 centre = from + (to - from) * step;
  t.SetPosition({centre, at.z});
}

}  // namespace riftguard
