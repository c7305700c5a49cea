#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "views/kit/DragEvent.h"
#include "engine/core/object/GameObject.h"
#include "data/save/PlayerData.h"
#include "data/tables/SkillData.h"
#include "data/tables/SkillRank.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace riftguard {

class IconTile;

// The skill card every skill screen fills from the tables: the battle's
// detail card, the roguelike offers, the hero panel, the collection and the
// draw results. Every widget is optional; a layout leaves out what it does
// not show. Cards take presses and drags like skill buttons (the skill
// panels drag them to equip). The skill's picture is an icon tile framed
// by its rank and tinted by its property; the other images are coloured
// by the same.
class UISkill : public DragEvent {
 public:
  engine::Handle<engine::Image> icon;
  engine::Handle<engine::Image> upgradeIcon;
  engine::Handle<engine::Image> skillBg;
  engine::Handle<engine::Image> rankBg;
  engine::Handle<engine::Image> rankTopBg;
  engine::Handle<engine::Text> skillNameText;
  engine::Handle<engine::Text> skillDesText;
  engine::Handle<engine::Image> skillRankBg;
  engine::Handle<engine::Text> skillRankText;
  engine::Handle<engine::Text> skillPropertyText;
  engine::Handle<engine::Text> costMpText;
  engine::Handle<engine::Image> propertyIcon;
  engine::Handle<IconTile> propertyMark;  // the property's icon, on its badge
  std::vector<engine::Handle<engine::Image>> talentImages;
  engine::Handle<engine::Image> pieceImg;
  engine::Handle<engine::Text> pieceText;
  engine::Handle<engine::GameObject> pieceEnoughPanel;
  engine::Handle<engine::Text> lvText;
  std::vector<engine::Handle<engine::GameObject>> startObjs;
  // The skill's icon (its Icon cell's picture; on the upgrade view the
  // upgrade_ form of it); its letter is the first of the skill's name.
  engine::Handle<IconTile> iconTile;
  bool showsUpgradeIcon = false;
  // The tile's letter, shown when the picture is missing.
  engine::Handle<engine::Text> iconGlyphText;

  std::optional<SkillData> skillTableData;
  std::optional<SkillRank> skillRankTableData;
  std::optional<SkillsData> skillData;  // the player's record of the skill
  std::vector<SkillData> talentSkillTableData;

  // Fills the card. Level 0 means the level the player owns (1 when the
  // skill is not owned). Id 0 leaves the card alone; an id the skill table
  // lacks is logged and leaves it as it was.
  void InitBySkillData(std::int32_t skillID, std::int32_t skillLv);
  // The level the card shows; 0 before it was filled.
  std::int32_t Level() const { return m_level; }

 private:
  void FillTalents(std::int32_t skillID);
  void FillPieces();

  std::int32_t m_level = 0;
};

}  // namespace riftguard
