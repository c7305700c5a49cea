/*
 * Switches between views: showing one covers the view in front and pushes it, and Back closes the
 * front view and presents the topmost live one from the stack. With A in front, showing B and then
 * C leaves A, B in the stack; Back then presents B and leaves A. Back and the overload with an
 * immediate flag also report to the static onViewPresentedCallBack.
 */
#include "ui/view/BaseViewControlCenter.h"

#include "engine/core/input/Input.h"
#include "engine/core/object/World.h"
#include "engine/core/ui/Canvas.h"

namespace riftguard {

void BaseViewControlCenter::CoverCurrent(bool closeCurrent, bool immediately) {
  BaseView* current = currentView.Get();
  // An empty or destroyed current view leaves nothing to cover, so nothing is pushed.
  if (!current) return;
  if (closeCurrent) {
    if (immediately)
      current->PresentViewImmediatly(false);
    else
      current->PresentView(false);
  }
  // Pushed even when left open, so Back presents it again either way.
  viewsPool.emplace_back(current);
}

void BaseViewControlCenter::ShowTargetView(BaseView& view, bool closeCurrent) {
  if (currentView.Id() == view.Id()) return;
  CoverCurrent(closeCurrent, false);
  view.PresentView(true);
  currentView = engine::Handle<BaseView>(&view);
}

void BaseViewControlCenter::ShowTargetView(BaseView& view, bool closeCurrent, BaseView::Callback onPresentedCB,
                                           BaseView::Callback onCloseCB) {
  // For the view already in front the call ends here, and the new callbacks are not stored.
  if (currentView.Id() == view.Id()) return;
  CoverCurrent(closeCurrent, false);
  view.PresentView(true, std::move(onPresentedCB), std::move(onCloseCB));
  currentView = engine::Handle<BaseView>(&view);
}

void BaseViewControlCenter::ShowTargetView(BaseView& view, bool closeCurrent, bool showImmediatly) {
  if (currentView.Id() == view.Id()) return;
  CoverCurrent(closeCurrent, showImmediatly);
  if (showImmediatly)
    view.PresentViewImmediatly(true);
  else
    view.PresentView(true);
  currentView = engine::Handle<BaseView>(&view);
  if (onViewPresentedCallBack) onViewPresentedCallBack(view, true);
}

void BaseViewControlCenter::Back(bool closeImmediatly) {
  BaseView* closing = currentView.Get();
  if (!closing) return;
  // Back presses during the previous closing animation are ignored.
  if (BaseView* last = m_lastView.Get(); last && last->viewState == ViewState::Closing) return;
  if (closeImmediatly)
    closing->PresentViewImmediatly(false);
  else
    closing->PresentView(false);
  if (onViewPresentedCallBack) onViewPresentedCallBack(*closing, false);

  engine::Handle<BaseView> opened;
  // A view destroyed while it lay in the stack is passed over.
  while (!viewsPool.empty() && !opened) {
    opened = viewsPool.back();
    viewsPool.pop_back();
  }
  if (BaseView* view = opened.Get()) {
    if (closeImmediatly)
      view->PresentViewImmediatly(true);
    else
      view->PresentView(true);
  }
  m_lastView = engine::Handle<BaseView>(closing);
  // Empty once the stack runs out, so a further Back returns at its first check.
  currentView = opened;
}

void BaseViewControlCenter::OnStart() {
  auto* canvas = GetGameObject().GetComponent<engine::Canvas>();
  const auto* input = GetWorld().Service<engine::Input>();
  if (!canvas || !input || canvas->renderMode != engine::CanvasRenderMode::ScreenSpaceOverlay) return;
  const glm::vec2 screen = input->ScreenSize();
  // A 1024 by 768 screen has 1.33 and is matched by width; the height check avoids a division by
  // zero.
  if (screen.y > 0.f && screen.x / screen.y < kWideScreenAspect) canvas->matchWidthOrHeight = 0.f;
}

}  // namespace riftguard
