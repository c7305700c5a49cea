#pragma once
#include <functional>
#include <vector>

#include "ui/view/BaseView.h"

namespace riftguard {

// Sits on the canvas object and keeps the view in front plus a back stack
// of the views it covered. The stack takes duplicates: a view shown again
// while it lies in the stack is pushed once more.
class BaseViewControlCenter : public engine::Component {
 public:
  engine::Handle<BaseView> currentView;
  std::vector<engine::Handle<BaseView>> viewsPool;  // the back stack; last is the top

  static inline BaseView::PresentedCallback onViewPresentedCallBack;

  // Screens narrower than this (width / height) are scaled by width.
  static constexpr float kWideScreenAspect = 1.6777778f;

  void ShowTargetView(BaseView& view, bool closeCurrent);
  void ShowTargetView(BaseView& view, bool closeCurrent, BaseView::Callback onPresentedCB,
                      BaseView::Callback onCloseCB);
  void ShowTargetView(BaseView& view, bool closeCurrent, bool showImmediatly);
  void Back(bool closeImmediatly);

  // The view the last Back closed.
  BaseView* LastView() const { return m_lastView.Get(); }

 protected:
  void OnStart() override;

 private:
  // Covers the current view (closing it when asked) and pushes it.
  void CoverCurrent(bool closeCurrent, bool immediately);

  engine::Handle<BaseView> m_lastView;
};

}  // namespace riftguard
