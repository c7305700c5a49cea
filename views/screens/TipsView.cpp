/*
 * Shows short messages through one shared view that is built on demand and found again through a
 * static handle. ShowTipsView records and logs the text first, so LastText works even when no host
 * is attached, and then passes it to ShowTips. That call sizes the panel to the text, presents the
 * view and starts a routine that closes it after delayTime. The pending routine's id is the state
 * that ties messages together: a new message stops the old wait before it starts its own.
 */
#include "views/screens/TipsView.h"

#include <algorithm>

#include "engine/core/object/World.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/CanvasGroup.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "views/kit/GroupFade.h"
#include "views/kit/RoundedImage.h"
#include "views/kit/ScreenKit.h"
#include "base/DLog.h"
#include "base/GameHost.h"
#include "base/UiLayout.h"
#include "ui/tween/TAlpha.h"
#include "ui/tween/TUIPosition.h"
#include "ui/widget/UiFactory.h"

namespace riftguard {
namespace {

constexpr int kFontSize = 40;
constexpr float kPanelHeight = 96.f;
constexpr float kMaxPanelWidth = 1500.f;
constexpr float kPadding = 90.f;

std::string& Last() {
  static std::string text;
  return text;
}

engine::Handle<TipsView>& Live() {
  static engine::Handle<TipsView> view;
  return view;
}

// Fades in quickly, holds, then fades out over the last third of the rise.
AnimationCurve FadeInHoldOut() {
  // Over the one second of kShowSeconds the alpha is full from 0.12 s to 0.65 s and back at zero
  // at 1 s, just when the default delayTime closes the view.
  return AnimationCurve({{0.f, 0.f, 0.f, 0.f}, {0.12f, 1.f, 0.f, 0.f}, {0.65f, 1.f, 0.f, 0.f}, {1.f, 0.f, 0.f, 0.f}});
}

// Rises fast at first and settles.
AnimationCurve EaseOut() { return AnimationCurve({{0.f, 0.f, 2.f, 2.f}, {1.f, 1.f, 0.f, 0.f}}); }

}  // namespace

void TipsView::ShowTipsView(const std::string& content) {
  Last() = content;
  DLog::L(content);
  if (!GameHost::IsAttached()) return;
  TipsView* view = Instance();
  if (!view) view = &Create(GameHost::World());
  view->ShowTips(content);
}

const std::string& TipsView::LastText() { return Last(); }

TipsView* TipsView::Instance() { return Live().Get(); }

TipsView& TipsView::EnsureCreated(engine::World& world) {
  if (TipsView* view = Instance()) return *view;
  return Create(world);
}

TipsView& TipsView::Create(engine::World& world) {
  engine::GameObject& canvasObject = world.CreateGameObjectWith<engine::RectTransform>("TipsCanvas");
  auto& canvas = canvasObject.AddComponent<engine::Canvas>();
  canvas.referenceResolution = kReferenceResolution;
  canvas.matchWidthOrHeight = kMatchWidthOrHeight;
  canvas.sortingOrder = kSortingOrder;
  static_cast<engine::RectTransform&>(canvasObject.GetTransform()).SetSizeDelta(kReferenceResolution);
  // The canvas has to outlive a scene change, because the static handle goes on pointing at the
  // view beneath it.
  world.KeepAcrossLoads(canvasObject);

  engine::RectTransform& root = ui::Fill(world, "TipsView", canvasObject.GetTransform());
  engine::GameObject& object = root.GetGameObject();
  auto& group = object.AddComponent<engine::CanvasGroup>();
  group.blocksRaycasts = false;
  group.interactable = false;
  object.AddComponent<GroupFade>();
  auto& fade = object.AddComponent<TAlpha>();
  fade.includeChildren = false;
  fade.duration = kShowSeconds;
  fade.animationCurve = FadeInHoldOut();

  engine::RectTransform& panelRect = ui::Box(world, "Panel", root, {0.5f, 0.5f}, {0.f, 0.f}, {600.f, kPanelHeight});
  screen::Rounded(panelRect, {0.05f, 0.06f, 0.1f, 0.88f}, kPanelHeight * 0.5f);
  auto& rise = panelRect.GetGameObject().AddComponent<TUIPosY>();
  rise.yFrom = 0.f;
  rise.yTo = kRise;
  rise.duration = kShowSeconds;
  rise.animationCurve = EaseOut();
  engine::Text& label = screen::Label(ui::Fill(world, "Text", panelRect, 12.f), "", kFontSize);
  label.wrap = true;  // a second line would be cut, so the fit shrinks to one
  label.bestFit = true;  // a long message shrinks rather than leaving the panel
  label.minSize = 24;
  label.maxSize = kFontSize;

  auto& view = object.AddComponent<TipsView>();
  view.resetOnPlay = true;  // every message starts at the bottom
  view.text = engine::Handle<engine::Text>(&label);
  view.panel = engine::Handle<engine::RectTransform>(&panelRect);
  screen::PrimeHidden(view);
  Live() = engine::Handle<TipsView>(&view);
  return view;
}

void TipsView::ShowTips(const std::string& content) {
  engine::Text* label = text.Get();
  if (label) label->text = content;
  if (engine::RectTransform* rect = panel.Get(); rect && label) {
    // The width follows the text within limits: a text 200 wide gives 290 and is raised to 360,
    // one of 1000 gives 1090, and one of 1600 gives 1690 and is held at 1500. The text has to be
    // set before this measurement.
    const float width = std::clamp(label->PreferredWidth() + kPadding, 360.f, kMaxPanelWidth);
    rect->SetSizeDelta({width, kPanelHeight});
  }
  PresentView(true);
  // The wait starts over with every message.
  if (m_pendingClose != engine::RoutineId{}) StopRoutine(m_pendingClose);
  m_pendingClose = StartRoutine(CloseAfterDelay());
}

engine::Routine TipsView::CloseAfterDelay() {
  co_await engine::WaitRealSeconds{delayTime};
  // The id is cleared once the wait is over, so the next message does not try to stop a routine
  // that is already finishing.
  m_pendingClose = {};
  PresentViewImmediatly(false);  // the fade has already taken it out of sight
}

}  // namespace riftguard
