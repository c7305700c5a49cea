/*
 * Keeps GuideController's register of possible targets in step with its object's life.
 */
#include "views/guide/GuideSign.h"

#include "views/guide/GuideController.h"

namespace riftguard {

void GuideSign::OnCreate() { GuideController::RegisterSign(GetGameObject()); }

void GuideSign::OnDestroy() { GuideController::UnRegisterSign(GetGameObject()); }

}  // namespace riftguard
