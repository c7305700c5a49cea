#pragma once
#include <vector>

#include "ui/view/BaseView.h"

namespace riftguard {

// Switches between sibling views by tab number, outside the back stack.
class TabView : public engine::Component {
 public:
  engine::Handle<BaseView> currentView;  // the tab open at start
  std::vector<engine::Handle<BaseView>> views;

  void OnButtonClick(int viewIndex);
};

}  // namespace riftguard
