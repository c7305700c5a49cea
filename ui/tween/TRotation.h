#pragma once
#include <glm/vec3.hpp>

#include "ui/tween/TBase.h"

namespace riftguard {

// Rotation from interpolated Euler angles (degrees); may overshoot.
class TRotation : public TBase {
 public:
  glm::vec3 from{0.f};
  glm::vec3 to{0.f};
  bool localSpace = true;

  void SetTrans(float p) override;
  // Moves each angle of `to` by whole turns to within 180 degrees of `from`,
  // so the rotation takes the short way.
  void FixFromTo();
};

}  // namespace riftguard
