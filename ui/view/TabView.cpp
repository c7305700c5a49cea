/*
 * Turns a tab number into a view handle, hides the current view and shows the chosen one. Numbers
 * outside the list are logged and leave the open tab alone.
 */
#include "ui/view/TabView.h"

#include <string>

#include "engine/core/app/Log.h"

namespace riftguard {

void TabView::OnButtonClick(int viewIndex) {
  if (viewIndex < 0 || static_cast<std::size_t>(viewIndex) >= views.size()) {
    engine::LogWarning("tab " + std::to_string(viewIndex) + " does not exist in " + Name());
    return;
  }
  const engine::Handle<BaseView> next = views[static_cast<std::size_t>(viewIndex)];
  // Pressing the open tab again must not hide and reshow it.
  if (next == currentView) return;
  if (BaseView* current = currentView.Get()) current->PresentView(false);
  currentView = next;
  if (BaseView* view = currentView.Get()) view->PresentView(true);
}

}  // namespace riftguard
