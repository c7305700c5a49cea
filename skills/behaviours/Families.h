#pragma once

namespace riftguard {

class BehaviourTable;

// Each family of skills registers its behaviours, strengtheners included.
void AddStrengthenerBehaviours(BehaviourTable& table);  // the generic range, damage, duration and cooldown gains
void AddNormalAttackBehaviours(BehaviourTable& table);  // 1
void AddMonsterBehaviours(BehaviourTable& table);       // monster attacks and resistances
void AddPendingBehaviours(BehaviourTable& table);       // families still to be built

}  // namespace riftguard
