/*
 * Decides whether a widget accepts input, checking its own state first and then enabled
 * CanvasGroups on itself and up through its parents.
 */
#include "engine/core/ui/Selectable.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
  if (!interactable || !IsActiveAndEnabled()) return false;
  for (const GameObject* object = &GetGameObject(); object; object = object->Parent())
    for (const CanvasGroup* group : object->GetComponents<CanvasGroup>())
      if (group->Enabled() && !group->interactable) return false;
  return true;
}

}  // namespace engine
