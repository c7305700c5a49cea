#pragma once
#include "base/Multicast.h"

namespace riftguard {

class Monster;

// Battle-wide notices the units raise and the battle controller follows.
struct BattleEvents {
  // The first damage a monster object takes in this battle.
  static inline Multicast<Monster&> OnFirstAttackedEnemy;
};

}  // namespace riftguard
