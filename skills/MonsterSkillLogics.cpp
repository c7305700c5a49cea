/*
 * Gives monsters their basic attack and a way to overwrite one entry of their InjuryList, both
 * driven by the skill's own values.
 */
#include "skills/MonsterSkillLogics.h"

#include "battle/Monster.h"
#include "shell/Config.h"
#include "skills/Skill.h"
#include "tables/CellLists.h"

namespace riftguard {

void MonsterAttackSkillLogic::PreAction(BaseRole* target, BaseRole* sender) {
  auto s = skill.lock();
  if (!s || !sender) return;
  if (!s->bulletEffect.empty()) {
    s->intervalVal = 0.f;  // the projectile hits once and is gone
    return;
  }
  // damageVal is a percentage: basic damage 40 with damageVal 150 deals 60.
  s->SkillAttack(sender, target, 0.f, 0.f, sender->BasicDamange() * s->damageVal / 100.f, 0.f, nullptr, 0, false);
}

void InjurySkillLogic::PreAction(BaseRole* /*target*/, BaseRole* sender) {
  auto s = skill.lock();
  auto* monster = dynamic_cast<Monster*>(sender);
  if (!s || !monster) return;
  const std::vector<std::string_view> parts = SplitCell(s->effectVal, ',');
  if (parts.size() < 2) return;
  const std::int32_t property = Config::SetIntValue(parts[0]);
  // An index outside InjuryList changes nothing. For example, "2,0.5" stores 0.5 in entry 2 only
  // if the list has at least three entries.
  if (property < 0 || property >= static_cast<std::int32_t>(monster->InjuryList.size())) return;
  monster->InjuryList[static_cast<std::size_t>(property)] = Config::SetFloatValue(parts[1]);
}

}  // namespace riftguard
