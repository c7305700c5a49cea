#pragma once
#include <cstdint>

#include "engine/core/ui/UiEvent.h"
#include "ui/list/BaseCell.h"
#include "base/Subscription.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace riftguard {

class UISkill;
class UpgradeSkillView;

// One skill place of the collection: an equip slot (with its add panel,
// or its lock below the unlock level) or a cell of the grid. A tap on its
// card selects the skill and opens its upgrade view. Copies made from a
// grid template find their parts in their own branch.
class SkillCell : public BaseCell {
 public:
  SkillCell() = default;
  SkillCell(const SkillCell& other);

  engine::Handle<engine::GameObject> addPanel;   // may be absent
  engine::Handle<engine::GameObject> lockPanel;  // may be absent
  engine::Handle<engine::Text> unlockLvText;     // may be absent
  engine::Handle<UISkill> uiSkill;
  engine::Handle<engine::Button> cardButton;  // on the card's object
  engine::Handle<UpgradeSkillView> upgradeSkillView;
  std::int32_t skillID = 0;  // 0: empty

  // Shows skill sID (0: empty) in the place of 0-based slot index idx for a
  // hero of level heroLv. Grid cells take idx 0 and heroLv 1.
  void Init(std::int32_t sID, std::int32_t idx, std::int32_t heroLv);
  std::int32_t SkillLevel() const { return skillLv; }
  // Puts the card back in its place after a drag.
  void ReturnCard();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnCardClick();
  void OnSelectedSkillChanged(std::int32_t id);

  std::int32_t skillLv = 1;
  engine::Handle<engine::GameObject> m_copiedFrom;
  engine::ListenerToken m_cardToken{};
  Subscription m_selectSubscription;
};

}  // namespace riftguard
