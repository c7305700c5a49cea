/*
 * Sends a back request to the control centre, found on first use and again once its handle is
 * empty.
 */
#include "ui/view/BackButton.h"

namespace riftguard {

void BackButton::Back() {
  if (!m_controlCenter)
    m_controlCenter = engine::Handle<BaseViewControlCenter>(GetGameObject().GetComponentInParent<BaseViewControlCenter>());
  if (BaseViewControlCenter* center = m_controlCenter.Get()) center->Back(closeImmediatly);
}

}  // namespace riftguard
