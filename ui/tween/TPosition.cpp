/*
 * Blends a point by the clamped factor, so the path stays between both ends.
 */
#include "ui/tween/TPosition.h"

namespace riftguard {

void TPosition::SetTrans(float p) {
  const glm::vec3 at = from + (to - from) * Factor(p);
  if (useWorldPos)
    GetTransform().SetPosition(at);
  else
    GetTransform().SetLocalPosition(at);
}

}  // namespace riftguard
