/*
 * Runs the choice of roguelike skills between waves and builds its widgets. ShowDetail presents
 * the view, copies the battle's experience into xpVal, opens a fresh set of offers and passes each
 * slot to ShowSlot, which fills the card or hides it. A card buys through its buyOffer callback.
 * The callback given to ShowUI then leads to OnPurchased, which slides the card away, and
 * RedrawAfterDelay shows the slot's next offer. While a slot is marked in m_leaving, ShowSlot
 * leaves it alone, so a re-draw can't disturb a card in motion. Callbacks hold handles, because
 * they may run after the view or a card is gone.
 */
#include "views/screens/SelectedRogueLikeView.h"

#include "data/tables/IconMap.h"
#include "views/kit/IconTile.h"
#include <string>

#include "services/ads/AdPositionID.h"
#include "services/ads/SDKManager.h"
#include "base/DLog.h"
#include "combat/GameController.h"
#include "combat/Hero.h"
#include "views/kit/SkillCardBuilder.h"
#include "views/kit/UISkill.h"
#include "engine/core/object/World.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "views/screens/RogueLikeSkillCell.h"
#include "views/kit/RoundedImage.h"
#include "views/kit/ScreenKit.h"
#include "views/kit/ScreenTexts.h"
#include "views/screens/TipsView.h"
#include "base/Config.h"
#include "base/GameManager.h"
#include "base/Util.h"
#include "ui/tween/TScale.h"
#include "ui/tween/TUIPosition.h"
#include "ui/view/BaseViewControlCenter.h"
#include "ui/view/ClickBinding.h"
#include "ui/widget/SkeletonGraphic.h"
#include "ui/widget/UiFactory.h"

namespace riftguard {
namespace {

using engine::RectTransform;

constexpr glm::vec2 kCellSize{kOfferCardSize.x, 700.f};
constexpr float kCellY = 20.f;
constexpr float kCellSpacing = 500.f;
constexpr float kSlideRise = 160.f;

// Both lookups may yield null for a card without the tween, so callers test the result and carry
// on without the animation.
TScale* ScaleTween(RogueLikeSkillCell& cell) { return cell.GetGameObject().GetComponent<TScale>(); }
TUIPosY* SlideTween(RogueLikeSkillCell& cell) { return cell.GetGameObject().GetComponent<TUIPosY>(); }

}  // namespace

// Binds the buttons and gives each card its way to buy. Widgets that aren't set are skipped
// without a message, so the builder has to fill the handles before this runs.
void SelectedRogueLikeView::OnCreate() {
  const engine::Handle<SelectedRogueLikeView> self(this);
  if (engine::Button* button = adBtn.Get())
    m_adToken = BindClick(*button, *this, &SelectedRogueLikeView::OnAdBtnClick);
  if (engine::Button* button = refreshBtn.Get())
    m_refreshToken = BindClick(*button, *this, &SelectedRogueLikeView::RefreshBtnClick);
  if (engine::Text* price = refreshNextXpVal.Get()) price->text = std::to_string(Config::RefreshRoguelikeXP);
  // The cards buy through the offers, so the view and the battle agree on
  // what each slot holds.
  for (std::size_t slot = 0; slot < skillCellList.size() && slot < kSlots; ++slot)
    if (RogueLikeSkillCell* cell = skillCellList[slot].Get())
      cell->buyOffer = [self, slot] {
        // With the view gone or no battle running the purchase is refused: the && chain returns
        // false before Buy is reached.
        SelectedRogueLikeView* view = self.Get();
        GameController* battle = GameController::Instance();
        return view && battle && view->m_offers.Buy(slot, *battle);
      };
}

void SelectedRogueLikeView::OnDisable() {
  // A video reward that arrives after the view has gone grants nothing.
  GameManager::OnSelectedRogueLikeEvent = nullptr;
}

// Returns the two tokens taken in OnCreate; a button that has already been destroyed yields null
// from its handle and needs no removal.
void SelectedRogueLikeView::OnDestroy() {
  if (engine::Button* button = adBtn.Get()) button->RemoveListener(m_adToken);
  if (engine::Button* button = refreshBtn.Get()) button->RemoveListener(m_refreshToken);
}

// The order matters: the slots are reset before ShowSlot runs, because a slot still marked as
// leaving from the last opening would be skipped and keep its old card. The offers are opened
// before the slots are drawn from them.
void SelectedRogueLikeView::ShowDetail(std::function<void()> action) {
  // Under a control centre the view is shown through it, so that Close can go back the same way;
  // without one the view presents itself. The action travels along either path.
  BaseViewControlCenter* center = screen::FindControlCenter(*this);
  currentViewController = engine::Handle<BaseViewControlCenter>(center);
  if (center)
    center->ShowTargetView(*this, false, nullptr, std::move(action));
  else
    PresentView(true, nullptr, std::move(action));

  GameController* battle = GameController::Instance();
  hero = battle ? battle->hero : engine::Handle<Hero>();
  xpVal = battle ? battle->XpValue : 0;
  ShowXp();
  // Each opening allows one video reward again, so the button that the last reward hid comes back
  // as well.
  m_adRewarded = false;
  if (engine::Button* button = adBtn.Get()) button->GetGameObject().SetActive(true);

  // The "Banner_LevelUp" space stays empty: a banner strip would cover this
  // view's bottom row (refresh, video, continue).
  DLog::L("no banner over the roguelike choice: it would cover the bottom row", LogLevel::Detail);

  ResetSlots();
  // Without a hero there is nothing to draw for, and a default set replaces the offers so that
  // none from the last opening remain.
  if (Hero* h = hero.Get()) m_offers.Open(*h);
  else m_offers = RoguelikeOffers{};
  selectedSkillIds.assign(kSlots, 0);
  for (std::size_t slot = 0; slot < kSlots; ++slot) ShowSlot(slot);
}

// Goes back through the centre only while this view is the centre's current one; otherwise Back
// would act on some other view. In the remaining case the view hides itself, unless it is closing
// already, so a second press does nothing.
void SelectedRogueLikeView::Close() {
  if (BaseViewControlCenter* center = currentViewController.Get(); center && center->currentView.Get() == this)
    center->Back(false);
  else if (viewState != ViewState::Closing)
    PresentView(false);
}

// Puts every card into its resting state: not leaving, at its starting position, at full scale and
// without the flourish. It doesn't touch the offers or whether a card is active; ShowSlot decides
// that.
void SelectedRogueLikeView::ResetSlots() {
  for (std::size_t slot = 0; slot < skillCellList.size() && slot < kSlots; ++slot) {
    m_leaving[slot] = false;
    RogueLikeSkillCell* cell = skillCellList[slot].Get();
    if (!cell) continue;
    // A card that was sliding away when the view last closed starts over.
    if (TUIPosY* slide = SlideTween(*cell)) {
      // The listener goes first, so that nothing the rewind may report can run the leave step of
      // an old purchase.
      slide->onTweenFinished.RemoveListener(m_slideTokens[slot]);
      slide->Pause();
      slide->SetPercent(0.f);
    }
    if (TScale* scale = ScaleTween(*cell)) scale->onTweenFinished.RemoveListener(m_scaleTokens[slot]);
    // A pop cut short would leave the card at some scale between 0.3 and 1.
    cell->GetTransform().SetLocalScale(glm::vec3(1.f));
    if (SkeletonGraphic* flourish = cell->_levelupAnimation.Get()) flourish->GetGameObject().SetActive(false);
  }
}

// Draws one slot from the current offers. It is the common end of opening, refreshing and the
// redraw after a purchase, and may be called again at any time for the same slot.
void SelectedRogueLikeView::ShowSlot(std::size_t slot) {
  if (slot >= kSlots || m_leaving[slot]) return;  // the slide's end shows it
  const RoguelikeOffers::Offer offer = m_offers.Offers()[slot];
  if (selectedSkillIds.size() < kSlots) selectedSkillIds.resize(kSlots, 0);
  // Recorded before the card is looked up, so the list matches the offers even for a slot that has
  // no card.
  selectedSkillIds[slot] = offer.skillID;
  RogueLikeSkillCell* cell = slot < skillCellList.size() ? skillCellList[slot].Get() : nullptr;
  if (!cell) return;
  engine::GameObject& object = cell->GetGameObject();
  // A slot left without a candidate shows nothing: a stale card there could
  // be bought a second time.
  if (offer.skillID == 0) {
    object.SetActive(false);
    return;
  }
  // Only a hidden card pops in. A card that is already visible, as after a paid refresh, just gets
  // new contents below.
  if (!object.ActiveSelf()) {
    object.SetActive(true);
    if (TScale* scale = ScaleTween(*cell)) {
      const engine::Handle<RogueLikeSkillCell> cellHandle(cell);
      const engine::Handle<SelectedRogueLikeView> self(this);
      // Dropping the previous token first keeps at most one finish listener per slot, even if the
      // last pop never ended.
      scale->onTweenFinished.RemoveListener(m_scaleTokens[slot]);
      scale->SetPercent(0.f);
      m_scaleTokens[slot] = scale->onTweenFinished.AddListener([self, cellHandle, slot](bool) {
        SelectedRogueLikeView* view = self.Get();
        RogueLikeSkillCell* c = cellHandle.Get();
        if (!view || !c) return;
        if (TScale* s = ScaleTween(*c)) s->onTweenFinished.RemoveListener(view->m_scaleTokens[slot]);
        // Ends at exactly 1, whatever value the last tween step left.
        c->GetTransform().SetLocalScale(glm::vec3(1.f));
      });
      scale->Play(true);
    }
  }
  const engine::Handle<SelectedRogueLikeView> self(this);
  // The callback carries the slot, not the skill, because the same card shows a different offer
  // after each draw.
  cell->ShowUI(offer.skillID, offer.skillLevel, [self, slot](std::int32_t price) {
    if (SelectedRogueLikeView* view = self.Get()) view->OnPurchased(slot, price);
  });
}

// Follows a purchase that has gone through: it lowers the view's copy of the experience by the
// price and starts the card's exit. With 100 shown and a price of 30, the label reads 70. The slot
// indexes skillCellList unchecked, which holds because ShowSlot hands out this callback only after
// finding a card there.
void SelectedRogueLikeView::OnPurchased(std::size_t slot, std::int32_t price) {
  xpVal -= price;
  ShowXp();
  RogueLikeSkillCell* cell = skillCellList[slot].Get();
  if (!cell) return;
  // Set before the slide starts, so a refresh during the exit skips this slot; RedrawAfterDelay
  // clears it.
  m_leaving[slot] = true;
  if (SkeletonGraphic* flourish = cell->_levelupAnimation.Get()) {
    flourish->GetGameObject().SetActive(true);
    flourish->SetAnimation(0, "animation", false);
  }
  TUIPosY* slide = SlideTween(*cell);
  const engine::Handle<RogueLikeSkillCell> cellHandle(cell);
  const engine::Handle<SelectedRogueLikeView> self(this);
  // The end of the exit, shared by the tween's finish and the case without a tween. The card is
  // rewound to its starting height and then hidden; being hidden is what makes ShowSlot play the
  // pop for the next offer.
  auto leave = [self, cellHandle, slot] {
    SelectedRogueLikeView* view = self.Get();
    RogueLikeSkillCell* c = cellHandle.Get();
    if (!view || !c) return;
    if (TUIPosY* s = SlideTween(*c)) {
      s->onTweenFinished.RemoveListener(view->m_slideTokens[slot]);
      s->SetPercent(0.f);
    }
    if (SkeletonGraphic* flourish = c->_levelupAnimation.Get()) flourish->GetGameObject().SetActive(false);
    c->GetGameObject().SetActive(false);
    view->StartRoutine(view->RedrawAfterDelay(slot));
  };
  // Without a slide tween no finish event would ever come, and the slot would stay marked as
  // leaving, so the exit completes at once.
  if (!slide) {
    leave();
    return;
  }
  slide->onTweenFinished.RemoveListener(m_slideTokens[slot]);
  slide->SetPercent(0.f);
  m_slideTokens[slot] = slide->onTweenFinished.AddListener([leave](bool) { leave(); });
  slide->Play(true);
}

engine::Routine SelectedRogueLikeView::RedrawAfterDelay(std::size_t slot) {
  co_await engine::WaitRealSeconds{kRedrawDelay};
  // Cleared first, since ShowSlot returns at once for a slot that is leaving. It draws whatever
  // the offers hold by now, including the result of a refresh made in the meantime.
  m_leaving[slot] = false;
  ShowSlot(slot);  // the offers drew the slot again at the purchase
}

// The price is checked against the view's own xpVal, and exactly the price is enough. A missing
// battle gets the same tip as too little experience.
void SelectedRogueLikeView::RefreshBtnClick() {
  GameController* battle = GameController::Instance();
  if (xpVal < Config::RefreshRoguelikeXP || !battle) {
    TipsView::ShowTipsView(screen::LocalText(text::kNotEnoughXp));
    return;
  }
  // A refused refresh costs nothing here: the view's amount drops only once the offers report
  // success.
  if (!m_offers.Refresh(*battle)) return;
  xpVal -= Config::RefreshRoguelikeXP;
  ShowXp();
  for (std::size_t slot = 0; slot < kSlots; ++slot) ShowSlot(slot);
}

// The reward arrives later through a static event, so each press replaces the handler instead of
// adding another, and OnDisable clears it.
void SelectedRogueLikeView::OnAdBtnClick() {
  if (m_adRewarded) return;
  const engine::Handle<SelectedRogueLikeView> self(this);
  GameManager::OnSelectedRogueLikeEvent = [self] {
    SelectedRogueLikeView* view = self.Get();
    // Checked again here, because the event could be raised more than once; only the first one
    // pays.
    if (!view || view->m_adRewarded) return;
    view->m_adRewarded = true;
    if (engine::Button* button = view->adBtn.Get()) button->GetGameObject().SetActive(false);
    view->xpVal += Config::AddXPCount;
    view->ShowXp();
    // The battle is handed the gain, not the view's new total.
    if (GameController* battle = GameController::Instance()) battle->SetXpValue(Config::AddXPCount);
  };
  SDKManager::PlayRewardVideoAd(std::string(AdPositionID::SPACE_RREWARD_ROGUELIKEXP));
}

void SelectedRogueLikeView::ShowXp() {
  if (engine::Text* label = xpText.Get()) label->text = std::to_string(xpVal);
}

// --- Layout ---

namespace {

// An experience chip: a small cyan disc with the amount beside it.
engine::Text& XpChip(engine::World& world, engine::Transform& parent, glm::vec2 anchor, glm::vec2 offset,
                     float width, int fontSize) {
  // A font size of 34 gives a height of 51, and 44 gives 66.
  const float height = static_cast<float>(fontSize) * 1.5f;  // a shorter box cuts the line
  RectTransform& chip = ui::Box(world, "XpChip", parent, anchor, offset, {width, height});
  RectTransform& disc = ui::Box(world, "Disc", chip, {0.f, 0.5f}, {0.f, 0.f}, {40.f, 40.f});
  BuildIconTile(world, disc, 40.f, {std::string(screen_icons::kRunXp)}, IconFrame::None);
  // The label starts at 50 to clear the disc of 40 and takes the remaining width: a chip of 150
  // leaves it 100.
  return screen::LabelBox(world, "Value", chip, {0.f, 0.5f}, {50.f, 0.f}, {width - 50.f, height}, "", fontSize,
                          screen::kInk, engine::TextAlignment::MiddleLeft);
}

// Rises past the target to 1.1 at 70 percent of the run, then settles at 1. Over the 0.3 seconds
// of the card's scale tween the peak comes at 0.21.
AnimationCurve PopCurve() { return AnimationCurve({{0.f, 0.f, 0.f, 3.f}, {0.7f, 1.1f, 0.f, 0.f}, {1.f, 1.f, 0.f, 0.f}}); }

RogueLikeSkillCell& BuildCell(engine::World& world, RectTransform& parent, std::size_t index) {
  // Centres the row on the middle card: indices 0, 1 and 2 land at -500, 0 and 500. With another
  // slot count the row would be off centre.
  const float x = kCellSpacing * (static_cast<float>(index) - 1.f);
  RectTransform& rect = ui::Box(world, "SkillCell" + std::to_string(index + 1), parent, {0.5f, 0.5f}, {x, kCellY},
                                kCellSize);
  engine::GameObject& object = rect.GetGameObject();
  auto& cell = object.AddComponent<RogueLikeSkillCell>();
  cell.uiSkill = engine::Handle<UISkill>(&BuildRoguelikeOfferCard(world, rect));

  // Over the card: the flourish of a purchase.
  RectTransform& glow = ui::Box(world, "LevelUp", rect, {0.5f, 1.f}, {0.f, 0.f}, kOfferCardSize);
  screen::Rounded(glow, {1.f, 0.86f, 0.4f, 0.5f}, 28.f);
  auto& flourish = glow.GetGameObject().AddComponent<SkeletonGraphic>();
  // As long as the slide's duration below, so the flourish ends together with the exit.
  flourish.animationLengths["animation"] = 0.4f;
  glow.GetGameObject().SetActive(false);
  cell._levelupAnimation = engine::Handle<SkeletonGraphic>(&flourish);

  cell.costXpText = engine::Handle<engine::Text>(
      &XpChip(world, rect, {0.5f, 1.f}, {20.f, -kOfferCardSize.y - 14.f}, 150.f, 34));
  engine::Button& buy = screen::Button(world, "BuyButton", rect, {0.5f, 0.f}, {0.f, 0.f}, {280.f, 84.f},
                                       screen::LocalText(text::kBuy), 36, screen::kBuy);
  cell.buyBtn = engine::Handle<engine::Button>(&buy);

  // Cards of their own group: the view's opening does not drive them.
  auto& scale = object.AddComponent<TScale>();
  scale.group = 1;
  scale.from = glm::vec3(0.3f, 0.3f, 1.f);
  scale.to = glm::vec3(1.f);
  scale.duration = 0.3f;
  scale.animationCurve = PopCurve();
  auto& slide = object.AddComponent<TUIPosY>();
  slide.group = 1;
  // Starts at the height the card was laid out at, so rewinding to 0 percent restores the layout;
  // the card rises from 20 to 180.
  slide.yFrom = kCellY;
  slide.yTo = kCellY + kSlideRise;
  slide.duration = 0.4f;
  return cell;
}

}  // namespace

SelectedRogueLikeView& BuildSelectedRogueLikeView(engine::World& world, engine::Transform& parent) {
  RectTransform& root = ui::Fill(world, "SelectedRogueLikeUI", parent);
  engine::GameObject& object = root.GetGameObject();
  object.SetActive(false);  // components wake once their widgets are set
  screen::Dimmer(world, root);
  RectTransform& content = ui::Fill(world, "Content", root);
  screen::AddViewTweens(object, &content);

  screen::LabelBox(world, "Title", content, {0.5f, 1.f}, {0.f, -40.f}, {1400.f, 96.f},
                   screen::LocalText(text::kRoguelikeTitle), 60, screen::kGold);

  auto& view = object.AddComponent<SelectedRogueLikeView>();
  // The position in this list is the slot number used for offers, tokens and leaving marks, so the
  // cards have to be added in slot order.
  for (std::size_t i = 0; i < SelectedRogueLikeView::kSlots; ++i) {
    view.skillCellList.emplace_back(&BuildCell(world, content, i));
  }

  // The bottom bar: experience, re-draw, video, continue.
  RectTransform& bar = ui::Box(world, "BottomBar", content, {0.5f, 0.f}, {0.f, 46.f}, {1720.f, 96.f});
  RectTransform& xpPanel = ui::Box(world, "Experience", bar, {0.f, 0.5f}, {0.f, 0.f}, {400.f, 96.f});
  screen::Rounded(xpPanel, screen::kPanel, 28.f);
  // The caption ends well short of the chip's coin, and shrinks to stay there.
  engine::Text& caption = screen::LabelBox(world, "Caption", xpPanel, {0.f, 0.5f}, {24.f, 0.f}, {166.f, 60.f},
                                           screen::LocalText(text::kRunXp), 32, screen::kMutedInk,
                                           engine::TextAlignment::MiddleLeft);
  caption.bestFit = true;
  caption.minSize = 16;
  caption.maxSize = 32;
  view.xpText = engine::Handle<engine::Text>(
      &XpChip(world, xpPanel, {1.f, 0.5f}, {-20.f, 0.f}, 170.f, 44));

  // Around the bar's centre this button spans -374 to -34 and the video button 52 to 432, which
  // leaves 86 between them.
  engine::Button& refresh = screen::Button(world, "RefreshButton", bar, {0.5f, 0.5f}, {-204.f, 0.f}, {340.f, 96.f},
                                           "", 36, screen::kNeutral);
  if (engine::Text* label = screen::ButtonLabel(refresh)) {
    label->text = screen::LocalText(text::kRefresh);
    // The caption moves to the left because the price chip takes the right end of the same button.
    label->alignment = engine::TextAlignment::MiddleLeft;
    static_cast<RectTransform&>(label->GetTransform()).SetSizeDelta({-40.f, -16.f});
  }
  view.refreshBtn = engine::Handle<engine::Button>(&refresh);
  view.refreshNextXpVal =
      engine::Handle<engine::Text>(&XpChip(world, refresh.GetTransform(), {1.f, 0.5f}, {-16.f, 0.f}, 120.f, 34));

  // The caption names the same Config::AddXPCount that the reward adds, so the two can't drift
  // apart.
  engine::Button& video = screen::Button(
      world, "VideoButton", bar, {0.5f, 0.5f}, {242.f, 0.f}, {380.f, 96.f},
      Util::FormatText(screen::LocalText(text::kVideoXp), {std::to_string(Config::AddXPCount)}), 36, screen::kVideo);
  PutIconBeside(world, video, screen_icons::kVideo, 56.f);
  view.adBtn = engine::Handle<engine::Button>(&video);

  engine::Button& next = screen::Button(world, "ContinueButton", bar, {1.f, 0.5f}, {0.f, 0.f}, {340.f, 96.f},
                                        screen::LocalText(text::kContinue), 40, screen::kBuy);
  const engine::Handle<SelectedRogueLikeView> viewHandle(&view);
  // No token is kept for this listener and OnDestroy doesn't remove it, so it reaches the view
  // through a handle.
  next.AddListener([viewHandle] {
    if (SelectedRogueLikeView* v = viewHandle.Get()) v->Close();
  });

  // Every handle has to be set by this point, since OnCreate binds what it finds and passes over
  // the rest.
  object.SetActive(true);
  screen::PrimeHidden(view);
  return view;
}

}  // namespace riftguard
