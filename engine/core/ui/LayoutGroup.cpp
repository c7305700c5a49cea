/*
 * Collects the children that take part in layout and places them one axis at a time.
 * StackLayoutGroup runs them one after another along its stacking axis and aligns them to the
 * start padding on the other; PreferredLayoutSize adds up the same sizes so that a parent or
 * fitter can make room.
 */
#include "engine/core/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/object/GameObject.h"
#include "engine/core/ui/LayoutRebuilder.h"

namespace engine {

RectTransform* LayoutGroup::OwnRect() const { return dynamic_cast<RectTransform*>(&GetTransform()); }

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*> children;
  for (Transform* child : GetTransform().Children()) {
    auto* rect = dynamic_cast<RectTransform*>(child);
    if (!rect || !rect->GetGameObject().ActiveSelf()) continue;
    const LayoutElement* element = rect->GetGameObject().GetComponent<LayoutElement>();
    // A disabled LayoutElement does not take its object out of the layout.
    if (element && element->Enabled() && element->ignoreLayout) continue;
    children.push_back(rect);
  }
  return children;
}

float LayoutGroup::PaddingAlong(RectAxis axis) const {
  return axis == RectAxis::Horizontal ? padding.left + padding.right : padding.top + padding.bottom;
}

float LayoutGroup::StartPadding(RectAxis axis) const {
  return axis == RectAxis::Horizontal ? padding.left : padding.top;
}

// Both anchors go to the same edge, so sizeDelta becomes the actual size along this axis; the
// other axis keeps its values. The position is that of the pivot, and y points up, so vertical
// insets are negative. With inset 20, size 100 and pivot 0.5, x is 70 and y is -70.
void LayoutGroup::PlaceChild(RectTransform& child, RectAxis axis, float inset, float size) {
  const int i = static_cast<int>(axis);
  const float edge = axis == RectAxis::Horizontal ? 0.f : 1.f;
  glm::vec2 min = child.AnchorMin(), max = child.AnchorMax();
  min[i] = edge;
  max[i] = edge;
  child.SetAnchors(min, max);
  glm::vec2 sizeDelta = child.SizeDelta();
  sizeDelta[i] = size;
  child.SetSizeDelta(sizeDelta);
  glm::vec2 position = child.AnchoredPosition();
  const float pivot = child.Pivot()[i];
  position[i] = axis == RectAxis::Horizontal ? inset + pivot * size : -inset - (1.f - pivot) * size;
  child.SetAnchoredPosition(position);
}

void StackLayoutGroup::ArrangeAxis(RectAxis axis) {
  const RectTransform* own = OwnRect();
  if (!own) return;
  const int i = static_cast<int>(axis);
  if (axis == m_stackAxis) {
    float at = StartPadding(axis);
    for (RectTransform* child : LayoutChildren()) {
      const float size = childControlSize ? PreferredSizeOf(*child, axis) : child->Size()[i];
      PlaceChild(*child, axis, at, size);
      at += size + spacing;
    }
    return;
  }
  // Padding larger than the group gives zero rather than a negative size.
  const float inner = std::max(0.f, own->Size()[i] - PaddingAlong(axis));
  for (RectTransform* child : LayoutChildren())
    PlaceChild(*child, axis, StartPadding(axis), childStretchAcross ? inner : child->Size()[i]);
}

float StackLayoutGroup::PreferredLayoutSize(RectAxis axis) const {
  const int i = static_cast<int>(axis);
  const std::vector<RectTransform*> children = LayoutChildren();
  float total = 0.f;
  for (const RectTransform* child : children) {
    // Along the stack this picks the same size as ArrangeAxis does; across it, the preferred size
    // is used and the largest child decides.
    const float size = axis == m_stackAxis && !childControlSize ? child->Size()[i] : PreferredSizeOf(*child, axis);
    total = axis == m_stackAxis ? total + size : std::max(total, size);
  }
  // Gaps lie only between children: three of 50 with spacing 10 need 170 before padding.
  if (axis == m_stackAxis && children.size() > 1) total += spacing * static_cast<float>(children.size() - 1);
  return total + PaddingAlong(axis);
}

}  // namespace engine
