/*
 * Blends a fill value by the clamped factor; without an Image nothing happens.
 */
#include "ui/tween/TFillAmount.h"

#include "engine/core/ui/Image.h"

namespace riftguard {

void TFillAmount::SetTrans(float p) {
  if (auto* image = GetGameObject().GetComponent<engine::Image>()) image->SetFillAmount(from + (to - from) * Factor(p));
}

}  // namespace riftguard
