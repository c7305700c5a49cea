#pragma once
#include <glm/vec2.hpp>

#include "engine/core/object/Component.h"

namespace riftguard {

// Keeps the whole battlefield in view at any window shape: the array, the
// four gates and every spawn point, so the player sees where monsters come
// from. It frames the field by the rule the battle's HUD canvas scales by:
// the landscape reference fits the window, so a narrower window shrinks the
// field with the HUD and the HUD's edges stay clear of the gates. Sits on
// the battle's camera.
class FieldCamera : public engine::Component {
 public:
  bool UsesUpdate() const override { return false; }  // LateUpdate only
  // World units from the centre to the top of the view at the reference
  // shape: the gates (26 out) with their glow.
  float fieldHalfExtent = 30.5f;

  // The camera's half height for this screen.
  static float HalfHeightFor(glm::vec2 screen, float fieldHalfExtent);

 protected:
  void LateUpdate() override;
};

}  // namespace riftguard
