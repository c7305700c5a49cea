/*
 * Runs the shared prompt that offers a rewarded video and pays its caller. Show() stores the ad
 * space and two callbacks, fills the texts and opens the dialog; the watch button merely starts
 * the video, and the reward comes back later as an AD_REWARD_ISSUED message that AdAct() matches
 * against the stored space. A non-empty msg is what marks the prompt as open, so showing sets it
 * and hiding clears it. Static callers reach the prompt through one handle that OnCreate() fills
 * and OnDestroy() empties.
 */
#include "views/screens/AdView.h"

#include "data/tables/IconMap.h"
#include "views/kit/IconTile.h"
#include "services/ads/AdPositionID.h"
#include "services/ads/SDKManager.h"
#include "engine/core/object/World.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "views/kit/RoundedImage.h"
#include "views/kit/ScreenKit.h"
#include "views/kit/ScreenTexts.h"
#include "base/DLog.h"
#include "base/GameManager.h"
#include "base/MessageType.h"
#include "ui/view/BaseViewControlCenter.h"
#include "ui/view/ClickBinding.h"
#include "ui/widget/UiFactory.h"

namespace riftguard {
namespace {

engine::Handle<AdView>& Live() {
  static engine::Handle<AdView> view;
  return view;
}

// Empties the slot before the call, so a callback that stores a new one in the same slot does not
// have it wiped afterwards, and a repeated reward message finds nothing left to run.
void RunOnce(std::function<void()>& slot) {
  std::function<void()> callback = std::move(slot);
  // A moved-from std::function is left in an unspecified state, so it is cleared explicitly.
  slot = nullptr;
  if (callback) callback();
}

}  // namespace

AdView* AdView::Instance() { return Live().Get(); }

void AdView::ShowAdView(const std::string& msgStr, Callback compCB, Callback closeCB) {
  if (AdView* view = Instance()) view->Show(msgStr, std::move(compCB), std::move(closeCB));
}

std::pair<std::int32_t, std::int32_t> AdView::TextIds(const std::string& space) {
  if (space == AdPositionID::SPACE_REWARD_ADDGOLD) return {text::kAddGoldTitle, text::kAddGoldDetail};
  if (space == AdPositionID::SPACE_REWARD_RECOVERGOLD) return {text::kRecoverGoldTitle, text::kRecoverGoldDetail};
  if (space == AdPositionID::SPACE_REWARD_RELIVEBASE) return {text::kReliveTitle, text::kReliveDetail};
  return {0, 0};
}

void AdView::OnCreate() {
  Live() = engine::Handle<AdView>(this);
  if (engine::Button* button = watchBtn.Get()) m_watchToken = BindClick(*button, *this, &AdView::OnWatchClick);
  if (engine::Button* button = closeBtn.Get()) m_closeToken = BindClick(*button, *this, &AdView::OnCloseClick);
  EventManager::Instance().AddListener<&AdView::AdAct>(MessageType::AD_REWARD_ISSUED, this);
}

void AdView::OnDestroy() {
  // A prompt created later may have taken the handle over; only the one still registered may empty
  // it.
  if (Live().Get() == this) Live().Reset();
  if (engine::Button* button = watchBtn.Get()) button->RemoveListener(m_watchToken);
  if (engine::Button* button = closeBtn.Get()) button->RemoveListener(m_closeToken);
  EventManager::Instance().RemoveListener<&AdView::AdAct>(MessageType::AD_REWARD_ISSUED, this);
}

void AdView::Show(const std::string& msgName, Callback compCB, Callback closeCB) {
  msg = msgName;
  onCompletedCallBack = std::move(compCB);
  onCancelCallBack = std::move(closeCB);
  const auto [titleId, detailId] = TextIds(msgName);
  if (engine::Text* label = title.Get()) label->text = titleId ? screen::LocalText(titleId) : "";
  if (engine::Text* label = detail.Get()) label->text = detailId ? screen::LocalText(detailId) : "";
  BaseViewControlCenter* center = screen::FindControlCenter(*this);
  // Kept so that Hide() can go back through the same center that opened the view. It is null when
  // no center was found, and then both ways switch the view directly.
  currentViewController = engine::Handle<BaseViewControlCenter>(center);
  GetTransform().SetAsLastSibling();  // over whatever the scene opened since
  if (center)
    center->ShowTargetView(*this, false);
  else
    PresentView(true);
  SDKManager::PlayBannerAd(std::string(AdPositionID::SPACE_BANNER_ADVERTISE));
}

void AdView::OnWatchClick() {
  DLog::L("reward video asked for: " + msg, LogLevel::Detail);
  if (msg.empty()) {
    DLog::Error("msg is null.");
    return;
  }
  SDKManager::PlayRewardVideoAd(msg);
}

void AdView::OnCloseClick() {
  Hide();
  if (onCancelCallBack) onCancelCallBack();
}

void AdView::Hide() {
  // From here a late reward message no longer matches in AdAct(), so it cannot pay the caller of a
  // prompt that has been closed.
  msg.clear();
  BaseViewControlCenter* center = currentViewController.Get();
  // Back() is used only while this view is the center's current one; otherwise it would act on
  // some other view, so this one hides itself.
  if (center && center->currentView.Get() == this)
    center->Back(true);
  else
    PresentViewImmediatly(false);
  SDKManager::DisposeBannerAd(std::string(AdPositionID::SPACE_BANNER_ADVERTISE));
}

void AdView::AdAct(const MessageData& data) {
  // The pointer form of any_cast gives null for a payload that is not a string instead of
  // throwing, so such a message is ignored just like an empty one.
  const std::string* space = data.empty() ? nullptr : std::any_cast<std::string>(&data[0]);
  if (!space) return;
  if (!msg.empty() && *space == msg) {
    // Hide() comes before the reward because the callback may open the prompt again; in the other
    // order Hide() would clear the space just set and close the new prompt.
    Hide();
    RunOnce(onCompletedCallBack);
    return;
  }
  // The result and roguelike views play these videos themselves and are
  // paid through the shell's one-shot callbacks.
  if (*space == AdPositionID::SPACE_RREWARD_DOUBLEGOLD)
    RunOnce(GameManager::OnGameVictoryEvent);
  else if (*space == AdPositionID::SPACE_RREWARD_ROGUELIKEXP)
    RunOnce(GameManager::OnSelectedRogueLikeEvent);
}

AdView& BuildAdView(engine::World& world, engine::Transform* parent) {
  engine::GameObject& holder = world.CreateGameObjectWith<engine::RectTransform>("AdUI", parent);
  auto& root = static_cast<engine::RectTransform&>(holder.GetTransform());
  root.SetAnchors({0.f, 0.f}, {1.f, 1.f});
  root.SetSizeDelta({0.f, 0.f});
  root.SetAnchoredPosition({0.f, 0.f});
  // Inactive while it is put together: OnCreate() binds only the buttons it finds in watchBtn and
  // closeBtn, and those are set near the end.
  holder.SetActive(false);
  screen::Dimmer(world, root);
  engine::RectTransform& dialog = ui::Box(world, "Dialog", root, {0.5f, 0.5f}, {0.f, 0.f}, {900.f, 520.f});
  screen::AddViewTweens(holder, &dialog);
  screen::Rounded(dialog, screen::kPanelEdge, 36.f);
  screen::Rounded(ui::Fill(world, "Body", dialog, 5.f), screen::kPanel, 32.f);

  // A film badge over the top edge says "video" without words.
  engine::RectTransform& badge = ui::Box(world, "VideoBadge", dialog, {0.5f, 1.f}, {0.f, 50.f}, {120.f, 120.f});
  screen::Rounded(badge, screen::kVideo, 60.f);
  // The inset of 24 on both sides of the 120 badge leaves 120 - 48 = 72, the size passed for the
  // icon.
  BuildIconTile(world, ui::Fill(world, "Play", badge, 24.f), 72.f, {std::string(screen_icons::kVideo)},
                IconFrame::None);

  auto& view = holder.AddComponent<AdView>();
  engine::Text& titleLabel = screen::LabelBox(world, "Title", dialog, {0.5f, 1.f}, {0.f, -80.f}, {820.f, 90.f}, "",
                                              58, screen::kGold);
  titleLabel.bestFit = true;
  titleLabel.maxSize = 58;
  titleLabel.minSize = 30;
  engine::Text& detailLabel =
      screen::LabelBox(world, "Detail", dialog, {0.5f, 0.5f}, {0.f, 10.f}, {780.f, 150.f}, "", 40);
  detailLabel.wrap = true;
  detailLabel.bestFit = true;
  detailLabel.maxSize = 40;
  detailLabel.minSize = 24;
  view.title = engine::Handle<engine::Text>(&titleLabel);
  view.detail = engine::Handle<engine::Text>(&detailLabel);
  // Both buttons are 340 wide and centred 200 to either side of the middle, so they span 30 to 370
  // on their side: a gap of 60 between them, inside the dialog's half width of 450.
  view.closeBtn = engine::Handle<engine::Button>(
      &screen::Button(world, "CloseButton", dialog, {0.5f, 0.f}, {-200.f, 50.f}, {340.f, 100.f},
                      screen::LocalText(text::kClose), 38, screen::kNeutral));
  view.watchBtn = engine::Handle<engine::Button>(
      &screen::Button(world, "WatchButton", dialog, {0.5f, 0.f}, {200.f, 50.f}, {340.f, 100.f},
                      screen::LocalText(text::kWatchVideo), 38, screen::kVideo));
  holder.SetActive(true);
  screen::PrimeHidden(view);
  return view;
}

}  // namespace riftguard
