/*
 * Plays a view's tweens together with those of its linked views and tracks whether it is opening,
 * closing or idle. Presenting sets the state and starts the tweens. Their finish comes back
 * through OnTweenFinished, which returns the state to idle and runs the matching one-shot.
 */
#include "ui/view/BaseView.h"

namespace riftguard {

void BaseView::PlayAll(bool present, bool immediately) {
  // Set before playing, because a view without tweens finishes inside play and must end up Idle.
  viewState = present ? ViewState::Presenting : ViewState::Closing;
  const auto play = [immediately](TController& controller, bool forward) {
    if (immediately)
      controller.PlayImmediately(forward);
    else
      controller.Play(forward);
  };
  const engine::Handle<BaseView> self(this);
  play(*this, present);
  // The listed views are played as plain controllers: their own state stays.
  for (const auto& view : additionalViews)
    if (BaseView* v = view.Get()) play(*v, present);
  for (const auto& view : extraCloseViews)
    if (BaseView* v = view.Get()) play(*v, !present);
  if (onViewPresentedCallBack && self) onViewPresentedCallBack(*this, present);
}

void BaseView::PresentView(bool present) { PlayAll(present, false); }

void BaseView::PresentViewImmediatly(bool present) { PlayAll(present, true); }

void BaseView::PresentView(bool present, Callback onPresentedCB, Callback onCloseCB) {
  // Stored before presenting, since the finish may come within that call.
  if (onPresentedCB) onPresentedCallBack = std::move(onPresentedCB);
  if (onCloseCB) onCloseCallBack = std::move(onCloseCB);
  PresentView(present);
}

void BaseView::OnTweenFinished(bool forward) {
  viewState = ViewState::Idle;
  TController::OnTweenFinished(forward);
  // Taken before it runs: the callback may set the next one-shot itself.
  Callback& slot = forward ? onPresentedCallBack : onCloseCallBack;
  Callback callback = std::move(slot);
  // A moved-from function may still hold a target, so the slot is emptied explicitly.
  slot = nullptr;
  if (callback) callback();
}

}  // namespace riftguard
