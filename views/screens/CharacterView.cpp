/*
 * Builds the hero screen and handles its taps. BuildCharacterView() lays out a sheet with the
 * portrait, the figures and the skill slots, and hands the labels and icons to a HeroPanel, which
 * shows the hero's data, while the CharacterView keeps the buttons and the normal attack's card.
 * OnStart() finds the view control center and binds the clicks, so the handles have to be set
 * before it runs. Clicks then close the view, toggle the card or open another view through the
 * center, and Update() closes the card on a tap elsewhere.
 */
#include "views/screens/CharacterView.h"

#include "data/tables/IconMap.h"
#include "views/kit/IconTile.h"
#include <string>

#include "views/kit/SkillCardBuilder.h"
#include "views/kit/UISkill.h"
#include "engine/core/input/Input.h"
#include "engine/core/object/World.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/EventSystem.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "services/localization/LanguageRefresher.h"
#include "views/screens/GoldCounter.h"
#include "views/screens/HeroPanel.h"
#include "views/kit/RoundedImage.h"
#include "views/kit/ScreenKit.h"
#include "views/screens/SelectSkillView.h"
#include "views/screens/SkillCollectionView.h"
#include "views/kit/ScreenTexts.h"
#include "views/screens/TipsView.h"
#include "base/DLog.h"
#include "ui/view/BaseViewControlCenter.h"
#include "ui/view/ClickBinding.h"
#include "ui/widget/UiFactory.h"
#include "views/guide/GuideSign.h"

namespace riftguard {

void CharacterView::OnStart() {
  m_center = engine::Handle<BaseViewControlCenter>(screen::FindControlCenter(*this));
  if (engine::Button* button = adBtn.Get()) button->GetGameObject().SetActive(true);
  // Skips a button that was not set, and keeps each token beside its own button's handle so that
  // OnDestroy() can take exactly that listener off again.
  auto bind = [this](engine::Handle<engine::Button>& handle, void (CharacterView::*onClick)()) {
    if (engine::Button* button = handle.Get()) m_tokens.emplace_back(handle, BindClick(*button, *this, onClick));
  };
  bind(closeBtnObj, &CharacterView::OnCloseClick);
  bind(normalSkillBtn, &CharacterView::OnNormalSkillClick);
  bind(bigMoveSkillBtn, &CharacterView::OnBigMoveClick);
  bind(passiveSkillBtn, &CharacterView::OnPassiveClick);
  bind(skillCollectionBtn, &CharacterView::OnSkillCollectionClick);
}

// The buttons may be destroyed before this view, so each handle is looked up again and a dead one
// is passed over.
void CharacterView::OnDestroy() {
  for (auto& [handle, token] : m_tokens)
    if (engine::Button* button = handle.Get()) button->RemoveListener(token);
  m_tokens.clear();
}

void CharacterView::Update() {
  engine::GameObject* detail = normalSkillDetailObj.Get();
  if (!detail || !detail->ActiveSelf()) return;
  const engine::Input* input = GetWorld().Service<engine::Input>();
  const engine::EventSystem* events = GetWorld().Service<engine::EventSystem>();
  // Only the frame in which the first touch begins counts; a finger held down or dragged does not
  // close the card.
  if (!input || input->TouchCount() == 0 || input->GetTouch(0).phase != engine::TouchPhase::Began) return;
  // A tap anywhere but on the card closes it.
  const engine::GameObject* selected = events ? events->CurrentSelected() : nullptr;
  // The slot's own button is spared because its click toggles the card: closing it here as well
  // would make that same tap open it again. With no event system nothing counts as selected, so a
  // tap anywhere closes the card.
  if (selected != detail && (!normalSkillBtn.Get() || selected != &normalSkillBtn.Get()->GetGameObject()))
    detail->SetActive(false);
}

void CharacterView::OnCloseClick() {
  screen::CloseView(*this, m_center.Get());
}

void CharacterView::OnNormalSkillClick() {
  if (engine::GameObject* detail = normalSkillDetailObj.Get()) detail->SetActive(!detail->ActiveSelf());
}

// Shared by the big move and passive slots, with isPassive telling the choice view which kind to
// list. BuildCharacterView() does not set selectSkillView, so a click does nothing until one has
// been linked.
void CharacterView::OpenSkillChoice(bool isPassive) {
  SelectSkillView* view = selectSkillView.Get();
  BaseViewControlCenter* center = m_center.Get();
  if (!view || !center) return;
  center->ShowTargetView(*view, false);
  view->Init(isPassive);
}

void CharacterView::OnSkillCollectionClick() {
  SkillCollectionView* view = skillCollectionView.Get();
  if (BaseViewControlCenter* center = m_center.Get(); view && center) center->ShowTargetView(*view, false);
}

namespace {

constexpr float kSlot = 150.f;

// Makes one skill slot: a square button with an icon tile inside and a caption at its lower edge.
// The returned handles let HeroPanel swap the icon later; the button itself goes out through
// `button`, which may be null when the caller has no use for it.
HeroPanel::SkillIcon SkillSlot(engine::World& world, engine::Transform& parent, const std::string& name,
                               glm::vec2 offset, const std::string& caption, engine::Button** button) {
  engine::Button& slotButton =
      screen::Button(world, name, parent, {0.5f, 0.5f}, offset, {kSlot, kSlot}, "", 30, screen::kPanelEdge);
  if (button) *button = &slotButton;
  engine::RectTransform& tileRect = ui::Fill(world, "Tile", slotButton.GetTransform(), 8.f);
  HeroPanel::SkillIcon slot;
  // The tile is inset by 8 on each side, so the icon size is 150 - 16 = 134 and has to follow both
  // numbers.
  IconTile& tile = BuildIconTile(world, tileRect, kSlot - 16.f);
  slot.tile = engine::Handle<engine::Image>(tile.frame.Get());
  slot.glyph = tile.letter;
  slot.picture = engine::Handle<IconTile>(&tile);
  screen::LabelBox(world, "Caption", slotButton.GetTransform(), {0.5f, 0.f}, {0.f, -62.f}, {260.f, 54.f}, caption, 34,
                   screen::kMutedInk);
  return slot;
}

// Used for the caption's box and for where the value starts, so the two move together: the caption
// runs from 24 to 268 and the value begins at 24 + 244 + 16 = 284.
constexpr float kCaptionWidth = 244.f;

// `y` is measured from the top of the parent, so rows further down take more negative values. The
// value and gain labels start blank and are returned for HeroPanel to fill.
HeroPanel::Figure FigureRow(engine::World& world, engine::Transform& parent, const std::string& name, float y,
                            std::int32_t captionId) {
  engine::RectTransform& row = ui::Box(world, name, parent, {0.5f, 1.f}, {0.f, y}, {580.f, 76.f});
  screen::Rounded(row, {1.f, 1.f, 1.f, 0.05f}, 16.f);
  // The caption ends before the value begins, however long its words.
  engine::Text& caption = screen::LabelBox(world, "Caption", row, {0.f, 0.5f}, {24.f, 0.f}, {kCaptionWidth, 60.f},
                                           screen::LocalText(captionId), 34, screen::kMutedInk,
                                           engine::TextAlignment::MiddleLeft);
  // Shrinks a long translation from 34 down to 20 at the least, so it stays inside the fixed
  // caption width.
  caption.bestFit = true;
  caption.minSize = 20;
  caption.maxSize = 34;
  HeroPanel::Figure figure;
  figure.value = engine::Handle<engine::Text>(&screen::LabelBox(
      world, "Value", row, {0.f, 0.5f}, {24.f + kCaptionWidth + 16.f, 0.f}, {166.f, 60.f}, "", 40, screen::kInk,
      engine::TextAlignment::MiddleLeft));
  figure.gain = engine::Handle<engine::Text>(&screen::LabelBox(
      world, "Gain", row, {1.f, 0.5f}, {-20.f, 0.f}, {130.f, 60.f}, "", 36, screen::kXp,
      engine::TextAlignment::MiddleRight));
  return figure;
}

}  // namespace

CharacterView& BuildCharacterView(engine::World& world, engine::Transform& parent) {
  engine::RectTransform& root = ui::Fill(world, std::string(CharacterView::kObjectName), parent);
  engine::GameObject& object = root.GetGameObject();
  // Switched off until the end, so that the view becomes active only once the button handles
  // OnStart() reads are in place.
  object.SetActive(false);
  engine::RectTransform& sheet = screen::ModalSheet(world, root, {1400.f, 860.f});

  auto& view = object.AddComponent<CharacterView>();
  auto& panel = sheet.GetGameObject().AddComponent<HeroPanel>();
  view.heroPanel = engine::Handle<HeroPanel>(&panel);
  // The portrait's and skills' signs are first characters of names: redone in a new language.
  sheet.GetGameObject().AddComponent<LanguageRefresher>().refresh = [p = engine::Handle<HeroPanel>(&panel)] {
    // The refresher holds the panel through a handle, so a language change after the panel is gone
    // does nothing.
    if (HeroPanel* shown = p.Get()) shown->InitView();
  };

  // Left column: portrait, name, level and the purchase.
  engine::RectTransform& left = ui::Box(world, "HeroColumn", sheet, {0.f, 0.5f}, {40.f, 0.f}, {420.f, 780.f});
  engine::RectTransform& portrait = ui::Box(world, "Portrait", left, {0.5f, 1.f}, {0.f, -20.f}, {300.f, 300.f});
  // Radii of half the size make circles: 300 wide with 150 for the gold ring, then a face inset by
  // 10, which is 280 wide with 140. The picture, inset by another 40, gets the remaining 200.
  screen::Rounded(portrait, screen::kGold, 150.f);
  engine::RectTransform& face = ui::Fill(world, "Face", portrait, 10.f);
  panel.icon.tile = engine::Handle<engine::Image>(&screen::Rounded(face, {0.2f, 0.3f, 0.5f, 1.f}, 140.f));
  IconLook portraitLook = HeroPortraitLook("");
  portraitLook.rank = IconLook::kNone;  // the gold ring is its frame
  panel.icon.glyph = BuildIconTile(world, ui::Fill(world, "Picture", face, 40.f), 200.f, portraitLook,
                                   IconFrame::None).letter;
  engine::RectTransform& burst = ui::Box(world, "LevelUpBurst", left, {0.5f, 1.f}, {0.f, -20.f}, {360.f, 360.f});
  screen::Rounded(burst, {1.f, 0.85f, 0.35f, 0.8f}, 180.f);
  panel.upgradeAnimation = engine::Handle<engine::GameObject>(&burst.GetGameObject());
  panel.nameText = engine::Handle<engine::Text>(&screen::LabelBox(
      world, "Name", left, {0.5f, 1.f}, {0.f, -340.f}, {400.f, 80.f}, "", 54, screen::kInk));
  engine::RectTransform& levelRow = ui::Box(world, "LevelRow", left, {0.5f, 1.f}, {0.f, -430.f}, {400.f, 80.f});
  screen::LabelBox(world, "Caption", levelRow, {0.f, 0.5f}, {40.f, 0.f}, {150.f, 76.f}, "Lv.", 44, screen::kMutedInk,
                   engine::TextAlignment::MiddleRight);
  panel.lvText = engine::Handle<engine::Text>(&screen::LabelBox(
      world, "Level", levelRow, {0.f, 0.5f}, {200.f, 0.f}, {160.f, 76.f}, "", 52, screen::kGold,
      engine::TextAlignment::MiddleLeft));
  engine::Button& upgrade = screen::Button(world, "HeroUpgradeBtn", left, {0.5f, 0.f}, {0.f, 40.f}, {360.f, 150.f}, "",
                                           40, screen::kBuy);
  if (engine::Text* label = screen::ButtonLabel(upgrade)) {
    label->text = screen::LocalText(text::kUpgrade);
    auto& labelRect = static_cast<engine::RectTransform&>(label->GetTransform());
    // Keeps the label in the upper half of the button to make room for the price. Half of the 150
    // height is 75, and the cost row below takes 12 + 60 = 72 from the bottom, so the two do not
    // meet.
    labelRect.SetAnchors({0.f, 0.5f}, {1.f, 1.f});
    labelRect.SetSizeDelta({-16.f, -8.f});
  }
  engine::RectTransform& cost = ui::Box(world, "Cost", upgrade.GetTransform(), {0.5f, 0.f}, {0.f, 12.f}, {320.f, 60.f});
  BuildIconTile(world, ui::Box(world, "Coin", cost, {0.f, 0.5f}, {30.f, 0.f}, {44.f, 44.f}), 44.f,
                {std::string(screen_icons::kGold)}, IconFrame::None);
  panel.upgradeRequiredGoldText = engine::Handle<engine::Text>(&screen::LabelBox(
      world, "Amount", cost, {0.f, 0.5f}, {84.f, 0.f}, {230.f, 58.f}, "", 40, screen::kGold,
      engine::TextAlignment::MiddleLeft));
  // The price grows with its digits while its box stays 230 wide, so the text may shrink from 40
  // to 22.
  panel.upgradeRequiredGoldText.Get()->bestFit = true;
  panel.upgradeRequiredGoldText.Get()->minSize = 22;
  panel.upgradeRequiredGoldText.Get()->maxSize = 40;
  panel.upgradeBtn = engine::Handle<engine::Button>(&upgrade);
  upgrade.GetGameObject().AddComponent<GuideSign>();

  // Middle column: the six figures with what the next level adds.
  engine::RectTransform& figures = ui::Box(world, "Figures", sheet, {0.5f, 0.5f}, {40.f, 10.f}, {580.f, 600.f});
  panel.hp = FigureRow(world, figures, "Health", 0.f, text::kHealth);
  panel.mp = FigureRow(world, figures, "Energy", -96.f, text::kEnergy);
  panel.hpRecovery = FigureRow(world, figures, "HealthRegen", -192.f, text::kHealthRegen);
  panel.mpRecovery = FigureRow(world, figures, "EnergyRegen", -288.f, text::kEnergyRegen);
  panel.basicDamage = FigureRow(world, figures, "Attack", -384.f, text::kAttack);
  panel.rebirth = FigureRow(world, figures, "ReviveTime", -480.f, text::kReviveTime);

  // Right column: the three fixed skills.
  engine::RectTransform& skills = ui::Box(world, "Skills", sheet, {1.f, 0.5f}, {-40.f, 0.f}, {280.f, 780.f});
  // SkillSlot() fills these in. They are dereferenced further down for the dots and the lock, so
  // each of the three calls must pass its pointer.
  engine::Button* normalButton = nullptr;
  engine::Button* bigButton = nullptr;
  engine::Button* passiveButton = nullptr;
  panel.normalSkillIcon = SkillSlot(world, skills, "NormalSkillBtn", {0.f, 250.f}, screen::LocalText(text::kAttack),
                                    &normalButton);
  panel.bigMoveSkillIcon =
      SkillSlot(world, skills, "BigMoveSkillBtn", {0.f, 20.f}, screen::LocalText(text::kBigMove), &bigButton);
  panel.passiveSkillIcon = SkillSlot(world, skills, "PassiveSkillBtn", {0.f, -210.f},
                                     screen::LocalText(text::kPassive), &passiveButton);
  view.normalSkillBtn = engine::Handle<engine::Button>(normalButton);
  view.bigMoveSkillBtn = engine::Handle<engine::Button>(bigButton);
  view.passiveSkillBtn = engine::Handle<engine::Button>(passiveButton);
  // The passive button is held twice: the view binds its click, while the panel gets it along with
  // the lock and empty layers that lie on it.
  panel.passiveSkillBtn = engine::Handle<engine::Button>(passiveButton);
  // Makes a small red dot on the slot's top right corner, pushed 10 outwards. It starts hidden,
  // and HeroPanel gets the handle to show it.
  auto pieceDot = [&](engine::Button& slot) -> engine::GameObject& {
    engine::RectTransform& dot = ui::Box(world, "PieceEnough", slot.GetTransform(), {1.f, 1.f}, {10.f, 10.f}, {36.f, 36.f});
    screen::Rounded(dot, screen::kDanger, 18.f);
    dot.GetGameObject().SetActive(false);
    return dot.GetGameObject();
  };
  panel.bigMoveSkillPieceEnoughPanel = engine::Handle<engine::GameObject>(&pieceDot(*bigButton));
  panel.passiveSkillPieceEnoughPanel = engine::Handle<engine::GameObject>(&pieceDot(*passiveButton));
  // The same inset of 8 as the icon tile, so the layer covers the picture but leaves the slot's
  // edge visible. It is created after the tile because later siblings are drawn on top.
  engine::RectTransform& lock = ui::Fill(world, "Lock", passiveButton->GetTransform(), 8.f);
  screen::Rounded(lock, {0.03f, 0.04f, 0.07f, 0.85f}, 30.f);
  // A padlock: the shackle as a hollow pill behind the body.
  engine::RectTransform& shackle = ui::Box(world, "Shackle", lock, {0.5f, 0.5f}, {0.f, 40.f}, {50.f, 60.f});
  screen::Rounded(shackle, screen::kMutedInk, 25.f);
  // Painted in the lock layer's dark colour but fully opaque, as a translucent fill would let the
  // shackle show through. Insetting 50 by 9 on both sides leaves 32, and a radius of 16 rounds its
  // ends fully.
  screen::Rounded(ui::Fill(world, "Hollow", shackle, 9.f), {0.03f, 0.04f, 0.07f, 1.f}, 16.f);
  screen::Rounded(ui::Box(world, "Body", lock, {0.5f, 0.5f}, {0.f, 10.f}, {74.f, 54.f}), screen::kMutedInk, 10.f);
  panel.passiveSkillUnlockLvText = engine::Handle<engine::Text>(&screen::LabelBox(
      world, "UnlockLevel", lock, {0.5f, 0.f}, {0.f, 8.f}, {130.f, 44.f}, "", 30, screen::kGold));
  panel.passiveSkillLockPanel = engine::Handle<engine::GameObject>(&lock.GetGameObject());
  // A second layer on the same slot, for when no passive is chosen. It lies above the lock and
  // starts hidden, while the lock starts visible; HeroPanel holds both handles.
  engine::RectTransform& empty = ui::Fill(world, "Empty", passiveButton->GetTransform(), 8.f);
  screen::Rounded(empty, {0.03f, 0.04f, 0.07f, 0.6f}, 30.f);
  screen::LabelBox(world, "Plus", empty, {0.5f, 0.5f}, {0.f, 14.f}, {110.f, 100.f}, "+", 64, screen::kMutedInk);
  engine::Text& choose = screen::LabelBox(world, "Hint", empty, {0.5f, 0.f}, {0.f, 6.f}, {134.f, 40.f},
                                          screen::LocalText(text::kChoosePassive), 24, screen::kGold);
  choose.bestFit = true;
  choose.minSize = 14;
  choose.maxSize = 24;
  empty.GetGameObject().SetActive(false);
  panel.passiveSkillEmptyPanel = engine::Handle<engine::GameObject>(&empty.GetGameObject());

  // The normal attack's card, opened by its slot and closed by any other tap.
  engine::RectTransform& detailHolder = ui::Box(world, "NormalSkillDetail", sheet, {1.f, 0.5f}, {-340.f, 250.f},
                                                kDetailCardSize);
  UISkill& card = BuildSkillDetailCard(world, detailHolder);
  panel.normalSkillDetail = engine::Handle<UISkill>(&card);
  // The active flag is the card's whole open state: OnNormalSkillClick() flips it and Update()
  // returns early while it is off.
  detailHolder.GetGameObject().SetActive(false);
  view.normalSkillDetailObj = engine::Handle<engine::GameObject>(&detailHolder.GetGameObject());

  // Top bar: gold counter, the collection and the close button.
  view.skillCollectionBtn = engine::Handle<engine::Button>(
      &screen::Button(world, "HeroSkillBtn", sheet, {0.f, 1.f}, {40.f, 60.f}, {260.f, 96.f},
                      screen::LocalText(text::kSkills), 40, screen::kNeutral));
  BuildGoldCounter(world, sheet, {0.5f, 1.f}, {0.f, 60.f}, "HeroGold");
  view.closeBtnObj = engine::Handle<engine::Button>(
      &screen::Button(world, "HeroCloseBtn", sheet, {1.f, 1.f}, {30.f, 30.f}, {110.f, 110.f}, "×", 56,
                      screen::kDanger));
  for (engine::Button* target : {view.skillCollectionBtn.Get(), view.closeBtnObj.Get()})
    target->GetGameObject().AddComponent<GuideSign>();
  object.SetActive(true);
  screen::PrimeHidden(view);
  return view;
}

}  // namespace riftguard
