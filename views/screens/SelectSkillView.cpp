/*
 * Lets the player pick which passive or big-move skill the current hero carries. Init has to
 * choose the kind and fill the cards; a tap on a card then checks that its skill may be equipped,
 * writes it into the hero's saved record and moves the in-use mark. Card buttons and cells are
 * parallel lists, so one index names the same card in both. The builder assembles all widgets
 * under an inactive object and wakes it once the handles are set, and the banner ad is tied to
 * real openings of the view.
 */
#include "views/screens/SelectSkillView.h"
#include "views/screens/LocalAdScreen.h"

#include <algorithm>
#include <string>

#include "services/ads/AdPositionID.h"
#include "services/ads/SDKManager.h"
#include "views/kit/SkillCardBuilder.h"
#include "views/kit/UISkill.h"
#include "engine/core/object/World.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "data/save/PlayerDataClass.h"
#include "data/save/S.h"
#include "views/screens/CollegeView.h"
#include "views/screens/GoldCounter.h"
#include "views/kit/RoundedImage.h"
#include "views/kit/ScreenKit.h"
#include "views/kit/ScreenTexts.h"
#include "views/screens/SkillScreenParts.h"
#include "views/screens/TransformSkillCell.h"
#include "base/Config.h"
#include "base/DLog.h"
#include "combat/SkillTypes.h"
#include "base/Util.h"
#include "data/tables/TableDataClassCode.h"
#include "ui/view/BaseViewControlCenter.h"
#include "ui/view/ClickBinding.h"
#include "ui/widget/UiFactory.h"

namespace riftguard {
namespace {

constexpr float kCellGap = 30.f;

}  // namespace

void SelectSkillView::OnStart() {
  if (engine::Button* button = adBtn.Get()) button->GetGameObject().SetActive(true);
  for (std::size_t i = 0; i < cellButtons.size(); ++i) {
    engine::Button* button = cellButtons[i].Get();
    if (!button) continue;
    const engine::Handle<SelectSkillView> self(this);
    const int idx = static_cast<int>(i);
    // The index is copied into each listener, and the handle makes a late tap harmless once the
    // view is gone. The token is kept with its button for OnDestroy.
    m_tokens.emplace_back(cellButtons[i], button->AddListener([self, idx] {
      if (SelectSkillView* view = self.Get()) view->OnSelectSkillClick(idx);
    }));
  }
  if (engine::Button* button = closeBtn.Get())
    m_tokens.emplace_back(closeBtn, BindClick(*button, *this, &SelectSkillView::OnCloseClick));
}

void SelectSkillView::OnEnable() {
  // The builder shows the view once to prime it; only a real opening shows the banner.
  if (viewState != ViewState::Presenting) return;
  SDKManager::PlayBannerAd(std::string(AdPositionID::SPACE_BANNER_LEVELUP));
  // Remembers that this opening started a banner, so OnDisable disposes of one only when this view
  // showed it. Disabling after the priming run leaves the ad service alone.
  m_bannerShown = true;
}

void SelectSkillView::OnDisable() {
  if (!m_bannerShown) return;
  SDKManager::DisposeBannerAd();
  m_bannerShown = false;
}

void SelectSkillView::OnDestroy() {
  // A button may have been destroyed before the view, so each handle is checked before its
  // listener is removed.
  for (auto& [handle, token] : m_tokens)
    if (engine::Button* button = handle.Get()) button->RemoveListener(token);
  m_tokens.clear();
}

void SelectSkillView::Init(bool isPassive) {
  // No card counts as tapped yet, so the first tap on any card is handled, even the one chosen in
  // an earlier opening.
  curIndex = -1;
  m_isPassive = isPassive;
  const SkillType wanted = isPassive ? SkillType::Passive : SkillType::BigMove;
  m_ids.clear();
  // The ids keep the table's row order, which becomes the order of the cards from left to right.
  for (const SkillData& row : TableDataClassCode::SkillDataTable())
    if (static_cast<SkillType>(row.Type) == wanted) m_ids.push_back(row.Id);
  if (engine::Text* title = titleText.Get()) title->text = screen::LocalText(isPassive ? text::kPassive : text::kBigMove);
  if (m_ids.size() > transformSkillCell.size())
    DLog::Error("the skill choice has " + std::to_string(transformSkillCell.size()) + " places for " +
                std::to_string(m_ids.size()) + " skills");
  // Taking the smaller count covers both cases: spare places are hidden, and skills beyond the
  // last place are left out after the error is logged.
  const std::size_t shown = std::min(m_ids.size(), transformSkillCell.size());
  for (std::size_t i = 0; i < transformSkillCell.size(); ++i) {
    TransformSkillCell* cell = transformSkillCell[i].Get();
    if (!cell) continue;
    // Places past the list stay out of sight rather than show another kind.
    cell->GetGameObject().SetActive(i < shown);
    if (i >= shown) continue;
    // The shown cards sit side by side around the middle.
    auto& rect = static_cast<engine::RectTransform&>(cell->GetTransform());
    // With cards 400 wide a step is 430: three shown cards land at -430, 0 and 430, two at -215
    // and 215, and a single one at 0.
    const float width = rect.SizeDelta().x + kCellGap;
    rect.SetAnchoredPosition({(static_cast<float>(i) - static_cast<float>(shown - 1) / 2.f) * width, 0.f});
    cell->Init(m_ids[i], isPassive);
  }
}

void SelectSkillView::OnSelectSkillClick(int idx) {
  if (idx == curIndex) return;
  // Set before the checks below, so `curIndex` is the last card tapped, even when that card was
  // refused. Tapping it again returns at once.
  curIndex = idx;
  if (idx < 0 || static_cast<std::size_t>(idx) >= transformSkillCell.size()) return;
  TransformSkillCell* chosen = transformSkillCell[static_cast<std::size_t>(idx)].Get();
  // A hidden cell may still hold a skill from an earlier Init, so it must not be equipped.
  if (!chosen || !chosen->GetGameObject().ActiveSelf()) return;
  // A refused card leaves the hero's record and the marks on the cards as they were.
  if (!chosen->IsCanReplaceSkill()) {
    DLog::Error("没有获得该技能，无法装备");
    return;
  }
  const auto heroId = PlayerDataClass::GetValueByKey<std::int32_t>(S::current_heroid);
  HerosData* record = PlayerDataClass::GetOneHerosData(heroId);
  if (!record) return;
  // The change is made on a copy and handed over through ChangeHerosData, instead of writing
  // through the pointer into the stored record. `m_isPassive` decides which of the two skill
  // fields is replaced.
  HerosData changed = *record;
  (m_isPassive ? changed.passive_skill : changed.bigmove_skill) = chosen->SkillID();
  PlayerDataClass::ChangeHerosData(changed);
  // Each cell is told its state, not just the chosen one, so the mark also leaves the card that
  // had it before.
  for (std::size_t i = 0; i < transformSkillCell.size(); ++i)
    if (TransformSkillCell* cell = transformSkillCell[i].Get()) cell->ShowActive(static_cast<int>(i) == idx);
}

void SelectSkillView::OnCloseClick() {
  screen::CloseView(*this, screen::FindControlCenter(*this));
}

namespace {

using engine::RectTransform;
using engine::TextAlignment;
using skillscreen::FitLabel;

// Three cards of 400 with two gaps of 30 take 1260, which fits the 1280 wide box the builder gives
// them. A wider card or a fourth one needs a wider box.
constexpr glm::vec2 kChoiceSize{400.f, 600.f};
constexpr int kChoiceCells = 3;

// Naming the type explicitly stores a derived widget under its base, as with a RoundedImage kept
// in an Image handle.
template <class T>
engine::Handle<T> HandleOf(T& object) {
  return engine::Handle<T>(&object);
}

// A tall card: icon, name, rank and level, whether the hero carries it, the
// description, the pieces and the two buttons.
TransformSkillCell& ChoiceCell(engine::World& world, engine::Transform& parent, int index, CollegeView* college,
                               engine::Button*& choice) {
  // The whole card is a button, handed back through `choice` so the view can listen to it. Its
  // position here is only a start value, since Init places the shown cards.
  engine::Button& button = screen::Button(world, "Choice" + std::to_string(index + 1), parent, {0.5f, 1.f},
                                          {0.f, 0.f}, kChoiceSize, "", 30, screen::kPanelEdge);
  choice = &button;
  RectTransform& root = static_cast<RectTransform&>(button.GetTransform());
  // The body lies 6 inside the frame, so the frame's corners are rounder than the body's 30 and
  // the visible edge follows them.
  if (auto* frame = root.GetGameObject().GetComponent<RoundedImage>()) frame->cornerRadius = 34.f;
  auto& cell = root.GetGameObject().AddComponent<TransformSkillCell>();
  cell.collegeView = engine::Handle<CollegeView>(college);

  RectTransform& body = ui::Fill(world, "Body", root, 6.f);
  // UISkill sits on the body while the cell component sits on the root; they are joined through
  // `cell.uiSkill` further down.
  auto& card = body.GetGameObject().AddComponent<UISkill>();
  card.skillBg = HandleOf<engine::Image>(screen::Rounded(body, CardBackColor(0), 30.f));
  // Created before the icon so that it lies behind it. It is 210 across against the icon's 150 and
  // starts 30 further out, which leaves an even glow of 30; the radius of 105 makes it a circle.
  RectTransform& burst = ui::Box(world, "LevelUpBurst", body, {0.f, 1.f}, {-6.f, 6.f}, {210.f, 210.f});
  screen::Rounded(burst, {1.f, 0.85f, 0.35f, 0.8f}, 105.f);
  cell.upgradeAnimation = HandleOf(burst.GetGameObject());
  AddSkillIcon(world, card, ui::Box(world, "Icon", body, {0.f, 1.f}, {24.f, -24.f}, {150.f, 150.f}), 150.f);
  // The name starts at 188 and ends at 378, inside the body's width of 388, so a long name has to
  // shrink instead of running over the edge.
  card.skillNameText = HandleOf(FitLabel(world, "Name", body, {0.f, 1.f}, {188.f, -22.f}, {190.f, 56.f}, "", 36,
                                         screen::kInk, TextAlignment::MiddleLeft));
  // Wide enough for the longest rank ("Legendary", "レジェンド") at full size.
  RectTransform& rank = ui::Box(world, "Rank", body, {0.f, 1.f}, {188.f, -86.f}, {130.f, 40.f});
  card.skillRankBg = HandleOf<engine::Image>(screen::Rounded(rank, RankColor(0), 20.f));
  card.skillRankText = HandleOf(FitLabel(world, "Text", rank, {0.5f, 0.5f}, {0.f, 0.f}, {122.f, 38.f}, "", 24,
                                         screen::kInk, TextAlignment::MiddleCenter));
  // The caption is right-aligned and ends at 356, exactly where the left-aligned level number
  // starts, so the two read as one label.
  screen::LabelBox(world, "LevelCaption", body, {0.f, 1.f}, {320.f, -84.f}, {36.f, 44.f},
                   Util::FormatText(screen::LocalText(Config::LevelLangID), {""}), 22, screen::kMutedInk,
                   TextAlignment::MiddleRight);
  card.lvText = HandleOf(screen::LabelBox(world, "Level", body, {0.f, 1.f}, {356.f, -82.f}, {32.f, 44.f}, "", 28,
                                          screen::kGold, TextAlignment::MiddleLeft));

  // This badge and the in-use badge below share one place and size, so only one of them should be
  // visible at a time.
  RectTransform& noActive = ui::Box(world, "NoActivePanel", body, {0.f, 1.f}, {188.f, -136.f}, {160.f, 46.f});
  screen::Rounded(noActive, {1.f, 1.f, 1.f, 0.08f}, 23.f);
  FitLabel(world, "Text", noActive, {0.5f, 0.5f}, {0.f, 0.f}, {146.f, 44.f}, screen::LocalText(text::kEquip), 26,
           screen::kMutedInk, TextAlignment::MiddleCenter);
  cell.noActivePanel = HandleOf(noActive.GetGameObject());
  RectTransform& inUse = ui::Box(world, "ActivePanel", body, {0.f, 1.f}, {188.f, -136.f}, {160.f, 46.f});
  screen::Rounded(inUse, screen::kGold, 23.f);
  FitLabel(world, "Text", inUse, {0.5f, 0.5f}, {0.f, 0.f}, {146.f, 44.f}, screen::LocalText(text::kInUse), 26,
           {0.15f, 0.1f, 0.02f, 1.f}, TextAlignment::MiddleCenter);
  cell.activePanel = HandleOf(inUse.GetGameObject());

  engine::Text& description = screen::LabelBox(world, "Description", body, {0.5f, 1.f}, {0.f, -200.f},
                                               {350.f, 200.f}, "", 26, screen::kInk, TextAlignment::UpperLeft);
  // Long texts shrink from 26 to 16 within 350 x 200. The box ends 400 below the top, just above
  // the pieces bar at 418.
  description.bestFit = true;
  description.maxSize = 26;
  description.minSize = 16;
  description.lineSpacing = 1.1f;
  card.skillDesText = HandleOf(description);

  RectTransform& pieces = ui::Box(world, "Pieces", body, {0.5f, 1.f}, {0.f, -418.f}, {300.f, 36.f});
  screen::Rounded(pieces, {0.f, 0.f, 0.f, 0.5f}, 18.f);
  // The layers of the bar depend on creation order: dark track, full-bar highlight, fill with a
  // margin of 3, and the count on top.
  RectTransform& enough = ui::Fill(world, "Enough", pieces);
  screen::Rounded(enough, screen::kBuy, 18.f);
  card.pieceEnoughPanel = HandleOf(enough.GetGameObject());
  engine::Image& fill = ui::Panel(ui::Fill(world, "Fill", pieces, 3.f), skillscreen::kPiecesFill);
  // Horizontal filling lets the bar show a fraction of its width without its rectangle being
  // resized.
  fill.fillMethod = engine::ImageFillMethod::Horizontal;
  card.pieceImg = HandleOf(fill);
  card.pieceText = HandleOf(FitLabel(world, "Count", pieces, {0.5f, 0.5f}, {0.f, 0.f}, {280.f, 36.f}, "", 24,
                                     screen::kInk, TextAlignment::MiddleCenter));
  cell.uiSkill = HandleOf(card);

  // Not won yet: the icon dims and says so.
  RectTransform& noGet = ui::Box(world, "NoGetPanel", body, {0.f, 1.f}, {24.f, -24.f}, {150.f, 150.f});
  screen::Rounded(noGet, {0.03f, 0.04f, 0.07f, 0.8f}, 30.f);
  FitLabel(world, "Text", noGet, {0.5f, 0.5f}, {0.f, 0.f}, {140.f, 50.f}, screen::LocalText(text::kNotObtained), 28,
           screen::kMutedInk, TextAlignment::MiddleCenter);
  cell.noGetPanel = HandleOf(noGet.GetGameObject());

  // The two buttons take 190 and 160 plus margins of 16 each, which leaves 6 between them in the
  // 388 wide body. Widening either one makes them overlap.
  cell.upgradeBtn = HandleOf(skillscreen::PriceButton(world, "UpgradeBtn", body, {1.f, 0.f}, {-16.f, 16.f},
                                                      {190.f, 110.f}, text::kUpgrade, cell.upgradeRequiredGoldText));
  cell.goCollegeBtn = HandleOf(screen::Button(world, "GoCollegeBtn", body, {0.f, 0.f}, {16.f, 16.f},
                                              {160.f, 110.f}, screen::LocalText(text::kGoCollege), 28,
                                              screen::kVideo));
  // The label is looked up on the finished button and may be null, so its fitting is set only when
  // it exists.
  if (engine::Text* label = screen::ButtonLabel(*cell.goCollegeBtn.Get())) {
    label->bestFit = true;
    label->maxSize = 28;
    label->minSize = 18;
  }
  return cell;
}

}  // namespace

SelectSkillView& BuildSelectSkillView(engine::World& world, engine::Transform& parent, CollegeView* college) {
  RectTransform& root = ui::Fill(world, std::string(SelectSkillView::kObjectName), parent);
  engine::GameObject& object = root.GetGameObject();
  // Keeps the components asleep while their handles are still being filled in.
  object.SetActive(false);
  RectTransform& sheet = screen::ModalSheet(world, root, {1400.f, 860.f});
  screen::KeepClearOfBanner(sheet, LocalAdScreen::kBannerHeight);  // the choice shows a banner
  auto& view = object.AddComponent<SelectSkillView>();

  view.titleText = HandleOf(screen::LabelBox(world, "Title", sheet, {0.f, 1.f}, {60.f, -30.f}, {500.f, 90.f},
                                             screen::LocalText(text::kBigMove), 60, screen::kGold,
                                             TextAlignment::MiddleLeft));
  BuildGoldCounter(world, sheet, {0.5f, 1.f}, {0.f, 60.f}, "SelectSkillGold");
  // Anchored to the top right corner and moved 30 out both ways, so the button juts over the edge
  // of the sheet.
  view.closeBtn = HandleOf(screen::Button(world, "SelectSkillCloseBtn", sheet, {1.f, 1.f}, {30.f, 30.f},
                                          {110.f, 110.f}, "×", 56, screen::kDanger));
  RectTransform& cells = ui::Box(world, "Cells", sheet, {0.5f, 1.f}, {0.f, -140.f}, {1280.f, 640.f});
  // Both lists grow together in each pass. OnSelectSkillClick uses a button's index to find its
  // cell, so adding to only one list would make taps choose the wrong card.
  for (int i = 0; i < kChoiceCells; ++i) {
    engine::Button* choice = nullptr;
    TransformSkillCell& cell = ChoiceCell(world, cells, i, college, choice);
    view.transformSkillCell.emplace_back(&cell);
    view.cellButtons.emplace_back(choice);
  }
  // Waking the object can run OnEnable, but the view is not being presented yet, so no banner
  // starts. PrimeHidden follows once the components are awake.
  object.SetActive(true);
  screen::PrimeHidden(view);
  return view;
}

}  // namespace riftguard
