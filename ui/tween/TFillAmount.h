#pragma once
#include "ui/tween/TBase.h"

namespace riftguard {

// Fill amount of the image on the object (bars, cooldown sweeps).
class TFillAmount : public TBase {
 public:
  float from = 0.f;
  float to = 1.f;

  void SetTrans(float p) override;
};

}  // namespace riftguard
