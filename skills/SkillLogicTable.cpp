// Which behaviour serves which skill id.
#include <functional>
#include <initializer_list>
#include <map>

#include "shell/DLog.h"
#include "skills/AttackSkillLogic.h"
#include "skills/MonsterSkillLogics.h"
#include "skills/PendingSkillLogics.h"
#include "skills/Skill.h"
#include "skills/SkillLogic.h"

namespace riftguard {
namespace {

using Factory = std::function<std::shared_ptr<SkillLogic>(std::int32_t id)>;

// For a behaviour that serves a single id. The requested id is dropped, so the class must carry
// its own: AttackSkillLogic does so through FixedIdSkillLogic<1>, and that number has to agree
// with the id it is listed under below.
template <class T>
Factory Fixed() {
  return [](std::int32_t) { return std::make_shared<T>(); };
}
// For a behaviour shared by several ids. The id is passed to the constructor, so the object knows
// which skill it stands for: 1004 and 1010 both give an AddRangeSkillLogic, each holding its own
// id.
template <class T>
Factory WithId() {
  return [](std::int32_t id) { return std::make_shared<T>(id); };
}

// Built on the first call and constant afterwards. As a function-local static it is initialized
// only once, even when threads race to it, and does not depend on the order in which other files'
// globals are set up.
const std::map<std::int32_t, Factory>& Table() {
  static const std::map<std::int32_t, Factory> table = [] {
    std::map<std::int32_t, Factory> t;
    auto add = [&t](std::initializer_list<std::int32_t> ids, const Factory& factory) {
      // emplace keeps an entry that already exists, so if an id were listed twice the earlier line
      // would win and the later one would be ignored without a message.
      for (std::int32_t id : ids) t.emplace(id, factory);
    };
    add({1}, Fixed<AttackSkillLogic>());
    // The strengtheners for range, damage, duration and cooldown serve ids scattered among the
    // skills they belong to, so one class takes a whole list. A new id of such a kind only needs
    // adding to its list.
    add({2, 1004, 1010, 1017, 1042, 1055, 1061, 1067, 1074}, WithId<AddRangeSkillLogic>());
    add({3, 6, 9, 11, 1005, 1011, 1018, 1036, 1056, 1062, 1068, 1075}, WithId<AddDamageSkillLogic>());
    add({4}, Fixed<Transform1SkillLogic>());
    add({5, 8, 1016, 1035, 1041, 1048, 1054}, WithId<AddDurationSkillLogic>());
    add({7}, Fixed<Transform2SkillLogic>());
    add({10}, Fixed<LightningSeriesStrengthenSkillLogic>());
    add({12}, Fixed<PlantSeriesStrengthenSkillLogic>());
    add({13}, Fixed<AddPlantSeriesDamageSkillLogic>());
    add({1001}, Fixed<LightningStrikeSkillLogic>());
    add({1002}, Fixed<ElectrostaticFieldSkillLogic>());
    add({1003}, Fixed<StunSkillLogic>());
    add({1006, 1012, 1019, 1025, 1031, 1037, 1044, 1050, 1057, 1063, 1069, 1076}, WithId<ReduceCDSkillLogic>());
    add({1007}, Fixed<SweptAcrossSkillLogic>());
    add({1008}, Fixed<MultipleSweptAcrossSkillLogic>());
    add({1009}, Fixed<ReducedAttackSpeedSkillLogic>());
    add({1013}, Fixed<ElectricRingSkillLogic>());
    add({1014}, Fixed<SmallElectricRingSkillLogic>());
    add({1015}, Fixed<RepelSkillLogic>());
    add({1020}, Fixed<CallBeast1SkillLogic>());
    add({1021}, Fixed<BlastSkillLogic>());
    add({1022}, Fixed<CatapultSkillLogic>());
    add({1023}, Fixed<AddCallBeast1CountSkillLogic>());
    add({1024}, Fixed<AddCallBeast1DamageSkillLogic>());
    add({1026}, Fixed<CallBeast2SkillLogic>());
    add({1027}, Fixed<SelfDestructSkillLogic>());
    add({1028}, Fixed<ReboundDamageSkillLogic>());
    add({1029}, Fixed<AddCallBeast2CountSkillLogic>());
    add({1030}, Fixed<AddCallBeast2DamageSkillLogic>());
    add({1032}, Fixed<ElectricBallSkillLogic>());
    add({1033}, Fixed<ElectricExplosionSkillLogic>());
    add({1034}, Fixed<TripleElectricBallSkillLogic>());
    add({1038}, Fixed<PoisonousMistSkillLogic>());
    add({1039}, Fixed<ReducedSpeedSkillLogic>());
    add({1040}, Fixed<MultiplePoisonSkillLogic>());
    add({1043}, Fixed<AddPoisonousMistDamageSkillLogic>());
    add({1045}, Fixed<MirrorImageSkillLogic>());
    add({1046}, Fixed<MirrorImageExist1SkillLogic>());
    add({1047}, Fixed<MirrorImageExist2SkillLogic>());
    add({1049}, Fixed<AddMirrorImageDamageSkillLogic>());
    add({1051}, Fixed<RaySkillLogic>());
    add({1052}, Fixed<DetonateSkillLogic>());
    add({1053}, Fixed<PoisonDeepensSkillLogic>());
    add({1058}, Fixed<SprintSkillLogic>());
    add({1059}, Fixed<PushBackSkillLogic>());
    add({1060}, Fixed<DeepeningDamageSkillLogic>());
    add({1064}, Fixed<GatheringSkillLogic>());
    add({1065}, Fixed<GatherSkillLogic>());
    add({1066}, Fixed<ReducedAttackSkillLogic>());
    add({1070}, Fixed<PoisonousExplosionSkillLogic>());
    add({1071}, Fixed<PoisonousDizzinessSkillLogic>());
    add({1072}, Fixed<SeckillSkillLogic>());
    add({1073}, Fixed<AddPoisonousExplosionBuffDamageSkillLogic>());
    add({5001}, Fixed<Beast1AttackSkillLogic>());
    add({5002}, Fixed<Beast2AttackSkillLogic>());
    add({5003}, Fixed<Transform1AttackSkillLogic>());
    add({5004}, Fixed<Transform2AttackSkillLogic>());
    // Monster attacks share one class, as do the resistances below; the id given to the
    // constructor is what tells one from another.
    add({5005, 5006, 5007, 5008, 5009, 5010, 5011}, WithId<MonsterAttackSkillLogic>());
    add({6001, 6002, 6003}, WithId<InjurySkillLogic>());
    return t;
  }();
  return table;
}

}  // namespace

// Makes a new object on each call, so callers do not share a behaviour's state through this table.
// An unknown id is logged and gives null, which the caller has to check for.
std::shared_ptr<SkillLogic> SkillLogic::GetSkillLogicByID(std::int32_t skillID, const std::shared_ptr<Skill>& pSkill) {
  const auto found = Table().find(skillID);
  if (found == Table().end()) {
    DLog::Error("未找到对应的技能逻辑：" + std::to_string(skillID));
    return nullptr;
  }
  std::shared_ptr<SkillLogic> logic = found->second(skillID);
  // Init ties the behaviour to its skill. Without a skill the object is returned with Init not yet
  // called, which leaves that step to the caller.
  if (pSkill) logic->Init(pSkill);
  return logic;
}

}  // namespace riftguard
