#pragma once
#include <glm/vec2.hpp>

#include "ui/tween/TBase.h"

namespace riftguard {

// The upper-right anchor of the object's rectangle (bars that grow).
class TAnchorMax : public TBase {
 public:
  glm::vec2 from{0.f};
  glm::vec2 to{1.f};

  void SetTrans(float p) override;
};

}  // namespace riftguard
