/*
 * Walks a UI tree depth first and hands each drawable graphic to a callback with the alpha, scale,
 * clip and raycast state it inherits. That state goes down the recursion by value, so one branch's
 * changes never reach its siblings.
 */
#include "engine/core/ui/UiTraversal.h"

#include <algorithm>

#include "engine/core/object/GameObject.h"
#include "engine/core/ui/CanvasGroup.h"
#include "engine/core/ui/RectMask.h"
#include "engine/core/ui/RectTransform.h"

namespace engine {
namespace {

struct Walk {
  const std::function<void(const GraphicVisit&)>& visit;

  void Visit(RectTransform& rect, GraphicDrawContext context, bool blocksRaycasts) {
    const GameObject& object = rect.GetGameObject();
    if (!object.ActiveSelf()) return;
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
      if (!group->Enabled()) continue;
      // Nested groups multiply: 0.5 inside 0.5 draws at 0.25.
      context.alpha *= group->alpha;
      blocksRaycasts = blocksRaycasts && group->blocksRaycasts;
    }
    context.scale = rect.CanvasScale();
    const Rect worldRect = rect.WorldRect();
    for (Graphic* graphic : object.GetComponents<Graphic>())
      if (graphic->IsActiveAndEnabled()) visit({graphic, worldRect, context, blocksRaycasts});

    // Applied after the object's own graphics, so a mask clips only its children.
    if (const RectMask* mask = object.GetComponent<RectMask>(); mask && mask->Enabled()) {
      context.clipRect = context.clip ? IntersectRects(context.clipRect, worldRect) : worldRect;
      context.clip = true;
    }
    for (Transform* child : rect.Children())
      if (auto* childRect = dynamic_cast<RectTransform*>(child)) Visit(*childRect, context, blocksRaycasts);
  }
};

}  // namespace

void ForEachGraphic(RectTransform& root, int order, const std::function<void(const GraphicVisit&)>& visit) {
  // Visit looks at ActiveSelf alone, so inactive ancestors of root are ruled out here.
  if (!root.GetGameObject().ActiveInHierarchy()) return;
  GraphicDrawContext context;
  context.order = order;
  Walk{visit}.Visit(root, context, true);
}

Rect IntersectRects(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
  // Spans 0..10 and 20..30 would give 10 - 20 = -10; the clamp makes it 0.
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

}  // namespace engine
