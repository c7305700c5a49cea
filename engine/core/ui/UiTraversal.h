#pragma once
#include <functional>

#include "engine/core/ui/Graphic.h"

namespace engine {

class RectTransform;

// One graphic met while walking a UI tree.
struct GraphicVisit {
  Graphic* graphic = nullptr;
  Rect worldRect;               // canvas units
  GraphicDrawContext context;
  bool blocksRaycasts = true;   // false under a CanvasGroup that lets pointers through
};

// Visits the active, enabled graphics under root (root included) in
// painter's order: an object's graphics in component order, then its
// children in sibling order. Inactive objects are skipped with their whole
// branch; children that are not UI objects are skipped too.
void ForEachGraphic(RectTransform& root, int order, const std::function<void(const GraphicVisit&)>& visit);

// The overlap of two rectangles; empty (zero size) when they do not meet.
Rect IntersectRects(const Rect& a, const Rect& b);

}  // namespace engine
