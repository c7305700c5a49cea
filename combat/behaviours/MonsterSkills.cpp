// Monsters' attacks and resistances.
#include "combat/Monster.h"
#include "base/Config.h"
#include "combat/Skill.h"
#include "combat/behaviours/BehaviourTable.h"
#include "combat/behaviours/Families.h"
#include "data/tables/CellLists.h"

namespace riftguard {
namespace {

// Skills 5005 to 5011: a monster's attack, a single hit on its target or a
// projectile that hits the first hero or beast it touches.
class MonsterAttackSkillLogic : public IdSkillLogic {
 public:
  using IdSkillLogic::IdSkillLogic;

 protected:
  void PreAction(BaseRole* target, BaseRole* sender) override;
};

// Skills 6001 to 6003: a monster's resistance to one skill series,
// "property,percent".
class InjurySkillLogic : public IdSkillLogic {
 public:
  using IdSkillLogic::IdSkillLogic;

 protected:
  void PreAction(BaseRole* target, BaseRole* sender) override;
};

void MonsterAttackSkillLogic::PreAction(BaseRole* target, BaseRole* sender) {
  auto s = skill.lock();
  if (!s || !sender) return;
  if (!s->bulletEffect.empty()) {
    s->intervalVal = 0.f;  // the projectile hits once and is gone
    return;
  }
  s->SkillAttack(sender, target, 0.f, 0.f, sender->BasicDamange() * s->damageVal / 100.f, 0.f, nullptr, 0, false);
}

void InjurySkillLogic::PreAction(BaseRole* /*target*/, BaseRole* sender) {
  auto s = skill.lock();
  auto* monster = dynamic_cast<Monster*>(sender);
  if (!s || !monster) return;
  const std::vector<std::string_view> parts = SplitCell(s->effectVal, ',');
  if (parts.size() < 2) return;
  const std::int32_t property = Config::SetIntValue(parts[0]);
  if (property < 0 || property >= static_cast<std::int32_t>(monster->InjuryList.size())) return;
  monster->InjuryList[static_cast<std::size_t>(property)] = Config::SetFloatValue(parts[1]);
}

}  // namespace

void AddMonsterBehaviours(BehaviourTable& table) {
  table.WithId<MonsterAttackSkillLogic>({5005, 5006, 5007, 5008, 5009, 5010, 5011});
  table.WithId<InjurySkillLogic>({6001, 6002, 6003});
  SkillContentRules& needs = table.Needs();
  needs.requiredSkills.insert({5005, 5006, 5007, 5008, 5009, 5010, 5011, 6001, 6002, 6003});
  needs.resistances.insert({6001, 6002, 6003});
}

}  // namespace riftguard
