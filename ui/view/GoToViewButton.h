#pragma once
#include "ui/view/BaseViewControlCenter.h"

namespace riftguard {

// Opens a view: through a control centre (pushing the current view) when one
// is set, else directly, closing the view the button sits in.
class GoToViewButton : public engine::Component {
 public:
  engine::Handle<BaseView> targetView;
  engine::Handle<BaseViewControlCenter> viewControlCenter;
  bool closeCurrentView = true;
  bool closeImmediatly = false;

  void OnClick() { GoToView(); }

 protected:
  virtual void GoToView();
};

}  // namespace riftguard
