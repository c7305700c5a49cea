/*
 * Sets one axis of the rectangle to its preferred size when that axis has a fit mode, and
 * otherwise leaves it alone.
 */
#include "engine/core/ui/ContentSizeFitter.h"

#include "engine/core/ui/LayoutRebuilder.h"

namespace engine {

void ContentSizeFitter::FitAxis(RectAxis axis) {
  const FitMode mode = axis == RectAxis::Horizontal ? horizontalFit : verticalFit;
  auto* rect = dynamic_cast<RectTransform*>(&GetTransform());
  if (mode == FitMode::Unconstrained || !rect) return;
  rect->SetSizeWithCurrentAnchors(axis, PreferredSizeOf(*rect, axis));
}

}  // namespace engine
