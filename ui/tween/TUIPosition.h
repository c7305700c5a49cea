#pragma once
#include <glm/vec2.hpp>

#include "ui/tween/TBase.h"

namespace riftguard {

// Anchored position of the object's rectangle.
class TUIPosition : public TBase {
 public:
  glm::vec2 from{0.f};
  glm::vec2 to{0.f};

  void SetTrans(float p) override;
};

// Anchored x only (y stays); may overshoot.
class TUIPosX : public TBase {
 public:
  float xFrom = 0.f;
  float xTo = 0.f;

  void SetTrans(float p) override;
};

// Anchored y only (x stays); may overshoot.
class TUIPosY : public TBase {
 public:
  float yFrom = 0.f;
  float yTo = 0.f;

  void SetTrans(float p) override;
};

}  // namespace riftguard
