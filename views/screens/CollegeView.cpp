/*
 * Runs a screen that sells a single and a ten draw, and builds its widgets. Both draw buttons end
 * in ShowResult, which turns a purchase into the shortage tip or the results view. Whether the
 * single draw is free follows from the saved today_lottery_count: Update compares it with the
 * cached isFree each frame, and RefreshFreeText rewrites price, tip and countdown from it. The
 * builder keeps the object inactive until the handles that OnStart and RefreshFreeText read are
 * filled.
 */
#include "views/screens/CollegeView.h"

#include "meta/DailyReset.h"

#include "data/tables/IconMap.h"
#include "views/kit/IconTile.h"
#include <algorithm>
#include <string>

#include "engine/core/object/GameObject.h"
#include "engine/core/object/World.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "data/save/DateText.h"
#include "data/save/PlayerDataClass.h"
#include "data/save/S.h"
#include "views/screens/AdView.h"
#include "views/screens/DrawView.h"
#include "views/screens/GoldCounter.h"
#include "views/screens/GoldListener.h"
#include "views/kit/RoundedImage.h"
#include "views/kit/ScreenKit.h"
#include "views/kit/ScreenTexts.h"
#include "views/screens/TipsView.h"
#include "base/DLog.h"
#include "base/GameManager.h"
#include "base/Util.h"
#include "ui/view/BaseViewControlCenter.h"
#include "ui/view/ClickBinding.h"
#include "ui/widget/UiFactory.h"
#include "views/guide/GuideController.h"
#include "views/guide/GuideSign.h"

namespace riftguard {

// Binds the clicks and keeps each token beside its button, so OnDestroy can remove exactly these
// listeners. A handle that is empty is skipped.
void CollegeView::OnStart() {
  auto bind = [this](engine::Handle<engine::Button>& handle, void (CollegeView::*onClick)()) {
    if (engine::Button* button = handle.Get()) m_tokens.emplace_back(handle, BindClick(*button, *this, onClick));
  };
  bind(singleDrawBtn, &CollegeView::OnSingleDrawClick);
  bind(tenDrawBtn, &CollegeView::OnTenDrawClick);
  bind(closeBtnObj, &CollegeView::OnCloseClick);
  // The ten draw is never free, so its price is written once here and RefreshFreeText leaves it
  // alone.
  if (engine::Text* text = tenDrawNeedGoldText.Get()) text->text = std::to_string(TenDrawNeedGoldCount);
}

// Restarting t gives the first countdown step a full second after the screen appears; the refresh
// at once replaces whatever text was left from the last showing.
void CollegeView::OnEnable() {
  t = 0.f;
  RefreshFreeText();
}

void CollegeView::OnDestroy() {
  // A button may be gone before the view, hence the check on each handle.
  for (auto& [handle, token] : m_tokens)
    if (engine::Button* button = handle.Get()) button->RemoveListener(token);
  m_tokens.clear();
}

void CollegeView::RefreshFreeText() {
  const std::int32_t used = PlayerDataClass::GetValueByKey<std::int32_t>(S::today_lottery_count);
  // With five free draws a day and three used, 5 - 3 = 2 are left and the tip shows 2 and 5; at
  // five used the difference is 0 and the price and countdown take over.
  isFree = SingleDrawFreeTimes - used > 0;
  if (engine::Text* text = singleDrawNeedGoldText.Get()) {
    text->text = isFree ? screen::LocalText(text::kFreeDraw) : std::to_string(SingleDrawNeedGoldCount);
    // A free draw shows no coin.
    if (engine::Transform* cost = text->GetTransform().Parent())
      if (engine::Transform* coin = cost->FindDescendant("Coin")) coin->GetGameObject().SetActive(!isFree);
  }
  if (engine::Text* text = freeTipText.Get()) {
    text->GetGameObject().SetActive(isFree);
    text->text = Util::FormatText(screen::LocalText(text::kFreeDraws),
                                  {std::to_string(SingleDrawFreeTimes - used), std::to_string(SingleDrawFreeTimes)});
  }
  // The countdown's pill and the free tip share one place under the card, so exactly one of them
  // is shown, by opposite tests of isFree.
  engine::Text* countdown = freeTimeText.Get();
  if (countdown)
    if (engine::Transform* pill = countdown->GetTransform().Parent()) pill->GetGameObject().SetActive(!isFree);
  if (isFree || !countdown) return;

  const std::string stored = PlayerDataClass::GetValueByKey<std::string>(S::collect_goldmine_date);
  const auto reset = ParseDateText(stored);
  // Without a readable date there is no moment to count towards, so the text is emptied rather
  // than left at an old time, and no reset is tried.
  if (!reset) {
    DLog::Error("unreadable date under collect_goldmine_date: " + stored);
    countdown->text.clear();
    return;
  }
  const std::int64_t now = GetWorld().GetTime().UtcNowSeconds();
  if (IsDailyResetDue(stored, now)) {
    // The day has turned while the screen was open: the free draws are back,
    // by the same rule as the first-win bonus.
    ApplyDailyResets(now);
    // Runs once more to read the counter and the date as they stand after the reset. The inner
    // call ends only if a draw is free again or the reset is no longer due, so ApplyDailyResets
    // has to bring about one of the two.
    RefreshFreeText();
    return;
  }
  // Clamped so a moment just passed shows zeros instead of negative figures. A span of 93784
  // seconds is 1 day, 2 hours, 3 minutes and 4 seconds, and shows as 2, 3 and 4.
  const std::int64_t span = std::max<std::int64_t>(0, engine::FromCalendar(*reset) - now);
  const std::int64_t hours = span / 3600 % 24;  // days are not shown
  countdown->text = Util::FormatText(screen::LocalText(text::kFreeDrawIn),
                                     {std::to_string(hours), std::to_string(span / 60 % 60), std::to_string(span % 60)});
}

void CollegeView::Update() {
  // The daily reset may run elsewhere (at midnight): the screen follows the counter at once.
  const bool freeNow = SingleDrawFreeTimes - PlayerDataClass::GetValueByKey<std::int32_t>(S::today_lottery_count) > 0;
  // Compares only free against not free, so a change of the count within the free draws is not
  // seen here; ShowResult refreshes the tip after a draw.
  if (freeNow != isFree) RefreshFreeText();
  if (isFree) return;
  // Unscaled time keeps the countdown at real speed whatever the game's time scale is.
  t += GetWorld().GetTime().UnscaledDeltaTime();
  if (t < 1.f) return;
  // Taking off one second instead of setting zero carries the rest over: at 1.02 the next step
  // starts from 0.02, so the steps don't drift.
  t -= 1.f;
  RefreshFreeText();
}

// Takes the purchase by value because its items are moved into contentList. Gold and counter are
// already settled when it gets here; this only reports the outcome.
void CollegeView::ShowResult(DrawPurchase purchase) {
  if (purchase.outcome == DrawOutcome::ShortOfGold) {
    OfferGoldVideo();
    TipsView::ShowTipsView(screen::LocalText(text::kNotEnoughGold));
    return;
  }
  if (purchase.outcome != DrawOutcome::Drawn) return;  // logged by the draw, nothing paid
  // The draw may have used up a free one, so the price, tip and countdown are brought up to date
  // before the results cover them.
  RefreshFreeText();
  // Stored before the view is looked up, so ContentList returns the new result even when there is
  // no results view to open.
  contentList = std::move(purchase.items);
  DrawView* view = drawView.Get();
  BaseViewControlCenter* center = screen::FindControlCenter(*this);
  if (!view || !center) return;
  center->ShowTargetView(*view, false);
  view->Init(contentList);
}

// During the guide the single draw shows the guide's scripted result, which
// the guide has granted already.
void CollegeView::OnSingleDrawClick() {
  const GuideController* guide = GuideController::Instance();
  // An open guide with an empty getValue has no scripted result, so the click then buys an
  // ordinary single draw.
  if (guide && guide->isOpenGuide && !guide->getValue.empty())
    ShowResult(PayScriptedSingleDraw(guide->getValue, GuideController::IsGuideClick()));
  else
    ShowResult(BuySingleDraw());
}

void CollegeView::OnTenDrawClick() { ShowResult(BuyTenDraw()); }

void CollegeView::OnCloseClick() {
  if (BaseViewControlCenter* center = screen::FindControlCenter(*this)) center->Back(false);
}

namespace {

// A draw offer: its title, the price on a coin and the button.
engine::Button& Offer(engine::World& world, engine::Transform& parent, const std::string& name, float x,
                      std::int32_t titleId, engine::Color color, engine::Handle<engine::Text>& price) {
  engine::RectTransform& card = ui::Box(world, name + "Card", parent, {0.5f, 0.5f}, {x, -20.f}, {520.f, 560.f});
  screen::Rounded(card, screen::kPanelEdge, 36.f);
  screen::Rounded(ui::Fill(world, "Body", card, 4.f), {0.15f, 0.18f, 0.26f, 1.f}, 33.f);
  // A stack of face-down cards: one or a fan of ten.
  engine::RectTransform& stack = ui::Box(world, "Stack", card, {0.5f, 1.f}, {0.f, -60.f}, {300.f, 260.f});
  // Five backs stand for the ten draw, a single one for the other offer.
  const int shown = titleId == text::kTenDraw ? 5 : 1;
  for (int k = 0; k < shown; ++k) {
    // Centres the fan on the stack: five backs lie at -72, -36, 0, 36 and 72, a single one at 0.
    const float offset = (static_cast<float>(k) - (shown - 1) * 0.5f) * 36.f;
    engine::RectTransform& back = ui::Box(world, "Back" + std::to_string(k + 1), stack, {0.5f, 0.5f}, {offset, 0.f},
                                          {150.f, 200.f});
    screen::Rounded(back, screen::kGold, 20.f);
    screen::Rounded(ui::Fill(world, "Face", back, 6.f), color, 15.f);
    screen::Label(ui::Fill(world, "Mark", back), "?", 80, screen::kGold);
  }
  screen::LabelBox(world, "Title", card, {0.5f, 1.f}, {0.f, -340.f}, {480.f, 70.f}, screen::LocalText(titleId), 46);
  engine::Button& button = screen::Button(world, name, card, {0.5f, 0.f}, {0.f, 30.f}, {380.f, 110.f}, "", 40,
                                          screen::kBuy);
  // RefreshFreeText finds the coin by going from the amount to its parent and searching for
  // "Coin", so both must stay under this node and the name must stay the same.
  engine::RectTransform& cost = ui::Fill(world, "Cost", button.GetTransform());
  BuildIconTile(world, ui::Box(world, "Coin", cost, {0.f, 0.5f}, {70.f, 0.f}, {50.f, 50.f}), 50.f,
                {std::string(screen_icons::kGold)}, IconFrame::None);
  // Hands the price text back through the reference. It is empty here; OnStart fills the ten
  // draw's and RefreshFreeText the single draw's.
  price = engine::Handle<engine::Text>(&screen::LabelBox(world, "Amount", cost, {0.f, 0.5f}, {140.f, 0.f},
                                                          {220.f, 70.f}, "", 46, screen::kInk,
                                                          engine::TextAlignment::MiddleLeft));
  return button;
}

}  // namespace

CollegeView& BuildCollegeView(engine::World& world, engine::Transform& parent) {
  engine::RectTransform& root = ui::Fill(world, std::string(CollegeView::kObjectName), parent);
  engine::GameObject& object = root.GetGameObject();
  // Inactive while it is built, so the view is not enabled with empty handles.
  object.SetActive(false);
  engine::RectTransform& sheet = screen::ModalSheet(world, root, {1400.f, 860.f});
  auto& view = object.AddComponent<CollegeView>();

  screen::LabelBox(world, "Title", sheet, {0.f, 1.f}, {60.f, -30.f}, {400.f, 90.f}, screen::LocalText(text::kCollege),
                   60, screen::kGold, engine::TextAlignment::MiddleLeft);
  BuildGoldCounter(world, sheet, {0.5f, 1.f}, {0.f, 60.f}, "CollegeGold");
  view.closeBtnObj = engine::Handle<engine::Button>(&screen::Button(
      world, "CollegeCloseBtn", sheet, {1.f, 1.f}, {30.f, 30.f}, {110.f, 110.f}, "×", 56, screen::kDanger));

  engine::Button& single = Offer(world, sheet, "SingleDrawBtn", -300.f, text::kSingleDraw, screen::kNeutral,
                                 view.singleDrawNeedGoldText);
  engine::Button& tenDraw = Offer(world, sheet, "TenDrawBtn", 300.f, text::kTenDraw, screen::kVideo,
                                  view.tenDrawNeedGoldText);
  view.singleDrawBtn = engine::Handle<engine::Button>(&single);
  single.GetGameObject().AddComponent<GuideSign>();
  view.closeBtnObj.Get()->GetGameObject().AddComponent<GuideSign>();
  view.tenDrawBtn = engine::Handle<engine::Button>(&tenDraw);

  // Under the single draw: the free draws left, or the time to the next.
  engine::Transform& singleCard = *single.GetTransform().Parent();
  // Offer returns just the button, so the card is reached as the button's parent.
  engine::Text& tip = screen::LabelBox(world, "FreeTip", singleCard, {0.5f, 0.f}, {0.f, -70.f}, {500.f, 60.f}, "", 34,
                                       screen::kXp);
  view.freeTipText = engine::Handle<engine::Text>(&tip);
  // Same anchor, offset and size as the free tip, as the two take turns. The text must be a direct
  // child of the pill, since RefreshFreeText hides the text's parent.
  engine::RectTransform& pill = ui::Box(world, "FreeTime", singleCard, {0.5f, 0.f}, {0.f, -70.f}, {500.f, 60.f});
  screen::Rounded(pill, {0.03f, 0.04f, 0.07f, 0.9f}, 28.f);
  engine::Text& countdown = screen::LabelBox(world, "Time", pill, {0.5f, 0.5f}, {0.f, 0.f}, {480.f, 56.f}, "", 32,
                                             screen::kMutedInk);
  countdown.bestFit = true;
  view.freeTimeText = engine::Handle<engine::Text>(&countdown);

  // Activated only now that the texts and buttons are in their handles.
  object.SetActive(true);
  screen::PrimeHidden(view);
  // Can be set after activation because ShowResult alone reads it, on a click. The results view is
  // built under the parent, beside this view and not inside it.
  view.drawView = engine::Handle<DrawView>(&BuildDrawView(world, parent));
  return view;
}

}  // namespace riftguard
