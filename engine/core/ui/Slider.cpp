/*
 * Keeps a number within a range and mirrors it in the fill and handle anchors. Pointer input
 * becomes a fraction of the slider's rectangle, then a value, and ends in Set, which constrains
 * it, redraws and optionally notifies.
 */
#include "engine/core/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ui/RectTransform.h"

namespace engine {

float Slider::Constrain(float value) const {
  // The bounds may be given in reverse, while std::clamp needs the lower one first.
  const float low = std::min(m_min, m_max), high = std::max(m_min, m_max);
  value = std::clamp(value, low, high);
  return m_wholeNumbers ? std::round(value) : value;
}

void Slider::Set(float value, bool notify) {
  const float constrained = Constrain(value);
  if (constrained == m_value) return;
  m_value = constrained;
  ShowValue();
  if (notify) onValueChanged.Invoke(m_value);
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

void Slider::SetRange(float min, float max) {
  m_min = min;
  m_max = max;
  Set(m_value, true);
  // Set returns early if the value still fits, yet its fraction may have moved: 5 is 0.5 of 0 to
  // 10 but 0.25 of 0 to 20.
  ShowValue();
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
  m_wholeNumbers = wholeNumbers;
  Set(m_value, true);
}

float Slider::NormalizedValue() const {
  if (m_max == m_min) return 0.f;
  // Works for reversed ranges too: 7 in 10 to 0 gives -3 / -10 = 0.3.
  return std::clamp((m_value - m_min) / (m_max - m_min), 0.f, 1.f);
}

void Slider::SetNormalizedValue(float normalized) {
  SetValue(m_min + (m_max - m_min) * std::clamp(normalized, 0.f, 1.f));
}

void Slider::SetFromPointer(const PointerEventData& eventData) {
  if (!IsInteractable()) return;
  const auto* rect = dynamic_cast<const RectTransform*>(&GetTransform());
  if (!rect) return;
  const glm::vec2 local = rect->CanvasToLocal(eventData.position);
  const engine::Rect r = rect->Rect();
  const bool horizontal = direction == SliderDirection::LeftToRight;
  const float extent = horizontal ? r.width : r.height;
  if (extent <= 0.f) return;
  // The rectangle's low edge is relative to the pivot: local -25 with an edge at -50 and extent
  // 100 gives 0.25.
  SetNormalizedValue(horizontal ? (local.x - r.x) / extent : (local.y - r.y) / extent);
}

void Slider::OnPointerDown(PointerEventData& eventData) { SetFromPointer(eventData); }
void Slider::OnDrag(PointerEventData& eventData) { SetFromPointer(eventData); }

void Slider::ShowValue() {
  const float n = NormalizedValue();
  const int axis = direction == SliderDirection::LeftToRight ? 0 : 1;
  if (RectTransform* fill = fillRect.Get()) {
    glm::vec2 max(1.f);
    max[axis] = n;
    fill->SetAnchors(glm::vec2(0.f), max);
    fill->SetSizeDelta(glm::vec2(0.f));
    // Changing anchors keeps the old anchored position, so it is zeroed to leave no offset from
    // them.
    fill->SetAnchoredPosition(glm::vec2(0.f));
  }
  if (RectTransform* handle = handleRect.Get()) {
    glm::vec2 at(0.5f);
    at[axis] = n;
    handle->SetAnchors(at, at);
  }
}

}  // namespace engine
