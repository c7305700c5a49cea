// Which behaviour serves which skill id.
#include "base/DLog.h"
#include "combat/Skill.h"
#include "combat/SkillLogic.h"
#include "combat/behaviours/BehaviourTable.h"
#include "combat/behaviours/Families.h"

namespace riftguard {
namespace {

const BehaviourTable& Table() {
  // Built at the first call and const from then on, so a lookup from another file's static
  // initialiser still finds a full table, and the pointers Find gives out stay good.
  static const BehaviourTable table = [] {
    BehaviourTable t;
    // The order is the one in which the content check reports the effects
    // and called-up units the families need; the battle does not depend on it.
    AddStrengthenerBehaviours(t);
    AddNormalAttackBehaviours(t);
    AddElectricBallBehaviours(t);
    AddTransformationBehaviours(t);
    AddGatheringBehaviours(t);
    AddPoisonBehaviours(t);
    AddSeriesPassiveBehaviours(t);
    AddElectricRingBehaviours(t);
    AddSummonBehaviours(t);
    AddRayBehaviours(t);
    AddSweepBehaviours(t);
    AddSprintBehaviours(t);
    AddLightningStrikeBehaviours(t);
    AddMonsterBehaviours(t);
    AddBeastAttackBehaviours(t);
    AddMirrorImageBehaviours(t);
    return t;
  }();
  return table;
}

}  // namespace

void BehaviourTable::Add(std::initializer_list<std::int32_t> ids, const Factory& factory) {
  // The first registration of an id wins: emplace leaves the existing factory in place and the
  // repeat is only logged.
  for (std::int32_t id : ids)
    if (!m_factories.emplace(id, factory).second) DLog::Error("技能逻辑重复登记：" + std::to_string(id));
}

const BehaviourTable::Factory* BehaviourTable::Find(std::int32_t id) const {
  const auto found = m_factories.find(id);
  return found == m_factories.end() ? nullptr : &found->second;
}

SkillContentRules BehaviourTable::ContentRules() const {
  // Works on a copy of the stored needs, so repeated calls do not add to the table.
  SkillContentRules rules = m_needs;
  for (const auto& [id, factory] : m_factories) rules.behaviourIds.insert(id);
  return rules;
}

bool SkillLogic::HasSkillLogic(std::int32_t skillID) { return Table().Find(skillID) != nullptr; }

SkillContentRules SkillLogic::ContentRules() { return Table().ContentRules(); }

std::shared_ptr<SkillLogic> SkillLogic::GetSkillLogicByID(std::int32_t skillID, const std::shared_ptr<Skill>& pSkill) {
  const BehaviourTable::Factory* factory = Table().Find(skillID);
  if (!factory) {
    DLog::Error("未找到对应的技能逻辑：" + std::to_string(skillID));
    return nullptr;
  }
  // A new object per call keeps the repeat countdown of one firing apart from the next.
  std::shared_ptr<SkillLogic> logic = (*factory)(skillID);
  // With a null pSkill the object is returned without Init; it still answers LogicID, but
  // EventTrigProperty and EventTrigAction find no skill and do nothing.
  if (pSkill) logic->Init(pSkill);
  return logic;
}

}  // namespace riftguard
