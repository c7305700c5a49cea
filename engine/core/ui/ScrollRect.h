#pragma once
#include <glm/vec2.hpp>

#include "engine/core/object/Object.h"
#include "engine/core/ui/PointerEvents.h"
#include "engine/core/ui/UiEvent.h"

namespace engine {

class RectTransform;

// Scrolls a content rectangle inside a viewport by dragging. The content is
// kept covering the viewport: it can never be dragged past its edges.
//
// Normalized positions run 0..1 per axis: 0 shows the content's left or
// bottom edge, 1 its right or top edge. Content that fits inside the viewport
// along an axis sits at its start (left, top) and reads 0 across, 1 up.
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  bool horizontal = true;
  bool vertical = true;
  UiEvent<glm::vec2> onValueChanged;  // the normalized position, after each change

  RectTransform* Content() const;
  void SetContent(RectTransform* content);
  // This object's own rectangle unless set. Setting one gives it a RectMask
  // so the content is clipped to it.
  RectTransform* Viewport() const;
  void SetViewport(RectTransform* viewport);

  glm::vec2 NormalizedPosition() const;
  void SetNormalizedPosition(glm::vec2 position);  // clamped to 0..1
  float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float position);
  void SetVerticalNormalizedPosition(float position);

  bool IsDragging() const { return m_dragging; }

  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;

 protected:
  // Content that shrank or grew since last frame is brought back in range.
  void LateUpdate() override;

 private:
  void SetAxis(int axis, float normalized);
  void MoveContent(glm::vec2 canvasDelta);
  void Clamp();
  void NotifyIfMoved();

  Handle<RectTransform> m_content;
  Handle<RectTransform> m_viewport;
  glm::vec2 m_reported{-1.f};
  bool m_dragging = false;
};

}  // namespace engine
