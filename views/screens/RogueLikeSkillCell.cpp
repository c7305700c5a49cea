/*
 * Shows one skill offer with its price and sells it at most once per showing. ShowUI loads the
 * offer and rearms the button; a tap then checks the battle's experience, lets `buyOffer` do the
 * payment, and reports the price through `action`.
 */
#include "views/screens/RogueLikeSkillCell.h"

#include "combat/GameController.h"
#include "views/kit/UISkill.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Text.h"
#include "views/kit/ScreenKit.h"
#include "views/screens/TipsView.h"
#include "data/tables/Table.h"
#include "data/tables/TableDataClassCode.h"
#include "ui/view/ClickBinding.h"

namespace riftguard {
namespace {

constexpr std::int32_t kNotEnoughXpText = 850;

}  // namespace

void RogueLikeSkillCell::OnCreate() {
  if (engine::Button* button = buyBtn.Get()) m_buyToken = BindClick(*button, *this, &RogueLikeSkillCell::BuyBtnClickEvent);
}

void RogueLikeSkillCell::OnDestroy() {
  if (engine::Button* button = buyBtn.Get()) button->RemoveListener(m_buyToken);
}

void RogueLikeSkillCell::ShowUI(std::int32_t skillId, std::int32_t skillLv, std::function<void(std::int32_t)> cb) {
  skillID = skillId;
  skillLevel = skillLv;
  if (UISkill* card = uiSkill.Get()) card->InitBySkillData(skillId, skillLv);
  // The price is looked up by skill and level together; without a matching row it is 0.
  const RoguelikeSkillLevel* row = TableDataClassCode::RoguelikeSkillLevelTable().Find(TableKey(skillId, skillLv));
  needXp = row ? row->NeedXp : 0;
  if (engine::Text* cost = costXpText.Get()) cost->text = std::to_string(needXp);
  action = std::move(cb);
  m_sold = false;
  if (engine::Button* button = buyBtn.Get()) button->interactable = true;
}

void RogueLikeSkillCell::BuyBtnClickEvent() {
  // A second tap while the bought card slides away must not pay again.
  if (m_sold || skillID == 0) return;
  GameController* battle = GameController::Instance();
  if (!battle || battle->XpValue < needXp) {
    TipsView::ShowTipsView(screen::LocalText(kNotEnoughXpText));
    return;
  }
  // The comparison above only decides on the tip; the payment happens in `buyOffer`. A refusal
  // leaves the cell unsold, so the player can tap again.
  if (!buyOffer || !buyOffer()) return;
  m_sold = true;
  if (engine::Button* button = buyBtn.Get()) button->interactable = false;
  // The cell is already marked sold here, so IsSold is true for code run by the callback.
  if (action) action(needXp);
}

}  // namespace riftguard
