/*
 * Blends the y angle by the clamped curve factor; x and z are overwritten with 0.
 */
#include "ui/tween/TAdvanceRotation.h"

namespace riftguard {

void TAdvanceRotation::SetTrans(float p) {
  const glm::vec3 angles(0.f, fromY + (toY - fromY) * Factor(p), 0.f);
  if (islocal)
    GetTransform().SetLocalEulerAngles(angles);
  else
    GetTransform().SetEulerAngles(angles);
}

}  // namespace riftguard
