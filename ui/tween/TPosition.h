#pragma once
#include <glm/vec3.hpp>

#include "ui/tween/TBase.h"

namespace riftguard {

// Position, in the world when useWorldPos, else local. Battle effects move
// with it on scaled time.
class TPosition : public TBase {
 public:
  glm::vec3 from{0.f};
  glm::vec3 to{0.f};
  bool useWorldPos = false;

  void SetTrans(float p) override;
};

}  // namespace riftguard
