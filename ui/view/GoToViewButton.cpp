/*
 * Opens a target view, leaving the switch to a control centre when one is set.
 */
#include "ui/view/GoToViewButton.h"

namespace riftguard {

void GoToViewButton::GoToView() {
  BaseView* target = targetView.Get();
  if (BaseViewControlCenter* center = viewControlCenter.Get()) {
    if (target) center->ShowTargetView(*target, closeCurrentView, closeImmediatly);
    // With a centre the direct path is skipped even if the target is gone.
    return;
  }
  if (target) target->PresentView(true);
  if (closeCurrentView)
    if (BaseView* own = GetGameObject().GetComponentInParent<BaseView>()) own->PresentView(false);
}

}  // namespace riftguard
