/*
 * Moves the content rectangle against the viewport, with both measured in canvas units. Drags,
 * normalized setters and the per-frame clamp all end in MoveContent, which converts the shift into
 * the units of the content's parent. Callers then run NotifyIfMoved, which compares the resulting
 * position with the last reported one, so listeners hear about it once per change whatever caused
 * it.
 */
#include "engine/core/ui/ScrollRect.h"

#include <algorithm>

#include "engine/core/object/GameObject.h"
#include "engine/core/ui/RectMask.h"
#include "engine/core/ui/RectTransform.h"

namespace engine {
namespace {

// One axis of the content against the viewport, in canvas units.
struct AxisSpan {
  float contentMin = 0.f;
  float hidden = 0.f;  // how much content the viewport cannot show; negative when it fits
  float viewMin = 0.f;

  // Where the content's low edge goes when it fits: the left edge for
  // horizontal, the top edge for vertical.
  float StartMin(int axis) const { return axis == 0 ? viewMin : viewMin - hidden; }
  // The low edge at which the content's high edge meets the viewport's. Content 300 long in a view
  // from 0 to 100 hides 200, so its low edge may range from -200 to 0.
  float LowestMin() const { return viewMin - hidden; }
};

bool Measure(const ScrollRect& scroll, int axis, AxisSpan& span) {
  const RectTransform* content = scroll.Content();
  const RectTransform* viewport = scroll.Viewport();
  if (!content || !viewport) return false;
  const Rect c = content->WorldRect();
  const Rect v = viewport->WorldRect();
  span.contentMin = axis == 0 ? c.x : c.y;
  span.viewMin = axis == 0 ? v.x : v.y;
  span.hidden = axis == 0 ? c.width - v.width : c.height - v.height;
  return true;
}

}  // namespace

RectTransform* ScrollRect::Content() const { return m_content.Get(); }

void ScrollRect::SetContent(RectTransform* content) {
  m_content = Handle<RectTransform>(content);
  // Recorded without invoking the event, so swapping the content is not itself reported as a
  // scroll.
  m_reported = NormalizedPosition();
}

RectTransform* ScrollRect::Viewport() const {
  if (RectTransform* viewport = m_viewport.Get()) return viewport;
  // Null when this object has a plain Transform; Measure then fails and nothing scrolls.
  return dynamic_cast<RectTransform*>(&GetTransform());
}

void ScrollRect::SetViewport(RectTransform* viewport) {
  m_viewport = Handle<RectTransform>(viewport);
  if (viewport) viewport->GetGameObject().GetOrAddComponent<RectMask>();
}

glm::vec2 ScrollRect::NormalizedPosition() const {
  glm::vec2 position(0.f, 1.f);
  for (int axis = 0; axis < 2; ++axis) {
    AxisSpan span;
    if (!Measure(*this, axis, span) || span.hidden <= 0.f) continue;
    // With the view at 0, the content's low edge at -50 and 200 hidden, this reads 0.25. It is not
    // clamped, so content out of range reads below 0 or above 1.
    position[axis] = (span.viewMin - span.contentMin) / span.hidden;
  }
  return position;
}

void ScrollRect::SetAxis(int axis, float normalized) {
  AxisSpan span;
  if (!Measure(*this, axis, span)) return;
  const float target =
      span.hidden <= 0.f ? span.StartMin(axis) : span.viewMin - std::clamp(normalized, 0.f, 1.f) * span.hidden;
  glm::vec2 delta(0.f);
  delta[axis] = target - span.contentMin;
  MoveContent(delta);
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
  SetAxis(0, position.x);
  SetAxis(1, position.y);
  NotifyIfMoved();
}

void ScrollRect::SetHorizontalNormalizedPosition(float position) {
  SetAxis(0, position);
  NotifyIfMoved();
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
  SetAxis(1, position);
  NotifyIfMoved();
}

void ScrollRect::MoveContent(glm::vec2 canvasDelta) {
  RectTransform* content = Content();
  if (!content || canvasDelta == glm::vec2(0.f)) return;
  const RectTransform* parent = content->ParentRect();
  glm::vec2 scale = parent ? parent->CanvasScale() : glm::vec2(1.f);
  for (int i = 0; i < 2; ++i)
    if (scale[i] == 0.f) return;
  // The shift is in canvas units but the anchored position is in the parent's: 10 canvas units
  // under a parent scale of 2 move it by 5. A zero scale on either axis has no such conversion, so
  // the move is dropped above.
  content->SetAnchoredPosition(content->AnchoredPosition() + canvasDelta / scale);
}

void ScrollRect::Clamp() {
  glm::vec2 delta(0.f);
  for (int axis = 0; axis < 2; ++axis) {
    // A switched-off axis is not corrected, so content placed by other code stays where it is
    // along it.
    if (!(axis == 0 ? horizontal : vertical)) continue;
    AxisSpan span;
    if (!Measure(*this, axis, span)) return;
    const float target = span.hidden <= 0.f ? span.StartMin(axis)
                                            : std::clamp(span.contentMin, span.LowestMin(), span.viewMin);
    delta[axis] = target - span.contentMin;
  }
  MoveContent(delta);
}

void ScrollRect::NotifyIfMoved() {
  const glm::vec2 position = NormalizedPosition();
  if (position == m_reported) return;
  // Stored before the event fires, so a listener that sets the same position again finds no change
  // and does not recurse.
  m_reported = position;
  onValueChanged.Invoke(position);
}

void ScrollRect::OnBeginDrag(PointerEventData& /*eventData*/) { m_dragging = true; }

void ScrollRect::OnDrag(PointerEventData& eventData) {
  glm::vec2 delta = eventData.delta;
  if (!horizontal) delta.x = 0.f;
  if (!vertical) delta.y = 0.f;
  MoveContent(delta);
  // Clamping before notifying means listeners see the corrected position, not the overshoot.
  Clamp();
  NotifyIfMoved();
}

void ScrollRect::OnEndDrag(PointerEventData& /*eventData*/) { m_dragging = false; }

void ScrollRect::LateUpdate() {
  Clamp();
  NotifyIfMoved();
}

}  // namespace engine
