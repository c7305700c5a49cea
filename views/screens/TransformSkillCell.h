#pragma once
#include <cstdint>

#include "engine/core/object/Component.h"
#include "engine/core/ui/UiEvent.h"
#include "data/save/PlayerData.h"
#include "meta/SkillUpgrade.h"
#include "views/screens/UpgradeBurst.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace riftguard {

class CollegeView;
class UISkill;

// One big move or passive in the skill choice: its card, whether the hero
// carries it, its upgrade, and the way to the college for pieces.
class TransformSkillCell : public engine::Component {
 public:

  engine::Handle<UISkill> uiSkill;
  engine::Handle<engine::GameObject> noActivePanel;
  engine::Handle<engine::GameObject> activePanel;
  engine::Handle<engine::Button> upgradeBtn;
  engine::Handle<engine::Text> upgradeRequiredGoldText;
  engine::Handle<engine::GameObject> upgradeAnimation;
  engine::Handle<engine::Button> goCollegeBtn;
  engine::Handle<engine::GameObject> noGetPanel;
  engine::Handle<CollegeView> collegeView;

  void Init(std::int32_t skillID, bool isPassive);
  // Whether the hero could carry this skill: the player owns it.
  bool IsCanReplaceSkill() const;
  // The purchase; the tutorial gets nothing free here.
  SkillUpgradeOutcome UpgradeSkillClick();
  void ShowActive(bool active);

  std::int32_t SkillID() const { return m_skillID; }
  std::int32_t UpgradeNeedGold() const { return upgradeNeedGold; }

 protected:
  void OnStart() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void OnUpgradeClick() { UpgradeSkillClick(); }
  void OnGoCollegeClick();

  HerosData heroData;
  std::int32_t m_skillID = 0;
  std::int32_t upgradeNeedGold = 0;
  bool isPassive = false;
  std::int32_t curSkillLv = 1;
  UpgradeBurst m_burst;
  engine::ListenerToken m_upgradeToken{}, m_collegeToken{};
};

}  // namespace riftguard
