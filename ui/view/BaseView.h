#pragma once
#include <functional>
#include <vector>

#include "ui/view/TController.h"
#include "ui/view/ViewState.h"

namespace riftguard {

// A screen or pop-up: opens by playing its tweens forwards and closes by
// playing them backwards, then hides itself.
class BaseView : public TController {
 public:
  using Callback = std::function<void()>;
  using PresentedCallback = std::function<void(BaseView&, bool presented)>;

  BaseView() { disableAfterFinish = true; }

  std::vector<engine::Handle<BaseView>> additionalViews;  // played in the same direction
  std::vector<engine::Handle<BaseView>> extraCloseViews;  // played the other way
  ViewState viewState = ViewState::Idle;
  Callback onPresentedCallBack;  // one-shot: the next forward finish
  Callback onCloseCallBack;      // one-shot: the next backward finish

  // Told about every present and close; left for debugging tools.
  static inline PresentedCallback onViewPresentedCallBack;

  void OnTweenFinished(bool forward) override;
  virtual void PresentView(bool present);
  virtual void PresentViewImmediatly(bool present);
  // Stores each callback that is given (an empty one keeps the stored one).
  void PresentView(bool present, Callback onPresentedCB, Callback onCloseCB);

 private:
  void PlayAll(bool present, bool immediately);
};

}  // namespace riftguard
