/*
 * Turns clicks and code presses into onClick calls while interactable.
 */
#include "engine/core/ui/Button.h"

namespace engine {

void Button::Invoke() {
  if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& /*eventData*/) { Invoke(); }

}  // namespace engine
