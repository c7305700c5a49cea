/*
 * Closes a battle: shows the win, lose or endless panel, offers a video that doubles a win's gold,
 * and leads back to the start scene. ShowDetail pauses the battle, picks the panel from its state
 * and resets the flags that guard the two buttons; OnContinueClick lifts that pause and loads the
 * scene. The view takes the payout as the battle settled it and writes to the save only the gold
 * that a video adds. m_paid carries the amount from ShowDetail to that reward.
 */
#include "views/screens/GameOverView.h"

#include "data/tables/IconMap.h"
#include "views/kit/IconTile.h"
#include <string>

#include "services/ads/AdPositionID.h"
#include "services/ads/SDKManager.h"
#include "services/analytics/UserEvents.h"
#include "combat/GameController.h"
#include "engine/core/object/World.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "data/save/PlayerDataClass.h"
#include "data/save/S.h"
#include "views/kit/RoundedImage.h"
#include "views/kit/ScreenKit.h"
#include "views/kit/ScreenTexts.h"
#include "views/screens/CoinShower.h"
#include "views/screens/EndlessResultPanel.h"
#include "views/screens/GoldCounter.h"
#include "views/screens/GoldListener.h"
#include "base/GameHost.h"
#include "base/GameManager.h"
#include "base/GoldMath.h"
#include "base/SceneNames.h"
#include "base/SceneLoader.h"
#include "ui/view/BaseViewControlCenter.h"
#include "ui/view/ClickBinding.h"
#include "ui/widget/SkeletonGraphic.h"
#include "ui/widget/UiFactory.h"
#include "views/guide/GuideSign.h"

namespace riftguard {
namespace {

using engine::RectTransform;

// Mirrors the video button at -190: both are 340 wide, so a gap of 40 lies between them.
constexpr glm::vec2 kWinContinuePlace{190.f, -230.f};
constexpr glm::vec2 kLoneContinuePlace{0.f, -230.f};
constexpr glm::vec2 kPurseCorner{-216.f, -22.f};  // over the battle's own gold panel
constexpr float kPayoutDelay = 0.5f;  // the view pops in and the banner lands first
constexpr float kDoublingDelay = 0.2f;

void SetActive(const engine::Handle<engine::GameObject>& handle, bool active) {
  if (engine::GameObject* object = handle.Get()) object->SetActive(active);
}

}  // namespace

// Runs when the builder activates the object, by which time both button handles are set.
void GameOverView::OnCreate() {
  if (engine::Button* button = continueBtn.Get())
    m_continueToken = BindClick(*button, *this, &GameOverView::OnContinueClick);
  if (engine::Button* button = adBtn.Get())
    m_adToken = BindClick(*button, *this, &GameOverView::OnAdBtnClick);
}

void GameOverView::OnDestroy() {
  if (engine::Button* button = continueBtn.Get()) button->RemoveListener(m_continueToken);
  if (engine::Button* button = adBtn.Get()) button->RemoveListener(m_adToken);
}

// Activation by the builder enables the view as well, so the state is checked before an ad is
// asked for.
void GameOverView::OnEnable() {
  if (viewState == ViewState::Presenting)
    SDKManager::PlayBannerAd(std::string(AdPositionID::SPACE_BANNER_BATTLERESULT));
}

// Runs on each disable, also when OnEnable asked for no banner.
void GameOverView::OnDisable() {
  SDKManager::DisposeBannerAd(std::string(AdPositionID::SPACE_BANNER_BATTLERESULT));
  // A doubling reward that arrives after the view has gone is dropped.
  GameManager::OnGameVictoryEvent = nullptr;
}

// Call once per finished battle. For an endless run isWin is ignored. Without a battle the view
// still opens, with an empty payout.
void GameOverView::ShowDetail(bool isWin) {
  GameController* battle = GameController::Instance();
  // The pause is held under PauseOwner::Result, and OnContinueClick must resume with the same
  // owner to lift it.
  if (battle) battle->Pause(PauseOwner::Result);
  BaseViewControlCenter* center = screen::FindControlCenter(*this);
  // Kept as a handle because it is needed again after the scene change, when the controller may be
  // gone.
  currentViewController = engine::Handle<BaseViewControlCenter>(center);
  if (center)
    center->ShowTargetView(*this, false);
  else
    PresentView(true);

  // The same view serves later battles, so each result must accept the video and the Continue tap
  // afresh.
  m_doubled = false;
  m_leaving = false;
  // Hidden before the cases split, or an ordinary result would show the panel of an earlier
  // endless run.
  if (EndlessResultPanel* panel = endlessPanel.Get()) panel->GetGameObject().SetActive(false);
  // A rift run has no victory: its panel shows the wave reached and what it paid.
  if (battle && battle->endless) {
    SetActive(winPanel, false);
    SetActive(losePanel, false);
    // No doubling for an endless run. PlaceButtons reads this flag, so it must come after it, here
    // and in the ordinary case below.
    if (engine::Button* button = adBtn.Get()) button->GetGameObject().SetActive(false);
    PlaceButtons();
    m_paid = battle->endlessPayout.paid;
    if (EndlessResultPanel* panel = endlessPanel.Get()) panel->Show(battle->endlessPayout);
    if (CoinShower* shower = coinShower.Get()) shower->Play(m_paid, kPayoutDelay);
    return;
  }
  // The battle paid when it settled; a defeat paid nothing.
  const VictoryPayout payout = isWin && battle ? battle->payout : VictoryPayout{};
  // The first-win share alone; m_paid below is the whole sum, this share included.
  getGoldCount = payout.getGoldCount;
  SetActive(winPanel, isWin);
  SetActive(losePanel, !isWin);
  if (engine::Button* button = adBtn.Get()) button->GetGameObject().SetActive(isWin);
  PlaceButtons();
  if (!isWin) {
    // The defeat banner has no entrance and loops from the start.
    if (SkeletonGraphic* banner = _lostAnimation.Get()) banner->SetAnimation(0, "loseloop", true);
    return;
  }
  if (SkeletonGraphic* banner = _winAnimation.Get()) {
    // Only the end of "winappear" starts the loop, so other completions do not restart it. The
    // handle, not the pointer, is captured, so a callback after the banner has gone finds nothing.
    banner->onComplete = [handle = engine::Handle<SkeletonGraphic>(banner)](const std::string& name) {
      if (SkeletonGraphic* b = handle.Get(); b && name == "winappear") b->SetAnimation(0, "winloop", true);
    };
    banner->SetAnimation(0, "winappear", false);
  }
  m_paid = payout.paid;
  ShowGold(m_paid, getGoldCount);
  if (CoinShower* shower = coinShower.Get()) shower->Play(m_paid, kPayoutDelay);
  // Progress is reported only when the payout carries a new chapter; zero means there is none.
  if (payout.newChapter > 0) UserEvents::UpdateUser(UserEvents::CurrentStage(payout.newChapter));
  // More than a look: the reward callback reads this active flag to learn whether it was the first
  // win of the day.
  SetActive(doubleTipObj, payout.firstWinOfDay);
}

// The big figure is all the player gets; the tip names the first-win share of it.
void GameOverView::ShowGold(std::int32_t total, std::int32_t bonus) {
  if (engine::Text* label = goldCntText.Get()) label->text = std::to_string(total);
  if (engine::Text* label = doubleGoldCntText.Get()) label->text = "+" + std::to_string(bonus);
}

// Continue sits beside the video while it is offered, and alone in the middle once it hides.
void GameOverView::PlaceButtons() {
  // ActiveSelf is the button's own flag, so the answer does not depend on whether the view around
  // it is active yet.
  const engine::Button* ad = adBtn.Get();
  const bool besideVideo = ad && ad->GetGameObject().ActiveSelf();
  if (engine::Button* button = continueBtn.Get())
    static_cast<RectTransform&>(button->GetTransform())
        .SetAnchoredPosition(besideVideo ? kWinContinuePlace : kLoneContinuePlace);
}

// Leaves the reward in GameManager::OnGameVictoryEvent and then starts the video. Nothing is paid
// here; gold moves only if that callback is run.
void GameOverView::OnAdBtnClick() {
  if (m_doubled) return;
  const engine::Handle<GameOverView> self(this);
  // Set before the video is asked for, so that even an immediate reward finds it. It holds a
  // handle to the view, which may be gone by then.
  GameManager::OnGameVictoryEvent = [self] {
    GameOverView* view = self.Get();
    // Tested again because the reward may be delivered more than once, or follow a second tap made
    // before the first reward came.
    if (!view || view->m_doubled) return;
    view->m_doubled = true;
    // Once hidden, the video button gives up its place, and PlaceButtons moves Continue to the
    // middle.
    if (engine::Button* button = view->adBtn.Get()) button->GetGameObject().SetActive(false);
    view->PlaceButtons();
    const std::int32_t gold = view->getGoldCount;
    const engine::GameObject* tip = view->doubleTipObj.Get();
    const bool firstWin = tip && tip->ActiveSelf();
    // The video doubles everything the battle paid, first-win share included.
    const std::int32_t extra = view->m_paid;
    // For a first win that paid 300, of which 100 was the daily share, the big figure becomes 600
    // and the tip +200, while 300 is added to the save.
    view->ShowGold(AddGold(extra, extra), firstWin ? AddGold(gold, gold) : gold);
    // The counter holds the new gold back until its coins have flown.
    if (CoinShower* shower = view->coinShower.Get()) shower->Play(extra, kDoublingDelay);
    // Follows Play because the counter's hold must be in place before the save changes. The whole
    // sum is written at once and does not wait for the coins to land.
    PlayerDataClass::SetValueByKey(S::gold, AddGold(PlayerDataClass::GetValueByKey<std::int32_t>(S::gold), extra));
  };
  SDKManager::PlayRewardVideoAd(std::string(AdPositionID::SPACE_RREWARD_DOUBLEGOLD));
}

// The flag is set first and not cleared here, so impatient taps during the load cannot start a
// second one.
void GameOverView::OnContinueClick() {
  if (m_leaving) return;
  m_leaving = true;
  if (GameController* battle = GameController::Instance()) battle->Resume(PauseOwner::Result);
  // Copied to a local so that the lambda holds no pointer to this view, which may not outlive the
  // scene change.
  const engine::Handle<BaseViewControlCenter> center = currentViewController;
  auto loaded = [center] {
    // The new scene must run at normal speed whatever scale the battle left.
    if (GameHost::IsAttached()) GameHost::Time().SetTimeScale(1.f);
    if (BaseViewControlCenter* c = center.Get()) c->Back(true);
  };
  // With a loader, loaded is handed over to it as the callback; without one the world takes the
  // request and loaded is called straight after it.
  if (SceneLoader::Instance) {
    SceneLoader::Instance->LoadSceneAsync(kStartScene, LoadSceneMode::Single, loaded);
  } else {
    GetWorld().LoadSceneAsync(kStartScene, LoadSceneMode::Single);
    loaded();
  }
}

// --- Layout ---

namespace {

// A ribbon with a big word on it that the skeletal stand-in animates.
SkeletonGraphic& Banner(engine::World& world, RectTransform& parent, const std::string& word, engine::Color color) {
  // Same size and place as the banner in EndlessResultPanel.cpp, so the three results look alike.
  RectTransform& rect = ui::Box(world, "Banner", parent, {0.5f, 0.5f}, {0.f, 290.f}, {640.f, 150.f});
  screen::Rounded(rect, color, 40.f);
  screen::Label(ui::Fill(world, "Word", rect, 10.f), word, 84, {0.08f, 0.06f, 0.04f, 1.f});
  auto& banner = rect.GetGameObject().AddComponent<SkeletonGraphic>();
  // ShowDetail relies on "winappear" coming to an end to start the loop, so its length is set
  // here. The defeat banner gets the entry too but does not play it.
  banner.animationLengths["winappear"] = 0.6f;
  return banner;
}

// Returns the full-size panel, not the card, so later children are placed from the view's middle
// and one flag hides them all.
RectTransform& Card(engine::World& world, RectTransform& parent, const std::string& name) {
  RectTransform& panel = ui::Fill(world, name, parent);
  RectTransform& card = ui::Box(world, "Card", panel, {0.5f, 0.5f}, {0.f, 0.f}, {980.f, 680.f});
  screen::Rounded(card, screen::kPanelEdge, 36.f);
  screen::Rounded(ui::Fill(world, "Body", card, 5.f), screen::kPanel, 32.f);
  return panel;
}

// A coin and its figure; the coin is the row's child "Coin".
engine::Text& CoinAmount(engine::World& world, engine::Transform& parent, const std::string& name, glm::vec2 offset,
                         glm::vec2 size, int fontSize) {
  RectTransform& row = ui::Box(world, name, parent, {0.5f, 0.5f}, offset, size);
  // For a font size of 72 the coin is 57.6 wide, the figure starts at 73.6 and keeps 346.4 of a
  // 420 row.
  const float disc = static_cast<float>(fontSize) * 0.8f;
  BuildIconTile(world, ui::Box(world, "Coin", row, {0.f, 0.5f}, {0.f, 0.f}, {disc, disc}), disc,
                {std::string(screen_icons::kGold)}, IconFrame::None);
  return screen::LabelBox(world, "Value", row, {0.f, 0.5f}, {disc + 16.f, 0.f},
                          {size.x - disc - 16.f, static_cast<float>(fontSize) * 1.5f}, "", fontSize, screen::kGold,
                          engine::TextAlignment::MiddleLeft);
}

}  // namespace

// Creation order is stacking order here: cards first, then buttons, purse and coins, so that what
// comes later lies on top.
GameOverView& BuildGameOverView(engine::World& world, engine::Transform& parent) {
  RectTransform& root = ui::Fill(world, "GameOverUI", parent);
  engine::GameObject& object = root.GetGameObject();
  object.SetActive(false);  // components wake once their widgets are set
  screen::Dimmer(world, root, 0.78f);
  // All but the backdrop hangs under this, so the opening tween moves the content while the dimmer
  // stays put.
  RectTransform& content = ui::Fill(world, "Content", root);
  screen::AddViewTweens(object, &content, 0.3f);
  auto& view = object.AddComponent<GameOverView>();

  RectTransform& win = Card(world, content, "WinPanel");
  view.winPanel = engine::Handle<engine::GameObject>(&win.GetGameObject());
  view._winAnimation = engine::Handle<SkeletonGraphic>(
      &Banner(world, win, screen::LocalText(text::kVictory), screen::kGold));
  screen::LabelBox(world, "GoldCaption", win, {0.5f, 0.5f}, {0.f, 150.f}, {700.f, 60.f},
                   screen::LocalText(text::kGoldEarned), 38, screen::kMutedInk);
  // The label's parent is the row made by CoinAmount; the coin shower below relies on that to find
  // its start.
  view.goldCntText =
      engine::Handle<engine::Text>(&CoinAmount(world, win, "Gold", {60.f, 60.f}, {420.f, 110.f}, 72));

  RectTransform& tip = ui::Box(world, "FirstWinTip", win, {0.5f, 0.5f}, {0.f, -70.f}, {800.f, 96.f});
  screen::Rounded(tip, {0.18f, 0.42f, 0.26f, 1.f}, 30.f);
  engine::Text& tipText = screen::LabelBox(world, "Text", tip, {0.f, 0.5f}, {30.f, 0.f}, {500.f, 64.f},
                                           screen::LocalText(text::kFirstWinTip), 34, screen::kInk,
                                           engine::TextAlignment::MiddleLeft);
  tipText.bestFit = true;
  tipText.maxSize = 34;
  tipText.minSize = 22;
  tipText.wrap = true;  // a second line would be cut, so the fit shrinks to one
  view.doubleTipObj = engine::Handle<engine::GameObject>(&tip.GetGameObject());
  view.doubleGoldCntText = engine::Handle<engine::Text>(&screen::LabelBox(
      world, "Bonus", tip, {1.f, 0.5f}, {-30.f, 0.f}, {220.f, 64.f}, "", 44, screen::kGold,
      engine::TextAlignment::MiddleRight));

  RectTransform& lose = Card(world, content, "LosePanel");
  view.losePanel = engine::Handle<engine::GameObject>(&lose.GetGameObject());
  view._lostAnimation = engine::Handle<SkeletonGraphic>(
      &Banner(world, lose, screen::LocalText(text::kDefeat), {0.74f, 0.3f, 0.3f, 1.f}));
  screen::LabelBox(world, "Detail", lose, {0.5f, 0.5f}, {0.f, 40.f}, {860.f, 80.f},
                   screen::LocalText(text::kArrayFallen), 46, screen::kInk);

  // Built before the buttons so that Continue stays above it and can be tapped.
  view.endlessPanel = engine::Handle<EndlessResultPanel>(&BuildEndlessResultPanel(world, content));

  engine::Button& ad = screen::Button(world, "DoubleButton", content, {0.5f, 0.5f}, {-190.f, -230.f},
                                      {340.f, 100.f}, screen::LocalText(text::kDoubleReward), 38, screen::kVideo);
  view.adBtn = engine::Handle<engine::Button>(&ad);
  // Starts beside the video; ShowDetail puts it where it belongs for each result.
  engine::Button& next = screen::Button(world, "ContinueBtn", content, {0.5f, 0.5f}, kWinContinuePlace,
                                        {340.f, 100.f}, screen::LocalText(text::kContinue), 40, screen::kBuy);
  view.continueBtn = engine::Handle<engine::Button>(&next);
  next.GetGameObject().AddComponent<GuideSign>();

  // The purse over the battle's own, above the backdrop; its video button is
  // the home screen's business.
  GoldListener& purse = BuildGoldCounter(world, content, {1.f, 1.f}, kPurseCorner, "ResultGold");
  // Only the gold figure is wanted here, so the counter's add button is switched off.
  if (engine::Button* add = purse.addGoldBtn.Get()) add->GetGameObject().SetActive(false);
  if (engine::Transform* pill = purse.GetTransform().Parent())  // solid, so the panel below does not show through
    if (auto* back = pill->GetGameObject().GetComponent<RoundedImage>()) back->color.a = 1.f;
  view.goldCounter = engine::Handle<GoldListener>(&purse);
  CoinShower& shower = BuildCoinShower(world, content);
  shower.counter = view.goldCounter;
  // Coins leave from the row around the big figure and fly to the purse's coin, which is found by
  // its name "Coin"; without such a child the target stays unset.
  shower.from = engine::Handle<RectTransform>(&static_cast<RectTransform&>(*view.goldCntText->GetTransform().Parent()));
  if (engine::Transform* coin = purse.GetTransform().Parent()->Find("Coin"))
    shower.to = engine::Handle<RectTransform>(&static_cast<RectTransform&>(*coin));
  view.coinShower = engine::Handle<CoinShower>(&shower);

  // Wakes the components only now, because OnCreate binds the buttons through handles filled
  // above.
  object.SetActive(true);
  screen::PrimeHidden(view);
  return view;
}

}  // namespace riftguard
