// Skill families still to be built. Their classes run only the base hooks:
// the gain chains the skill to its pre-skill, the firing does nothing of
// its own. Each family moves to its own file when it is built.
#include "skills/SkillLogic.h"
#include "skills/behaviours/BehaviourTable.h"
#include "skills/behaviours/Families.h"

namespace riftguard {
namespace {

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
using ElectricBallSkillLogic = FixedIdSkillLogic<1032>;
using ElectricExplosionSkillLogic = FixedIdSkillLogic<1033>;
using TripleElectricBallSkillLogic = FixedIdSkillLogic<1034>;
using RaySkillLogic = FixedIdSkillLogic<1051>;
using DetonateSkillLogic = FixedIdSkillLogic<1052>;
using PoisonDeepensSkillLogic = FixedIdSkillLogic<1053>;
using SprintSkillLogic = FixedIdSkillLogic<1058>;
using PushBackSkillLogic = FixedIdSkillLogic<1059>;
using DeepeningDamageSkillLogic = FixedIdSkillLogic<1060>;
using GatheringSkillLogic = FixedIdSkillLogic<1064>;
using GatherSkillLogic = FixedIdSkillLogic<1065>;
using ReducedAttackSkillLogic = FixedIdSkillLogic<1066>;
using Transform1AttackSkillLogic = FixedIdSkillLogic<5003>;
using Transform2AttackSkillLogic = FixedIdSkillLogic<5004>;

}  // namespace

// Binds each id to a bare FixedIdSkillLogic alias, which adds no PreProperty or PreAction of its
// own. An id is written twice, as the alias's template argument and in the list here, and nothing
// in this function compares the two, so they have to change together: Transform1SkillLogic is
// FixedIdSkillLogic<4> and is bound to {4}.
void AddPendingBehaviours(BehaviourTable& table) {
  table.Fixed<Transform1SkillLogic>({4});
  table.Fixed<Transform2SkillLogic>({7});
  table.Fixed<LightningSeriesStrengthenSkillLogic>({10});
  table.Fixed<PlantSeriesStrengthenSkillLogic>({12});
  table.Fixed<AddPlantSeriesDamageSkillLogic>({13});
  // The aliases sit in this file's unnamed namespace, so they are separate from the classes of the
  // same names in LightningStrike.cpp. The LightningStrikeSkillLogic there derives from
  // FixedIdSkillLogic<1001> and adds the blow; the alias is that base alone, so a cast through it
  // deals no damage of its own.
  table.Fixed<LightningStrikeSkillLogic>({1001});
  table.Fixed<ElectrostaticFieldSkillLogic>({1002});
  table.Fixed<StunSkillLogic>({1003});
  table.Fixed<SweptAcrossSkillLogic>({1007});
  table.Fixed<MultipleSweptAcrossSkillLogic>({1008});
  table.Fixed<ReducedAttackSpeedSkillLogic>({1009});
  table.Fixed<ElectricRingSkillLogic>({1013});
  table.Fixed<SmallElectricRingSkillLogic>({1014});
  table.Fixed<RepelSkillLogic>({1015});
  table.Fixed<ElectricBallSkillLogic>({1032});
  table.Fixed<ElectricExplosionSkillLogic>({1033});
  table.Fixed<TripleElectricBallSkillLogic>({1034});
  table.Fixed<RaySkillLogic>({1051});
  table.Fixed<DetonateSkillLogic>({1052});
  table.Fixed<PoisonDeepensSkillLogic>({1053});
  table.Fixed<SprintSkillLogic>({1058});
  table.Fixed<PushBackSkillLogic>({1059});
  table.Fixed<DeepeningDamageSkillLogic>({1060});
  // The ids of a family lean on each other: in Gathering.cpp the gain of 1065 writes the heal
  // percentage and effect that a cast of 1064 reads, so the three belong together when moved.
  table.Fixed<GatheringSkillLogic>({1064});
  table.Fixed<GatherSkillLogic>({1065});
  table.Fixed<ReducedAttackSkillLogic>({1066});
  // Families.h groups these two with 4 and 7, so the transformation family stands at both ends of
  // this list.
  table.Fixed<Transform1AttackSkillLogic>({5003});
  table.Fixed<Transform2AttackSkillLogic>({5004});
}

}  // namespace riftguard
