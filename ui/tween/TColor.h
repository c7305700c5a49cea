#pragma once
#include "engine/core/render/DrawList.h"
#include "ui/tween/TBase.h"

namespace riftguard {

// Colour of the graphic and of the sprite renderer on the object, whichever
// exist.
class TColor : public TBase {
 public:
  engine::Color from = engine::Color::White();
  engine::Color to = engine::Color::White();

  void SetTrans(float p) override;
};

}  // namespace riftguard
