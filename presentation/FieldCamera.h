#pragma once
#include "engine/core/object/Component.h"

namespace riftguard {

// Keeps the whole battlefield in view at any window shape: the array, the
// four gates and every spawn point, so the player sees where monsters come
// from. Sits on the battle's camera.
class FieldCamera : public engine::Component {
 public:
  float fieldHalfExtent = 28.f;  // world units from the centre to the field's edge, gates included

 protected:
  void LateUpdate() override;
};

}  // namespace riftguard
