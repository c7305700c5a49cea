// Skill families still to be built. Their classes run only the base hooks:
// the gain chains the skill to its pre-skill, the firing does nothing of
// its own. Each family moves to its own file when it is built.
#include "skills/SkillLogic.h"
#include "skills/behaviours/BehaviourTable.h"
#include "skills/behaviours/Families.h"

namespace riftguard {
namespace {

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
using PoisonousMistSkillLogic = FixedIdSkillLogic<1038>;
using ReducedSpeedSkillLogic = FixedIdSkillLogic<1039>;
using MultiplePoisonSkillLogic = FixedIdSkillLogic<1040>;
using AddPoisonousMistDamageSkillLogic = FixedIdSkillLogic<1043>;
using MirrorImageSkillLogic = FixedIdSkillLogic<1045>;
using MirrorImageExist1SkillLogic = FixedIdSkillLogic<1046>;
using MirrorImageExist2SkillLogic = FixedIdSkillLogic<1047>;
using AddMirrorImageDamageSkillLogic = FixedIdSkillLogic<1049>;
using PoisonousExplosionSkillLogic = FixedIdSkillLogic<1070>;
using PoisonousDizzinessSkillLogic = FixedIdSkillLogic<1071>;
using SeckillSkillLogic = FixedIdSkillLogic<1072>;
using AddPoisonousExplosionBuffDamageSkillLogic = FixedIdSkillLogic<1073>;
using Beast1AttackSkillLogic = FixedIdSkillLogic<5001>;
using Beast2AttackSkillLogic = FixedIdSkillLogic<5002>;

}  // namespace

void AddPendingBehaviours(BehaviourTable& table) {
  table.Fixed<CallBeast1SkillLogic>({1020});
  table.Fixed<BlastSkillLogic>({1021});
  table.Fixed<CatapultSkillLogic>({1022});
  table.Fixed<AddCallBeast1CountSkillLogic>({1023});
  table.Fixed<AddCallBeast1DamageSkillLogic>({1024});
  table.Fixed<CallBeast2SkillLogic>({1026});
  table.Fixed<SelfDestructSkillLogic>({1027});
  table.Fixed<ReboundDamageSkillLogic>({1028});
  table.Fixed<AddCallBeast2CountSkillLogic>({1029});
  table.Fixed<AddCallBeast2DamageSkillLogic>({1030});
  table.Fixed<PoisonousMistSkillLogic>({1038});
  table.Fixed<ReducedSpeedSkillLogic>({1039});
  table.Fixed<MultiplePoisonSkillLogic>({1040});
  table.Fixed<AddPoisonousMistDamageSkillLogic>({1043});
  table.Fixed<MirrorImageSkillLogic>({1045});
  table.Fixed<MirrorImageExist1SkillLogic>({1046});
  table.Fixed<MirrorImageExist2SkillLogic>({1047});
  table.Fixed<AddMirrorImageDamageSkillLogic>({1049});
  table.Fixed<PoisonousExplosionSkillLogic>({1070});
  table.Fixed<PoisonousDizzinessSkillLogic>({1071});
  table.Fixed<SeckillSkillLogic>({1072});
  table.Fixed<AddPoisonousExplosionBuffDamageSkillLogic>({1073});
  table.Fixed<Beast1AttackSkillLogic>({5001});
  table.Fixed<Beast2AttackSkillLogic>({5002});
}

}  // namespace riftguard
