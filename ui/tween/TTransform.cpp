/*
 * Blends the local values of two references and applies them under this object's own parent. Both
 * references must be alive; otherwise the object keeps its pose.
 */
#include "ui/tween/TTransform.h"

#include <glm/gtc/quaternion.hpp>

namespace riftguard {

void TTransform::SetTrans(float p) {
  const engine::Transform* a = from.Get();
  const engine::Transform* b = to.Get();
  if (!a || !b) return;
  const float c = Factor(p);
  engine::Transform& self = GetTransform();
  self.SetLocalPosition(a->LocalPosition() + (b->LocalPosition() - a->LocalPosition()) * c);
  self.SetLocalScale(a->LocalScale() + (b->LocalScale() - a->LocalScale()) * c);
  self.SetLocalRotation(glm::slerp(a->LocalRotation(), b->LocalRotation(), c));
}

}  // namespace riftguard
