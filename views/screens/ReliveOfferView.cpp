/*
 * Runs a yes-or-no dialog whose answer is a callback used once. ShowOffer stores the callback and
 * opens the view; the give-up button or a matching reward event then leads to Reply, which clears
 * the callback, closes the dialog and calls it. The watch button only starts the video, and
 * acceptance arrives later through the event manager. The builder sets the button handles while
 * the object is inactive, because OnCreate binds them on waking.
 */
#include "views/screens/ReliveOfferView.h"

#include <string>

#include "services/ads/AdPositionID.h"
#include "services/ads/SDKManager.h"
#include "engine/core/object/World.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "views/kit/RoundedImage.h"
#include "views/kit/ScreenKit.h"
#include "views/kit/ScreenTexts.h"
#include "base/MessageType.h"
#include "ui/view/BaseViewControlCenter.h"
#include "ui/view/ClickBinding.h"
#include "ui/widget/UiFactory.h"

namespace riftguard {

void ReliveOfferView::OnCreate() {
  // The listener captures a handle instead of `this`, so a tap after the view is gone does
  // nothing.
  const engine::Handle<ReliveOfferView> self(this);
  if (engine::Button* button = watchBtn.Get())
    m_watchToken = BindClick(*button, *this, &ReliveOfferView::OnWatchClick);
  if (engine::Button* button = giveUpBtn.Get())
    m_giveUpToken = button->AddListener([self] {
      if (ReliveOfferView* view = self.Get()) view->Reply(false);
    });
  // The event manager is given a plain `this`, so OnDestroy has to remove the same method and
  // object.
  EventManager::Instance().AddListener<&ReliveOfferView::OnRewardIssued>(MessageType::AD_REWARD_ISSUED, this);
}

void ReliveOfferView::OnDestroy() {
  if (engine::Button* button = watchBtn.Get()) button->RemoveListener(m_watchToken);
  if (engine::Button* button = giveUpBtn.Get()) button->RemoveListener(m_giveUpToken);
  EventManager::Instance().RemoveListener<&ReliveOfferView::OnRewardIssued>(MessageType::AD_REWARD_ISSUED, this);
}

void ReliveOfferView::ShowOffer(Answer answer) {
  // An earlier offer that is still unanswered is replaced here without its callback being called.
  m_answer = std::move(answer);
  BaseViewControlCenter* center = screen::FindControlCenter(*this);
  currentViewController = engine::Handle<BaseViewControlCenter>(center);
  if (center)
    center->ShowTargetView(*this, false);
  else
    PresentView(true);
}

void ReliveOfferView::OnWatchClick() {
  // Without a stored answer there is nothing to revive, so no video is started.
  if (!m_answer) return;
  SDKManager::PlayRewardVideoAd(std::string(AdPositionID::SPACE_REWARD_RELIVEBASE));
}

void ReliveOfferView::OnRewardIssued(const MessageData& data) {
  // The pointer form of any_cast gives null for another type instead of throwing. The event is
  // also raised for other ad positions, so only a first item equal to this dialog's position
  // counts.
  const std::string* space = data.empty() ? nullptr : std::any_cast<std::string>(&data[0]);
  if (space && *space == AdPositionID::SPACE_REWARD_RELIVEBASE) Reply(true);
}

void ReliveOfferView::Reply(bool accepted) {
  // The answer is taken out before anything else runs, so a reward that arrives after a give-up
  // finds it empty and stops. A moved-from std::function has no guaranteed state, hence the
  // explicit null.
  Answer answer = std::move(m_answer);
  m_answer = nullptr;
  if (!answer) return;
  // Closed first: a give-up opens the result view, which must not cover
  // this dialog on the back stack.
  screen::CloseView(*this, currentViewController.Get());
  answer(accepted);
}

ReliveOfferView& BuildReliveOfferView(engine::World& world, engine::Transform& parent) {
  engine::RectTransform& root = ui::Fill(world, "ReliveOfferView", parent);
  engine::GameObject& object = root.GetGameObject();
  object.SetActive(false);  // components wake once their widgets are set
  screen::Dimmer(world, root);
  engine::RectTransform& dialog = ui::Box(world, "Dialog", root, {0.5f, 0.5f}, {0.f, 0.f}, {900.f, 520.f});
  screen::AddViewTweens(object, &dialog);
  screen::Rounded(dialog, screen::kPanelEdge, 36.f);
  screen::Rounded(ui::Fill(world, "Body", dialog, 5.f), screen::kPanel, 32.f);

  screen::LabelBox(world, "Title", dialog, {0.5f, 1.f}, {0.f, -40.f}, {820.f, 90.f},
                   screen::LocalText(text::kReliveTitle), 58, screen::kGold);
  engine::Text& detail = screen::LabelBox(world, "Detail", dialog, {0.5f, 0.5f}, {0.f, 30.f}, {780.f, 140.f},
                                          screen::LocalText(text::kReliveDetail), 38);
  // Longer translations shrink from 38 down to 24 to stay inside the 780 x 140 box.
  detail.bestFit = true;
  detail.maxSize = 38;
  detail.minSize = 24;

  auto& view = object.AddComponent<ReliveOfferView>();
  view.giveUpBtn = engine::Handle<engine::Button>(
      &screen::Button(world, "GiveUpButton", dialog, {0.5f, 0.f}, {-200.f, 50.f}, {340.f, 100.f},
                      screen::LocalText(text::kGiveUp), 38, screen::kDanger));
  view.watchBtn = engine::Handle<engine::Button>(
      &screen::Button(world, "WatchButton", dialog, {0.5f, 0.f}, {200.f, 50.f}, {340.f, 100.f},
                      screen::LocalText(text::kWatchVideo), 38, screen::kVideo));

  // Waking the view earlier would let OnCreate find null button handles and bind neither of them.
  object.SetActive(true);
  screen::PrimeHidden(view);
  return view;
}

}  // namespace riftguard
