/*
 * Blends the anchor corner between two values; without a RectTransform nothing is changed.
 */
#include "ui/tween/TAnchorMax.h"

#include "engine/core/ui/RectTransform.h"

namespace riftguard {

void TAnchorMax::SetTrans(float p) {
  if (engine::RectTransform* rect = OwnRect()) rect->SetAnchorMax(from + (to - from) * Factor(p));
}

}  // namespace riftguard
