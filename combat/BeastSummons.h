#pragma once
#include <cstdint>
#include <vector>

#include "combat/Beast.h"
#include "engine/core/object/Object.h"

namespace riftguard {

// The beasts the hero's skills have summoned and that still stand.
struct BeastSummons {
  std::vector<engine::Handle<Beast>> beastPoolList;

  // A beast of unit `beastID` and kind `beastTy` at the aim marker, under
  // `parent`, with the summoner's health and damage; its attack gets
  // `addDamageVal` extra damage. Null (logged) for an unknown unit.
  Beast* Summon(engine::Transform& parent, std::int32_t beastID, std::int32_t beastTy, float bHp, float bDamage,
                float addDamageVal);
  // Drops the beast, and any beast already gone.
  void Forget(const Beast& beast);
};

}  // namespace riftguard
