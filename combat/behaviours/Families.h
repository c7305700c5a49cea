#pragma once

namespace riftguard {

class BehaviourTable;

// Each family of skills registers its behaviours, strengtheners included,
// and what they need of the tables.
void AddStrengthenerBehaviours(BehaviourTable& table);  // the generic range, damage, duration and cooldown gains
void AddNormalAttackBehaviours(BehaviourTable& table);  // 1
void AddTransformationBehaviours(BehaviourTable& table);  // the big moves 4 and 7, the forms' attacks 5003, 5004
void AddSeriesPassiveBehaviours(BehaviourTable& table);   // 10, 12 and 13
void AddSweepBehaviours(BehaviourTable& table);           // 1007-1009
void AddSprintBehaviours(BehaviourTable& table);          // 1058-1060
void AddGatheringBehaviours(BehaviourTable& table);       // 1064-1066
void AddLightningStrikeBehaviours(BehaviourTable& table);  // 1001 to 1003
void AddElectricRingBehaviours(BehaviourTable& table);     // 1013 to 1015
void AddElectricBallBehaviours(BehaviourTable& table);     // 1032 to 1034
void AddRayBehaviours(BehaviourTable& table);              // 1051 to 1053
void AddMonsterBehaviours(BehaviourTable& table);       // monster attacks and resistances
void AddPoisonBehaviours(BehaviourTable& table);        // 1038 to 1043, 1070 to 1073
void AddSummonBehaviours(BehaviourTable& table);        // 1020 to 1030
void AddBeastAttackBehaviours(BehaviourTable& table);   // 5001, 5002
void AddMirrorImageBehaviours(BehaviourTable& table);   // 1045 to 1049

}  // namespace riftguard
