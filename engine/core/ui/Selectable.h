#pragma once
#include "engine/core/object/Component.h"

namespace engine {

// Base of the widgets a player operates.
class Selectable : public Component {
 public:
  bool interactable = true;
  // Interactable, active and enabled, and under no CanvasGroup that turns
  // interaction off.
  bool IsInteractable() const;
};

}  // namespace engine
