/*
 * Fills a skill card from the skill table, the rank table and the player's save. InitBySkillData
 * finds the row, settles the level, keeps copies of the records, then writes each widget through
 * its handle; a handle that was never set is skipped, which lets different layouts share this
 * code. FillTalents and FillPieces read the records stored before them, so they must run after the
 * lookups.
 */
#include "views/kit/UISkill.h"

#include <algorithm>

#include "views/kit/SkillCardBuilder.h"
#include "views/kit/IconTile.h"
#include "data/tables/IconMap.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/Text.h"
#include "data/save/PlayerDataClass.h"
#include "views/kit/ScreenKit.h"
#include "base/Config.h"
#include "base/DLog.h"
#include "combat/SkillTypes.h"
#include "base/Util.h"
#include "data/tables/Table.h"
#include "data/tables/TableDataClassCode.h"

namespace riftguard {
namespace {

void SetText(const engine::Handle<engine::Text>& handle, const std::string& text) {
  if (engine::Text* label = handle.Get()) label->text = text;
}

void SetColor(const engine::Handle<engine::Image>& handle, engine::Color color) {
  if (engine::Image* image = handle.Get()) image->color = color;
}

// The first character of a UTF-8 text.
std::string FirstCharacter(const std::string& text) {
  if (text.empty()) return "";
  const auto lead = static_cast<unsigned char>(text[0]);
  const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  return text.substr(0, std::min(length, text.size()));
}

// Clamps a table value to a valid index: 5 in a list of 3 gives 2. `size` must be at least 1, or
// the clamp's bounds would cross.
std::size_t Index(std::int32_t value, std::size_t size) {
  return static_cast<std::size_t>(std::clamp<std::int32_t>(value, 0, static_cast<std::int32_t>(size) - 1));
}

}  // namespace

void UISkill::InitBySkillData(std::int32_t skillID, std::int32_t skillLv) {
  if (skillID == 0) return;
  const SkillData* row = TableDataClassCode::SkillDataTable().Find(skillID);
  if (!row) {
    DLog::Error(Util::FormatText("表中未找到技能数据：{0}", {std::to_string(skillID)}));
    return;
  }
  skillTableData = *row;
  const SkillsData* owned = PlayerDataClass::GetOneSkillsData(skillID);
  // Reset when the player has no record, so a reused card does not keep the previous skill's
  // pieces.
  skillData = owned ? std::optional<SkillsData>(*owned) : std::nullopt;
  // An explicit level wins over the owned one, so an offer can show a level the player has not
  // reached.
  m_level = skillLv != 0 ? skillLv : owned ? owned->skill_level : 1;
  const SkillRank* rank = TableDataClassCode::SkillRankTable().Find(TableKey(row->Rank, m_level));
  skillRankTableData = rank ? std::optional<SkillRank>(*rank) : std::nullopt;

  const std::string name = screen::LocalText(row->Name);
  if (IconTile* tile = iconTile.Get())
    tile->Show({showsUpgradeIcon ? UpgradeIconName(row->Icon) : row->Icon, row->Rank, row->Property,
                FirstCharacter(name)});
  else
    SetColor(icon, PropertyColor(row->Property));
  SetColor(upgradeIcon, PropertyColor(row->Property));
  SetColor(skillBg, CardBackColor(row->Rank));
  SetColor(rankBg, RankColor(row->Rank));
  SetColor(rankTopBg, RankTopColor(row->Rank));
  SetText(skillNameText, name);
  // With a tile, Show has already set the letter; this is for layouts with a plain image and a
  // separate glyph label.
  if (!iconTile.Get()) SetText(iconGlyphText, FirstCharacter(name));
  SetText(skillDesText, Util::GetSkillDescription(skillID, m_level));
  SetColor(skillRankBg, RankColor(row->Rank));
  SetText(skillRankText, screen::LocalText(Config::RankLangID[Index(row->Rank, Config::RankLangID.size())]));
  SetText(skillPropertyText,
          screen::LocalText(Config::PropertyLangID[Index(row->Property, Config::PropertyLangID.size())]));
  SetText(costMpText, std::to_string(row->CostEnergy));
  SetColor(propertyIcon, PropertyColor(row->Property));
  if (IconTile* mark = propertyMark.Get()) mark->Show({PropertyIconName(row->Property)});
  if (!talentImages.empty()) FillTalents(skillID);
  if (pieceText.Get()) FillPieces();
  SetText(lvText, std::to_string(m_level));
  for (std::size_t i = 0; i < startObjs.size(); ++i)
    if (engine::GameObject* star = startObjs[i].Get()) star->SetActive(static_cast<std::int32_t>(i) < m_level);
}

// Talents are the table rows that name this skill as PreID and have the talent type. Table order
// decides which image each one gets; an image is shown only if its talent exists and the player
// owns it, so surplus images are hidden.
void UISkill::FillTalents(std::int32_t skillID) {
  talentSkillTableData.clear();
  for (const SkillData& row : TableDataClassCode::SkillDataTable())
    if (row.PreID == skillID && static_cast<SkillType>(row.Type) == SkillType::SkillTalent)
      talentSkillTableData.push_back(row);
  for (std::size_t i = 0; i < talentImages.size(); ++i) {
    engine::Image* image = talentImages[i].Get();
    if (!image) continue;
    const bool shown =
        i < talentSkillTableData.size() && PlayerDataClass::IfContainsSkillData(talentSkillTableData[i].Id);
    image->GetGameObject().SetActive(shown);
  }
}

void UISkill::FillPieces() {
  const std::int32_t owned = skillData ? skillData->piece_count : 0;
  // No rank row for this level counts as nothing needed: the bar image is hidden, its fill is set
  // to 1 instead of dividing by zero, and the enough panel shows. With 3 of 10 pieces the bar
  // shows at 0.3.
  const std::int32_t needed = skillRankTableData ? skillRankTableData->UpgradeNeedDebris : 0;
  SetText(pieceText, std::to_string(owned) + "/" + std::to_string(needed));
  if (engine::Image* image = pieceImg.Get()) {
    image->GetGameObject().SetActive(owned < needed);
    image->SetFillAmount(needed > 0 ? static_cast<float>(owned) / static_cast<float>(needed) : 1.f);
  }
  if (engine::GameObject* panel = pieceEnoughPanel.Get()) panel->SetActive(owned >= needed);
}

}  // namespace riftguard
