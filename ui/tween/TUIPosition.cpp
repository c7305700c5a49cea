/*
 * Blends a rectangle's anchored position, either whole or along one axis; without a RectTransform
 * nothing changes.
 */
#include "ui/tween/TUIPosition.h"

#include "engine/core/ui/RectTransform.h"

namespace riftguard {

void TUIPosition::SetTrans(float p) {
  if (engine::RectTransform* rect = OwnRect()) rect->SetAnchoredPosition(from + (to - from) * Factor(p));
}

void TUIPosX::SetTrans(float p) {
  engine::RectTransform* rect = OwnRect();
  if (!rect) return;
  // Read back first so the other axis survives, which lets an x and a y tween run together.
  glm::vec2 at = rect->AnchoredPosition();
  at.x = xFrom + (xTo - xFrom) * Factor(p, true);
  rect->SetAnchoredPosition(at);
}

void TUIPosY::SetTrans(float p) {
  engine::RectTransform* rect = OwnRect();
  if (!rect) return;
  glm::vec2 at = rect->AnchoredPosition();
  at.y = yFrom + (yTo - yFrom) * Factor(p, true);
  rect->SetAnchoredPosition(at);
}

}  // namespace riftguard
