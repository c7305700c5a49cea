#pragma once
#include <glm/vec3.hpp>

#include "ui/tween/TBase.h"

namespace riftguard {

// Local scale; may overshoot `to` with a curve that rises above 1.
class TScale : public TBase {
 public:
  glm::vec3 from{0.f};
  glm::vec3 to{1.f};

  void SetTrans(float p) override;
};

}  // namespace riftguard
