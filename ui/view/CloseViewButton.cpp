/*
 * Closes its view animated or at once; an empty handle makes the click do nothing.
 */
#include "ui/view/CloseViewButton.h"

namespace riftguard {

void CloseViewButton::CloseView() {
  BaseView* target = view.Get();
  if (!target) return;
  if (closeImmediatly)
    target->PresentViewImmediatly(false);
  else
    target->PresentView(false);
}

}  // namespace riftguard
