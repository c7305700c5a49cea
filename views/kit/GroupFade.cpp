/*
 * Passes a tweened alpha on to the object's canvas group, if it has one.
 */
#include "views/kit/GroupFade.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/ui/CanvasGroup.h"

namespace riftguard {

void GroupFade::SetAlpha(float a) {
  if (auto* group = GetGameObject().GetComponent<engine::CanvasGroup>()) group->alpha = a;
}

}  // namespace riftguard
