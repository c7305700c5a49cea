/*
 * Derives rectangles from anchors, pivot and size delta by recursing up the parent chain, with no
 * cached sizes to go stale. Setters that alter the shape go through Reshape, which records
 * anchored positions, applies the change and writes the positions back. The canvas conversions
 * climb the same chain, and the topmost rectangle ends the recursion.
 */
#include "engine/core/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/object/GameObject.h"

namespace engine {

const RectTransform* RectTransform::ParentRect() const { return dynamic_cast<const RectTransform*>(Parent()); }

// In a parent 400 wide, anchors 0.25 to 0.75 with a size delta of 20 give 400 * 0.5 + 20 = 220.
// With equal anchors, or no parent rectangle, the size delta is the size.
glm::vec2 RectTransform::Size() const {
  const RectTransform* parent = ParentRect();
  const glm::vec2 parentSize = parent ? parent->Size() : glm::vec2(0.f);
  return parentSize * (m_anchorMax - m_anchorMin) + m_sizeDelta;
}

engine::Rect RectTransform::Rect() const {
  const glm::vec2 size = Size();
  return {-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
}

glm::vec2 RectTransform::AnchorReference() const {
  const RectTransform* parent = ParentRect();
  if (!parent) return glm::vec2(0.f);
  const engine::Rect p = parent->Rect();
  // The pivot picks the point between the anchors. Under a centred parent 400 wide, anchors 0 to 1
  // and pivot 0.25 give -200 + 400 * 0.25 = -100.
  const glm::vec2 anchor = m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot;
  return {p.x + p.width * anchor.x, p.y + p.height * anchor.y};
}

glm::vec2 RectTransform::AnchoredPosition() const { return glm::vec2(LocalPosition()) - AnchorReference(); }

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
  const glm::vec2 local = AnchorReference() + position;
  SetLocalPosition({local.x, local.y, LocalPosition().z});
}

void RectTransform::CollectSubtree(std::vector<std::pair<RectTransform*, glm::vec2>>& out) {
  for (Transform* child : Children()) {
    auto* rect = dynamic_cast<RectTransform*>(child);
    if (!rect) continue;
    out.emplace_back(rect, rect->AnchoredPosition());
    rect->CollectSubtree(out);
  }
}

template <class Change>
void RectTransform::Reshape(Change&& change) {
  // Must be read before the change, since anchored positions are computed from the current
  // anchors, pivots and sizes.
  const glm::vec2 anchored = AnchoredPosition();
  std::vector<std::pair<RectTransform*, glm::vec2>> subtree;
  CollectSubtree(subtree);
  change();
  SetAnchoredPosition(anchored);
  // Parents come before their children, so each is placed in its parent's
  // final rectangle.
  for (auto& [rect, position] : subtree) rect->SetAnchoredPosition(position);
}

void RectTransform::SetAnchorMin(glm::vec2 anchor) { SetAnchors(anchor, m_anchorMax); }
void RectTransform::SetAnchorMax(glm::vec2 anchor) { SetAnchors(m_anchorMin, anchor); }

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
  if (min == m_anchorMin && max == m_anchorMax) return;
  Reshape([&] {
    m_anchorMin = min;
    m_anchorMax = max;
  });
}

void RectTransform::SetPivot(glm::vec2 pivot) {
  if (pivot == m_pivot) return;
  Reshape([&] { m_pivot = pivot; });
}

void RectTransform::SetSizeDelta(glm::vec2 sizeDelta) {
  if (sizeDelta == m_sizeDelta) return;
  Reshape([&] { m_sizeDelta = sizeDelta; });
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
  const RectTransform* parent = ParentRect();
  const glm::vec2 parentSize = parent ? parent->Size() : glm::vec2(0.f);
  const int i = static_cast<int>(axis);
  glm::vec2 delta = m_sizeDelta;
  // Inverts Size(): a width of 300 in a parent 400 wide with anchors 0 to 1 needs a delta of 300 -
  // 400 = -100.
  delta[i] = size - parentSize[i] * (m_anchorMax[i] - m_anchorMin[i]);
  SetSizeDelta(delta);
}

glm::vec2 RectTransform::LocalToCanvas(glm::vec2 local) const {
  const RectTransform* parent = ParentRect();
  if (!parent) {
    const engine::Rect r = Rect();
    // The topmost rectangle's own position and scale are ignored; only its low corner is shifted
    // to the origin.
    return local - glm::vec2(r.x, r.y);
  }
  return parent->LocalToCanvas(glm::vec2(LocalPosition()) + glm::vec2(LocalScale()) * local);
}

glm::vec2 RectTransform::CanvasToLocal(glm::vec2 canvasPoint) const {
  const RectTransform* parent = ParentRect();
  if (!parent) {
    const engine::Rect r = Rect();
    return canvasPoint + glm::vec2(r.x, r.y);
  }
  const glm::vec2 inParent = parent->CanvasToLocal(canvasPoint);
  glm::vec2 scale(LocalScale());
  for (int i = 0; i < 2; ++i)
    if (scale[i] == 0.f) scale[i] = 1e-6f;  // a collapsed object maps everything onto its pivot
  // Undoes LocalToCanvas in reverse order: offset first, then scale.
  return (inParent - glm::vec2(LocalPosition())) / scale;
}

glm::vec2 RectTransform::CanvasScale() const {
  const RectTransform* parent = ParentRect();
  return parent ? parent->CanvasScale() * glm::vec2(LocalScale()) : glm::vec2(1.f);
}

engine::Rect RectTransform::WorldRect() const {
  const engine::Rect r = Rect();
  const glm::vec2 a = LocalToCanvas({r.x, r.y});
  const glm::vec2 b = LocalToCanvas({r.XMax(), r.YMax()});
  // A negative scale swaps the corners, so they are sorted to keep width and height from going
  // negative.
  const glm::vec2 low = glm::min(a, b), high = glm::max(a, b);
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace engine
