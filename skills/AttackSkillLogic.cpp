/*
 * Adds the skill's extra radius to its base radius, works out the standard damage and passes both
 * to SkillAttack; an expired skill or null sender does nothing.
 */
#include "skills/AttackSkillLogic.h"

#include "battle/BaseRole.h"
#include "skills/Skill.h"

namespace riftguard {

void AttackSkillLogic::PreAction(BaseRole* target, BaseRole* sender) {
  auto s = skill.lock();
  if (!s || !sender) return;
  const float r = s->radius + s->additionalExtraCtrl.radius;
  const float d = StandardDamage(*s, *sender);
  LogAttack(*s, r, d);
  s->SkillAttack(sender, target, r, 0.f, d, 0.f, nullptr, 0, true);
}

}  // namespace riftguard
