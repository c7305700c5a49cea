#pragma once
#include "ui/view/BaseView.h"

namespace riftguard {

// Closes one view directly; the control centre's front view and stack stay
// as they are.
class CloseViewButton : public engine::Component {
 public:
  engine::Handle<BaseView> view;
  bool closeImmediatly = false;

  void OnClick() { CloseView(); }

 protected:
  virtual void CloseView();
};

}  // namespace riftguard
