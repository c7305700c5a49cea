#pragma once
#include <cstdint>
#include <optional>

#include "engine/core/ui/UiEvent.h"
#include "data/save/BasePlayerDataListener.h"
#include "base/Multicast.h"
#include "data/tables/HeroData.h"
#include "views/guide/GuideController.h"
#include "views/screens/UpgradeBurst.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace riftguard {

class IconTile;
class UISkill;

// The hero part of the hero screen: the six figures of the hero's level
// with what the next level adds, the price of that level and its purchase,
// and the three fixed skills (normal attack, big move, passive).
class HeroPanel : public BasePlayerDataListener {
 public:
  // Raised after every level bought, with the new level.
  static inline Multicast<std::int32_t> OnHeroLevelChanged;

  // A skill slot: the skill's icon tile (tile is its frame, glyph its
  // letter).
  struct SkillIcon {
    engine::Handle<engine::Image> tile;
    engine::Handle<engine::Text> glyph;
    engine::Handle<IconTile> picture;
  };
  struct Figure {
    engine::Handle<engine::Text> value;
    engine::Handle<engine::Text> gain;
  };

  engine::Handle<engine::Text> nameText;
  SkillIcon icon;
  engine::Handle<engine::Text> lvText;
  engine::Handle<engine::Button> upgradeBtn;
  engine::Handle<engine::Text> upgradeRequiredGoldText;
  engine::Handle<engine::GameObject> upgradeAnimation;
  Figure hp, mp, hpRecovery, mpRecovery, basicDamage, rebirth;
  SkillIcon normalSkillIcon;
  engine::Handle<UISkill> normalSkillDetail;
  SkillIcon bigMoveSkillIcon;
  engine::Handle<engine::GameObject> bigMoveSkillPieceEnoughPanel;
  engine::Handle<engine::Button> passiveSkillBtn;
  SkillIcon passiveSkillIcon;
  engine::Handle<engine::GameObject> passiveSkillPieceEnoughPanel;
  engine::Handle<engine::GameObject> passiveSkillLockPanel;
  // An open slot without an owned passive: a plus and the way to get one.
  engine::Handle<engine::GameObject> passiveSkillEmptyPanel;
  engine::Handle<engine::Text> passiveSkillUnlockLvText;

  std::string PropertyName() const override;
  void OnPropertyChanged(PlayerData& data) override;

  // The purchase of the next level. A press the tutorial drives
  // (guideClick) buys it even with too little gold, but never past the
  // last level the tables hold.
  void UpgradeHeroClick(bool guideClick = false);
  std::int32_t UpgradeNeedGold() const { return upgradeNeedGold; }

  // The hero's name, signs and figures as now (also after a language switch).
  void InitView();

 protected:
  void OnStart() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void InitHeroProperty(const HerosData& record);
  void RefreshPieceHints(PlayerData& data);
  void OnUpgradeClick() { UpgradeHeroClick(GuideController::IsGuideClick()); }

  std::int32_t curHeroID = 0;
  std::int32_t upgradeNeedGold = 0;
  std::optional<HeroData> heroTableData;
  UpgradeBurst m_burst;
  engine::ListenerToken m_upgradeToken{};
};

// Fills a skill slot with a skill of the skill table (its property's tint
// and first letter); an unknown id leaves the slot as it was.
void ShowSkillIcon(HeroPanel::SkillIcon& slot, std::int32_t skillId);

}  // namespace riftguard
