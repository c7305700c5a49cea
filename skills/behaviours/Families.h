#pragma once

namespace riftguard {

class BehaviourTable;

// Each family of skills registers its behaviours, strengtheners included.
void AddStrengthenerBehaviours(BehaviourTable& table);  // the generic range, damage, duration and cooldown gains
void AddNormalAttackBehaviours(BehaviourTable& table);  // 1
void AddLightningStrikeBehaviours(BehaviourTable& table);  // 1001 to 1003
void AddElectricRingBehaviours(BehaviourTable& table);     // 1013 to 1015
void AddElectricBallBehaviours(BehaviourTable& table);     // 1032 to 1034
void AddRayBehaviours(BehaviourTable& table);              // 1051 to 1053
void AddMonsterBehaviours(BehaviourTable& table);       // monster attacks and resistances
void AddPendingBehaviours(BehaviourTable& table);       // families still to be built

}  // namespace riftguard
