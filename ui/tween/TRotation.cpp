/*
 * Blends each Euler angle separately, with the factor left unclamped.
 */
#include "ui/tween/TRotation.h"

namespace riftguard {

void TRotation::SetTrans(float p) {
  const glm::vec3 angles = from + (to - from) * Factor(p, true);
  if (localSpace)
    GetTransform().SetLocalEulerAngles(angles);
  else
    GetTransform().SetEulerAngles(angles);
}

// With from 10 and to 350, to becomes -10: a turn of -20 degrees.
void TRotation::FixFromTo() {
  for (int i = 0; i < 3; ++i) {
    while (to[i] - from[i] > 180.f) to[i] -= 360.f;
    while (to[i] - from[i] < -180.f) to[i] += 360.f;
  }
}

}  // namespace riftguard
