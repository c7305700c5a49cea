/*
 * Blends the local scale by the unclamped factor, which may exceed 1.
 */
#include "ui/tween/TScale.h"

namespace riftguard {

void TScale::SetTrans(float p) { GetTransform().SetLocalScale(from + (to - from) * Factor(p, true)); }

}  // namespace riftguard
