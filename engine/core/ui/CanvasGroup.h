#pragma once
#include "engine/core/object/Component.h"

namespace engine {

// Fades and locks a whole branch of UI at once (popups while they animate).
// Applies to this object and everything under it while enabled.
class CanvasGroup : public Component {
 public:
  float alpha = 1.f;            // multiplies the alpha of every graphic below
  bool interactable = true;     // false: widgets below ignore presses
  bool blocksRaycasts = true;   // false: graphics below are not hit at all
};

}  // namespace engine
