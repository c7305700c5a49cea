/*
 * Fills one talent place from the player's saved skills, where a missing record means the talent
 * is locked. The card and the figures are refreshed only for an owned talent, so a locked place
 * keeps whatever they held before behind its hidden panel.
 */
#include "views/screens/TalentSkillCell.h"

#include <string>

#include "views/kit/UISkill.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/ui/Text.h"
#include "data/save/PlayerDataClass.h"
#include "views/kit/ScreenKit.h"
#include "views/kit/ScreenTexts.h"
#include "meta/SkillFigures.h"
#include "data/tables/TableDataClassCode.h"

namespace riftguard {

void TalentSkillCell::Init(std::int32_t skillID) {
  m_skillID = skillID;
  const SkillsData* owned = skillID != 0 ? PlayerDataClass::GetOneSkillsData(skillID) : nullptr;
  if (engine::GameObject* panel = activePanel.Get()) panel->SetActive(owned != nullptr);
  if (engine::GameObject* panel = noActivePanel.Get()) panel->SetActive(owned == nullptr);
  GetGameObject().SetActive(skillID != 0);
  if (!owned) return;
  if (UISkill* card = uiSkill.Get()) card->InitBySkillData(skillID, 0);
  if (engine::Text* label = figuresText.Get()) {
    // A talent has levels of its own; its rows are not the skill's.
    const SkillFigures figures = SkillFiguresOf(skillID, owned->skill_level);
    std::string text;
    if (!figures.damage.empty() && figures.damage != "0")
      text = screen::LocalText(text::kDamage) + " " + figures.damage;
    // The two-space gap is added only after a damage part: with damage "0" and a range, the line
    // starts directly with the range tip.
    if (!figures.range.empty())
      text += (text.empty() ? "" : "  ") + figures.rangeTip + " " + figures.range;
    label->text = text;
  }
}

}  // namespace riftguard
