#pragma once
#include <cstdint>
#include <functional>
#include <optional>

#include "combat/BaseRole.h"
#include "data/tables/UnitData.h"

namespace riftguard {

// A summoned beast: stands where the player aimed it, attacks the nearest
// monster in reach and never moves. A beast without damage taunts instead:
// its hits draw monsters onto it, blocked ones included.
class Beast : public BaseRole {
 public:
  std::int32_t beastId = 0;   // its unit
  std::int32_t property = 0;  // beast kind: 0 from the first summon, 1 from the second
  // Damage a monster dealt to this beast, for the rebound skill.
  std::function<void(BaseRole& monster, float damage)> reboundCB;
  std::optional<UnitData> unitTableData;
  bool isHavingTaunt = false;

  // Health and damage come from the summoner, not from the unit's record.
  void SetBeastProperty(std::int32_t id, std::int32_t ty, float bHp, float bDamage);

  void OnInit() override;
  void CheckTargetUnit() override;
  void OnModelSkillActionFinished(std::int32_t skillID) override;
  void SetRoleDead() override;

 private:
  void AcquireNearestTarget();
  void Vanish();
};

}  // namespace riftguard
