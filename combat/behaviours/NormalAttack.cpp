// Skill 1, the hero's normal attack.
#include "combat/BaseRole.h"
#include "combat/Skill.h"
#include "combat/SkillIds.h"
#include "combat/behaviours/BehaviourTable.h"
#include "combat/behaviours/Families.h"

namespace riftguard {
namespace {

// The target and the circle around it.
class AttackSkillLogic : public FixedIdSkillLogic<kNormalAttackSkillId> {
 protected:
  void PreAction(BaseRole* target, BaseRole* sender) override {
    auto s = skill.lock();
    if (!s || !sender) return;
    const float r = s->radius + s->additionalExtraCtrl.radius;
    const float d = StandardDamage(*s, *sender);
    LogAttack(*s, r, d);
    s->SkillAttack(sender, target, r, 0.f, d, 0.f, nullptr, 0, true);
  }
};

}  // namespace

void AddNormalAttackBehaviours(BehaviourTable& table) {
  table.Fixed<AttackSkillLogic>({kNormalAttackSkillId});
  // The hero starts with it, and talents chained to skill 1 chain to it.
  SkillContentRules& needs = table.Needs();
  needs.normalAttackId = kNormalAttackSkillId;
  needs.requiredSkills.insert(kNormalAttackSkillId);
}

}  // namespace riftguard
