/*
 * Settles the sizes and positions of a UI subtree in one synchronous call, walking the tree twice
 * for each axis. The first walk recurses before it acts, the second acts before it recurses.
 * PreferredSizeOf is separate from both walks and answers how large a single object wants to be.
 */
#include "engine/core/ui/LayoutRebuilder.h"

#include <algorithm>

#include "engine/core/object/GameObject.h"
#include "engine/core/ui/ContentSizeFitter.h"
#include "engine/core/ui/LayoutElement.h"
#include "engine/core/ui/LayoutGroup.h"

namespace engine {
namespace {

// Inactive children are skipped with everything below them. So is a child that is not a
// RectTransform, even if rectangles sit deeper under it.
void FitBottomUp(RectTransform& rect, RectAxis axis) {
  for (Transform* child : rect.Children())
    if (auto* childRect = dynamic_cast<RectTransform*>(child); childRect && childRect->GetGameObject().ActiveSelf())
      FitBottomUp(*childRect, axis);
  for (ContentSizeFitter* fitter : rect.GetGameObject().GetComponents<ContentSizeFitter>())
    if (fitter->Enabled()) fitter->FitAxis(axis);
}

void ArrangeTopDown(RectTransform& rect, RectAxis axis) {
  for (LayoutGroup* group : rect.GetGameObject().GetComponents<LayoutGroup>())
    if (group->Enabled()) group->ArrangeAxis(axis);
  for (Transform* child : rect.Children())
    if (auto* childRect = dynamic_cast<RectTransform*>(child); childRect && childRect->GetGameObject().ActiveSelf())
      ArrangeTopDown(*childRect, axis);
}

}  // namespace

float PreferredSizeOf(const RectTransform& rect, RectAxis axis) {
  const GameObject& object = rect.GetGameObject();
  if (const LayoutElement* element = object.GetComponent<LayoutElement>(); element && element->Enabled()) {
    const float size = element->PreferredLayoutSize(axis);
    // Zero is a real answer; a negative one means this axis is unset and the other components are
    // asked.
    if (size >= 0.f) return size;
  }
  float best = -1.f;
  for (const auto& component : object.Components()) {
    const auto* element = dynamic_cast<const ILayoutElement*>(component.get());
    if (!element || !component->Enabled() || dynamic_cast<const LayoutElement*>(component.get())) continue;
    best = std::max(best, element->PreferredLayoutSize(axis));
  }
  return best >= 0.f ? best : AxisValue(rect.Size(), axis);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
  if (!root.GetGameObject().ActiveInHierarchy()) return;
  // Widths settle first because heights can depend on them: Text measures its preferred height
  // wrapped at its current width.
  for (RectAxis axis : {RectAxis::Horizontal, RectAxis::Vertical}) {
    FitBottomUp(root, axis);
    ArrangeTopDown(root, axis);
  }
}

}  // namespace engine
