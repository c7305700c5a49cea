/*
 * Blends width and height by one clamped factor and sets each axis separately; without a
 * RectTransform nothing is changed.
 */
#include "ui/tween/TSize.h"

#include "engine/core/ui/RectTransform.h"

namespace riftguard {

void TSize::SetTrans(float p) {
  engine::RectTransform* rect = OwnRect();
  if (!rect) return;
  const glm::vec2 size = from + (to - from) * Factor(p);
  rect->SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal, size.x);
  rect->SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, size.y);
}

}  // namespace riftguard
