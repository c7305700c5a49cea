/*
 * Runs one skill place: it shows a skill card, an add panel or a lock, and turns a tap into the
 * selection shared by the cells. Init decides what is visible, OnCardClick passes the skill to
 * SkillCellList's static selection and opens the upgrade view, and the subscription to that
 * selection updates the highlight. A copied cell starts with handles into the original's branch,
 * so OnCreate first moves them to the copy and binds the button after that.
 */
#include "views/screens/SkillCell.h"

#include <string>

#include "views/kit/UISkill.h"
#include "views/kit/IconTile.h"
#include "views/kit/RoundedImage.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/Text.h"
#include "views/screens/CopiedHandles.h"
#include "views/kit/ScreenKit.h"
#include "views/screens/SkillCellList.h"
#include "views/screens/UpgradeSkillView.h"
#include "base/Config.h"
#include "base/Util.h"
#include "ui/view/BaseViewControlCenter.h"
#include "ui/view/ClickBinding.h"

namespace riftguard {
namespace {

// An empty or expired handle is skipped, which is what allows a cell without these panels.
void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

// Copies the handles as they are, still pointing at the original's parts, and remembers the
// original for OnCreate. The click token and the subscription stay at their defaults, since they
// belong to the original's own listeners.
SkillCell::SkillCell(const SkillCell& other)
    : BaseCell(other),
      addPanel(other.addPanel),
      lockPanel(other.lockPanel),
      unlockLvText(other.unlockLvText),
      uiSkill(other.uiSkill),
      cardButton(other.cardButton),
      upgradeSkillView(other.upgradeSkillView),
      skillID(other.skillID),
      skillLv(other.skillLv),
      m_copiedFrom(&other.GetGameObject()) {}

void SkillCell::OnCreate() {
  // Set by the copy constructor alone, so a cell built from scratch skips the whole move.
  // upgradeSkillView is not moved either: copies open the same view as their original.
  if (const engine::GameObject* original = m_copiedFrom.Get()) {
    const engine::Transform& from = original->GetTransform();
    engine::Transform& to = GetTransform();
    MoveToCopy(addPanel, from, to);
    MoveToCopy(lockPanel, from, to);
    MoveToCopy(unlockLvText, from, to);
    MoveToCopy(cardButton, from, to);
    // The card's own widgets point into the original as well.
    MoveToCopy(uiSkill, from, to);
    // By now uiSkill points at the copy's card. Changing these handles before that move would
    // redirect the original's card instead.
    if (UISkill* card = uiSkill.Get()) {
      MoveToCopy(card->icon, from, to);
      MoveToCopy(card->upgradeIcon, from, to);
      MoveToCopy(card->skillBg, from, to);
      MoveToCopy(card->rankBg, from, to);
      MoveToCopy(card->rankTopBg, from, to);
      MoveToCopy(card->skillNameText, from, to);
      MoveToCopy(card->skillDesText, from, to);
      MoveToCopy(card->skillRankBg, from, to);
      MoveToCopy(card->skillRankText, from, to);
      MoveToCopy(card->skillPropertyText, from, to);
      MoveToCopy(card->costMpText, from, to);
      MoveToCopy(card->propertyIcon, from, to);
      MoveToCopy(card->talentImages, from, to);
      MoveToCopy(card->pieceImg, from, to);
      MoveToCopy(card->pieceText, from, to);
      MoveToCopy(card->pieceEnoughPanel, from, to);
      MoveToCopy(card->lvText, from, to);
      MoveToCopy(card->startObjs, from, to);
      MoveToCopy(card->iconGlyphText, from, to);
      // The same order holds here: first the tile's handle, then the parts inside the tile it
      // leads to.
      for (engine::Handle<IconTile>* handle : {&card->iconTile, &card->propertyMark}) {
        MoveToCopy(*handle, from, to);
        if (IconTile* tile = handle->Get()) {
          MoveToCopy(tile->frame, from, to);
          MoveToCopy(tile->ground, from, to);
          MoveToCopy(tile->picture, from, to);
          MoveToCopy(tile->letter, from, to);
        }
      }
    }
    m_copiedFrom.Reset();
  }
  BaseCell::OnCreate();
  // Must come after the move above, or the tap would be bound to the original's button.
  if (engine::Button* button = cardButton.Get()) m_cardToken = BindClick(*button, *this, &SkillCell::OnCardClick);
  // The listener holds a handle instead of this, so a selection change that comes after the cell
  // is gone does nothing.
  const engine::Handle<SkillCell> self(this);
  m_selectSubscription = SkillCellList::onCurrentSelectedSkillChanged.Add([self](std::int32_t id) {
    if (SkillCell* cell = self.Get()) cell->OnSelectedSkillChanged(id);
  });
}

void SkillCell::OnDestroy() {
  if (engine::Button* button = cardButton.Get()) button->RemoveListener(m_cardToken);
  m_selectSubscription.Reset();
}

void SkillCell::Init(std::int32_t sID, std::int32_t idx, std::int32_t heroLv) {
  skillID = sID;
  const bool empty = skillID == 0;
  Show(addPanel, empty && idx < Config::DefaultSkillCount);
  Show(lockPanel, empty && idx >= Config::DefaultSkillCount && heroLv < Config::SkillUnlockLevel);
  if (engine::Text* label = unlockLvText.Get())
    label->text = Util::FormatText(screen::LocalText(Config::LevelLangID), {std::to_string(Config::SkillUnlockLevel)});
  if (UISkill* card = uiSkill.Get()) {
    card->GetGameObject().SetActive(!empty);
    if (!empty) {
      card->InitBySkillData(skillID, 0);
      // Falls back to 1 without skill data. An empty place keeps the level of its last skill, so
      // check skillID before relying on SkillLevel.
      skillLv = card->skillData ? card->skillData->skill_level : 1;
    }
  }
  // Cells are reused for other skills, so the highlight is worked out again here and not just when
  // the selection changes.
  SetIsSelected(!empty && SkillCellList::CurrentSelectedSkill() == skillID);
}

// Undoes SkillCellList::BeginDrag: the card becomes a child of the cell again, sits at its origin
// and its button takes taps.
void SkillCell::ReturnCard() {
  UISkill* card = uiSkill.Get();
  if (!card) return;
  card->GetTransform().SetParent(&GetTransform(), false);
  card->GetTransform().SetLocalPosition({0.f, 0.f, 0.f});
  if (engine::Button* button = cardButton.Get()) button->interactable = true;
}

void SkillCell::OnCardClick() {
  if (skillID == 0) return;
  OnClicked();
  // Selected before the view is looked up, so the selection changes even where there is no upgrade
  // view or control centre.
  SkillCellList::SetCurrentSelectedSkill(skillID);
  UpgradeSkillView* view = upgradeSkillView.Get();
  BaseViewControlCenter* center = view ? screen::FindControlCenter(*view) : nullptr;
  if (!view || !center) return;
  center->ShowTargetView(*view, false);
  view->Init(skillID);
}

// Each subscribed cell hears of each change and compares for itself. The test for 0 keeps empty
// places unselected when the selection is 0 too.
void SkillCell::OnSelectedSkillChanged(std::int32_t id) { SetIsSelected(skillID != 0 && id == skillID); }

}  // namespace riftguard
