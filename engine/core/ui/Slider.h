#pragma once
#include "engine/core/object/Object.h"
#include "engine/core/ui/PointerEvents.h"
#include "engine/core/ui/Selectable.h"
#include "engine/core/ui/UiEvent.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight, BottomToTop };

// A value between minValue and maxValue, set by pressing or dragging along
// the slider's own rectangle. The slider drives the fill rectangle to cover
// its parent from the start up to the value; the handle is anchored at the
// value and keeps its own size.
class Slider : public Selectable, public IPointerDownHandler, public IDragHandler {
 public:
  UiEvent<float> onValueChanged;
  Handle<RectTransform> fillRect;
  Handle<RectTransform> handleRect;
  SliderDirection direction = SliderDirection::LeftToRight;

  float MinValue() const { return m_min; }
  float MaxValue() const { return m_max; }
  bool WholeNumbers() const { return m_wholeNumbers; }
  // Changing the range or rounding brings the value into it (and notifies).
  void SetRange(float min, float max);
  void SetWholeNumbers(bool wholeNumbers);

  float Value() const { return m_value; }
  void SetValue(float value);  // clamped, rounded when whole numbers; notifies on a change
  void SetValueWithoutNotify(float value);
  float NormalizedValue() const;
  void SetNormalizedValue(float normalized);

  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;

 protected:
  void OnEnable() override { ShowValue(); }

 private:
  float Constrain(float value) const;
  void Set(float value, bool notify);
  void SetFromPointer(const PointerEventData& eventData);
  void ShowValue();

  float m_min = 0.f;
  float m_max = 1.f;
  float m_value = 0.f;
  bool m_wholeNumbers = false;
};

}  // namespace engine
