/*
 * Gives a type name to each skill behaviour that adds nothing to the common logic. Two forms are
 * used: the classes take their skill id through the inherited constructor, so one class can serve
 * several ids, while the aliases fix the id as a template argument, so a different id is a
 * different type. No state is declared here; whatever a logic holds sits in its base. An alias has
 * no body to extend, so a behaviour that gains a step of its own has to become a class that
 * overrides a hook, as the monster logics do with PreAction.
 */
#pragma once
#include "skills/SkillLogic.h"

namespace riftguard {

// Behaviours that for now run only the base hooks: the gain chains the
// skill to its pre-skill, the firing does nothing of its own.

// Made with the skill id they serve.
class AddRangeSkillLogic : public IdSkillLogic {
  using IdSkillLogic::IdSkillLogic;
};
// The using-declaration stands in the private part of the class, yet an inherited constructor
// keeps the access it has in the base, so no public section is needed for it.
class AddDamageSkillLogic : public IdSkillLogic {
  using IdSkillLogic::IdSkillLogic;
};
// Same body as its neighbours, but a type of its own, so a dynamic_cast or an overload can tell
// them apart.
class AddDurationSkillLogic : public IdSkillLogic {
  using IdSkillLogic::IdSkillLogic;
};
// A PreAction override receives the target first and the sender second, the reverse of
// Skill::SkillAttack and Skill::DamageCalculate. Both are BaseRole pointers, so swapped arguments
// still compile.
class ReduceCDSkillLogic : public IdSkillLogic {
  using IdSkillLogic::IdSkillLogic;
};

// One id each.
using Transform1SkillLogic = FixedIdSkillLogic<4>;
using Transform2SkillLogic = FixedIdSkillLogic<7>;
using LightningSeriesStrengthenSkillLogic = FixedIdSkillLogic<10>;
using PlantSeriesStrengthenSkillLogic = FixedIdSkillLogic<12>;
using AddPlantSeriesDamageSkillLogic = FixedIdSkillLogic<13>;
using LightningStrikeSkillLogic = FixedIdSkillLogic<1001>;
using ElectrostaticFieldSkillLogic = FixedIdSkillLogic<1002>;
using StunSkillLogic = FixedIdSkillLogic<1003>;
using SweptAcrossSkillLogic = FixedIdSkillLogic<1007>;
using MultipleSweptAcrossSkillLogic = FixedIdSkillLogic<1008>;
using ReducedAttackSpeedSkillLogic = FixedIdSkillLogic<1009>;
using ElectricRingSkillLogic = FixedIdSkillLogic<1013>;
using SmallElectricRingSkillLogic = FixedIdSkillLogic<1014>;
using RepelSkillLogic = FixedIdSkillLogic<1015>;
using CallBeast1SkillLogic = FixedIdSkillLogic<1020>;
using BlastSkillLogic = FixedIdSkillLogic<1021>;
using CatapultSkillLogic = FixedIdSkillLogic<1022>;
using AddCallBeast1CountSkillLogic = FixedIdSkillLogic<1023>;
using AddCallBeast1DamageSkillLogic = FixedIdSkillLogic<1024>;
using CallBeast2SkillLogic = FixedIdSkillLogic<1026>;
using SelfDestructSkillLogic = FixedIdSkillLogic<1027>;
using ReboundDamageSkillLogic = FixedIdSkillLogic<1028>;
using AddCallBeast2CountSkillLogic = FixedIdSkillLogic<1029>;
using AddCallBeast2DamageSkillLogic = FixedIdSkillLogic<1030>;
using ElectricBallSkillLogic = FixedIdSkillLogic<1032>;
using ElectricExplosionSkillLogic = FixedIdSkillLogic<1033>;
using TripleElectricBallSkillLogic = FixedIdSkillLogic<1034>;
using PoisonousMistSkillLogic = FixedIdSkillLogic<1038>;
using ReducedSpeedSkillLogic = FixedIdSkillLogic<1039>;
using MultiplePoisonSkillLogic = FixedIdSkillLogic<1040>;
using AddPoisonousMistDamageSkillLogic = FixedIdSkillLogic<1043>;
using MirrorImageSkillLogic = FixedIdSkillLogic<1045>;
using MirrorImageExist1SkillLogic = FixedIdSkillLogic<1046>;
using MirrorImageExist2SkillLogic = FixedIdSkillLogic<1047>;
using AddMirrorImageDamageSkillLogic = FixedIdSkillLogic<1049>;
using RaySkillLogic = FixedIdSkillLogic<1051>;
using DetonateSkillLogic = FixedIdSkillLogic<1052>;
using PoisonDeepensSkillLogic = FixedIdSkillLogic<1053>;
using SprintSkillLogic = FixedIdSkillLogic<1058>;
using PushBackSkillLogic = FixedIdSkillLogic<1059>;
using DeepeningDamageSkillLogic = FixedIdSkillLogic<1060>;
using GatheringSkillLogic = FixedIdSkillLogic<1064>;
using GatherSkillLogic = FixedIdSkillLogic<1065>;
using ReducedAttackSkillLogic = FixedIdSkillLogic<1066>;
using PoisonousExplosionSkillLogic = FixedIdSkillLogic<1070>;
using PoisonousDizzinessSkillLogic = FixedIdSkillLogic<1071>;
using SeckillSkillLogic = FixedIdSkillLogic<1072>;
using AddPoisonousExplosionBuffDamageSkillLogic = FixedIdSkillLogic<1073>;
using Beast1AttackSkillLogic = FixedIdSkillLogic<5001>;
using Beast2AttackSkillLogic = FixedIdSkillLogic<5002>;
using Transform1AttackSkillLogic = FixedIdSkillLogic<5003>;
using Transform2AttackSkillLogic = FixedIdSkillLogic<5004>;

}  // namespace riftguard
