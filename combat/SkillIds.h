#pragma once
#include <cstdint>

namespace riftguard {

// The skill ids that code names: skills the battle treats apart from the
// rest and skills whose table cells a behaviour needs in a set form. An id
// that only registers its behaviour keeps its number in its family's file
// (combat/behaviours).

// The hero's own: the normal attack, the two big moves and the two series passives.
inline constexpr std::int32_t kNormalAttackSkillId = 1;
inline constexpr std::int32_t kBloomBigMoveSkillId = 4;  // the plant form
inline constexpr std::int32_t kTitanBigMoveSkillId = 7;  // the meteor-calling titan
inline constexpr std::int32_t kLightningPassiveSkillId = 10;
inline constexpr std::int32_t kPlantPassiveSkillId = 12;

inline constexpr std::int32_t kElectricRingSkillId = 1013;
inline constexpr std::int32_t kSmallElectricRingSkillId = 1014;  // the rings around the beasts

// The summons: the shooting beasts and the taunting ones.
inline constexpr std::int32_t kShooterSummonSkillId = 1020;
inline constexpr std::int32_t kCatapultSkillId = 1022;  // the shooters' bouncing shots
inline constexpr std::int32_t kTaunterSummonSkillId = 1026;
inline constexpr std::int32_t kSelfDestructSkillId = 1027;  // the taunters' blast when they die

inline constexpr std::int32_t kElectricBallSkillId = 1032;
inline constexpr std::int32_t kElectricExplosionSkillId = 1033;  // the explosions on the ball's way

inline constexpr std::int32_t kPoisonousMistSkillId = 1038;

inline constexpr std::int32_t kMirrorImageSkillId = 1045;
inline constexpr std::int32_t kMirrorDurationSkillId = 1048;  // the run upgrade that lengthens the image
inline constexpr std::int32_t kMirrorCooldownSkillId = 1050;  // the run upgrade that shortens its cooldown

inline constexpr std::int32_t kRaySkillId = 1051;
inline constexpr std::int32_t kDetonateSkillId = 1052;  // the ray's monsters blow up when they die

inline constexpr std::int32_t kGatherSkillId = 1065;  // the gathering's pull that heals the hero

inline constexpr std::int32_t kPoisonousExplosionSkillId = 1070;
inline constexpr std::int32_t kSeckillSkillId = 1072;  // the explosion's execution of the poisoned

// The attacks of the units the skills call up.
inline constexpr std::int32_t kShooterAttackSkillId = 5001;
inline constexpr std::int32_t kTaunterAttackSkillId = 5002;
inline constexpr std::int32_t kBloomAttackSkillId = 5003;
inline constexpr std::int32_t kTitanAttackSkillId = 5004;

// The units those skills call up (UnitData ids).
inline constexpr std::int32_t kShooterUnitId = 101;
inline constexpr std::int32_t kTaunterUnitId = 102;
inline constexpr std::int32_t kBloomFormUnitId = 103;
inline constexpr std::int32_t kTitanFormUnitId = 104;

}  // namespace riftguard
