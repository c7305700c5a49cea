// The attacks of summoned beasts: the shooter's shot and the taunter's roar.
#include "combat/BaseRole.h"
#include "base/DLog.h"
#include "combat/Skill.h"
#include "combat/SkillIds.h"
#include "combat/behaviours/BehaviourTable.h"
#include "combat/behaviours/Families.h"

namespace riftguard {
namespace {

// Skill 5001: a projectile that hits the first monster it touches, or a
// plain hit on the target when the attack has no projectile.
class Beast1AttackSkillLogic : public FixedIdSkillLogic<kShooterAttackSkillId> {
 protected:
  void PreAction(BaseRole* target, BaseRole* sender) override {
    auto s = skill.lock();
    if (!s || !sender) return;
    if (!s->bulletEffect.empty()) {
      s->intervalVal = 0.f;  // the projectile hits once and is gone
      return;
    }
    const float d = StandardDamage(*s, *sender);
    DLog::L(DLog::ToText(LogicID()) + " 额外参数：伤害" + DLog::ToText(s->additionalExtraCtrl.damage) + "，总伤害：" +
                DLog::ToText(d),
            DLog::BattleTag);
    s->SkillAttack(sender, target, 0.f, 0.f, d, 0.f, nullptr, 0, false);
  }
};

// Skill 5002: no damage; every monster in the circle turns on the beast,
// as long as the beast is not held by as many as it can block.
class Beast2AttackSkillLogic : public FixedIdSkillLogic<kTaunterAttackSkillId> {
 protected:
  void PreAction(BaseRole* /*target*/, BaseRole* sender) override {
    auto s = skill.lock();
    if (!s || !sender) return;
    DLog::L(DLog::ToText(LogicID()) + "，总范围：" + DLog::ToText(s->radius), DLog::BattleTag);
    s->SkillAttack(sender, nullptr, s->radius, 0.f, 0.f, 0.f, nullptr, 0, false);
  }
};

}  // namespace

void AddBeastAttackBehaviours(BehaviourTable& table) {
  table.Fixed<Beast1AttackSkillLogic>({kShooterAttackSkillId});
  table.Fixed<Beast2AttackSkillLogic>({kTaunterAttackSkillId});
  table.Needs().requiredSkills.insert({kShooterAttackSkillId, kTaunterAttackSkillId});
}

}  // namespace riftguard
