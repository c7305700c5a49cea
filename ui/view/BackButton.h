#pragma once
#include "ui/view/BaseViewControlCenter.h"

namespace riftguard {

// Returns to the previous view of the nearest control centre above it.
class BackButton : public engine::Component {
 public:
  bool closeImmediatly = false;

  void OnClick() { Back(); }

 protected:
  virtual void Back();

 private:
  engine::Handle<BaseViewControlCenter> m_controlCenter;
};

}  // namespace riftguard
