#pragma once
#include <glm/vec2.hpp>

#include "ui/tween/TBase.h"

namespace riftguard {

// Size of the object's rectangle, whatever its anchors stretch it by.
class TSize : public TBase {
 public:
  glm::vec2 from{0.f};
  glm::vec2 to{100.f};

  void SetTrans(float p) override;
};

// The layouts' second name for the same size tween.
class TUISize : public TSize {};

}  // namespace riftguard
