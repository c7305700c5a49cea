/*
 * Shows one big move or passive with its price and lets the player upgrade it or leave for the
 * college. Init does all the drawing from saved data: it compares the skill with the one the
 * current hero carries, then sets the panels, buttons and price label. A successful purchase plays
 * the burst and calls Init again with the same id and kind, while a refused one changes nothing in
 * the cell and only reports why. Update moves the burst along in real time.
 */
#include "views/screens/TransformSkillCell.h"

#include <string>

#include "services/audio/AudioController.h"
#include "services/audio/SoundType.h"
#include "views/kit/UISkill.h"
#include "engine/core/object/World.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/Text.h"
#include "data/save/PlayerDataClass.h"
#include "data/save/S.h"
#include "views/screens/CollegeView.h"
#include "views/kit/ScreenKit.h"
#include "views/kit/ScreenTexts.h"
#include "views/screens/UpgradeSkillView.h"
#include "ui/view/BaseView.h"
#include "ui/view/ClickBinding.h"

namespace riftguard {

void TransformSkillCell::OnStart() {
  if (engine::Button* button = upgradeBtn.Get())
    m_upgradeToken = BindClick(*button, *this, &TransformSkillCell::OnUpgradeClick);
  if (engine::Button* button = goCollegeBtn.Get())
    m_collegeToken = BindClick(*button, *this, &TransformSkillCell::OnGoCollegeClick);
  // Follows the burst instead of just hiding it, so one that began before this call stays visible.
  if (engine::GameObject* animation = upgradeAnimation.Get()) animation->SetActive(m_burst.Playing());
}

void TransformSkillCell::OnDestroy() {
  if (engine::Button* button = upgradeBtn.Get()) button->RemoveListener(m_upgradeToken);
  if (engine::Button* button = goCollegeBtn.Get()) button->RemoveListener(m_collegeToken);
}

void TransformSkillCell::Init(std::int32_t skillID, bool passive) {
  m_skillID = skillID;
  isPassive = passive;
  const auto heroId = PlayerDataClass::GetValueByKey<std::int32_t>(S::current_heroid);
  const HerosData* record = PlayerDataClass::GetOneHerosData(heroId);
  // A missing hero record is replaced by an empty one, so the lines below can read the carried
  // skill without a null check.
  heroData = record ? *record : HerosData{};
  const std::int32_t carried = isPassive ? heroData.passive_skill : heroData.bigmove_skill;
  // The test against 0 keeps a cell with skill id 0 from being marked as carried when the hero
  // carries nothing in that place.
  ShowActive(carried != 0 && carried == skillID);
  if (UISkill* card = uiSkill.Get()) card->InitBySkillData(skillID, 0);
  const SkillUpgradePrice price = SkillUpgradePriceOf(skillID);
  if (engine::GameObject* panel = noGetPanel.Get()) panel->SetActive(!price.owned);
  curSkillLv = price.level;
  if (engine::Button* button = goCollegeBtn.Get())
    button->GetGameObject().SetActive(!price.owned || (price.hasNextLevel && price.pieces < price.needPieces));
  // Zero stands for "nothing to buy": it switches the button off and turns the label into the
  // maximum level text. A next level costing 500 gives 500 and the label "500".
  upgradeNeedGold = price.hasNextLevel ? price.needGold : 0;
  if (engine::Button* button = upgradeBtn.Get()) {
    button->interactable = upgradeNeedGold > 0 && price.owned;
    // An unowned skill is won in the college, not upgraded.
    button->GetGameObject().SetActive(price.owned);
    if (price.owned) ShowUpgradeReadiness(*button, UpgradeRefusal(skillID));
  }
  if (engine::Text* label = upgradeRequiredGoldText.Get())
    label->text = upgradeNeedGold > 0 ? std::to_string(upgradeNeedGold) : screen::LocalText(text::kMaxLevel);
}

bool TransformSkillCell::IsCanReplaceSkill() const { return PlayerDataClass::IfContainsSkillData(m_skillID); }

void TransformSkillCell::ShowActive(bool active) {
  if (engine::GameObject* panel = activePanel.Get()) panel->SetActive(active);
  if (engine::GameObject* panel = noActivePanel.Get()) panel->SetActive(!active);
  // The carried skill's frame turns gold.
  if (auto* frame = GetGameObject().GetComponent<engine::Image>()) frame->color = active ? screen::kGold : screen::kPanelEdge;
}

SkillUpgradeOutcome TransformSkillCell::UpgradeSkillClick() {
  const SkillUpgradeOutcome outcome = UpgradeSkill(m_skillID, /*guideClick=*/false);
  if (outcome != SkillUpgradeOutcome::Upgraded) {
    ShowUpgradeRefusal(outcome);
    return outcome;
  }
  AudioController::PlaySoundFX(SoundType::LeveUp);
  m_burst.Play(upgradeAnimation.Get());
  // The purchase has changed the level and the price, so the cell is filled again from the saved
  // data.
  Init(m_skillID, isPassive);
  return outcome;
}

void TransformSkillCell::OnGoCollegeClick() {
  BaseView* view = GetGameObject().GetComponentInParent<BaseView>();
  // The college is opened through the view that holds this cell; outside any view the click does
  // nothing.
  if (view) OpenCollegeFrom(*view, collegeView.Get());
}

void TransformSkillCell::Update() { m_burst.Advance(upgradeAnimation.Get(), GetWorld().GetTime().UnscaledDeltaTime()); }

}  // namespace riftguard
