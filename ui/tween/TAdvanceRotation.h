#pragma once
#include "ui/tween/TBase.h"

namespace riftguard {

// Turns the object about y: rotation (0, y, 0) in degrees.
class TAdvanceRotation : public TBase {
 public:
  float fromY = 0.f;
  float toY = 45.f;
  bool islocal = false;

  void SetTrans(float p) override;
};

}  // namespace riftguard
