#pragma once

namespace riftguard {

class BehaviourTable;

// Each family of skills registers its behaviours, strengtheners included.
void AddStrengthenerBehaviours(BehaviourTable& table);  // the generic range, damage, duration and cooldown gains
void AddNormalAttackBehaviours(BehaviourTable& table);  // 1
void AddMonsterBehaviours(BehaviourTable& table);       // monster attacks and resistances
void AddPoisonBehaviours(BehaviourTable& table);        // 1038 to 1043, 1070 to 1073
void AddSummonBehaviours(BehaviourTable& table);        // 1020 to 1030
void AddBeastAttackBehaviours(BehaviourTable& table);   // 5001, 5002
void AddMirrorImageBehaviours(BehaviourTable& table);   // 1045 to 1049
void AddPendingBehaviours(BehaviourTable& table);       // families still to be built

}  // namespace riftguard
