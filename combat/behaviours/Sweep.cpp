// The sweep (1007): a blow across the sector in front of the hero, with its
// talents: the multiple sweep (1008) and slowed attacks (1009).
#include "combat/BaseRole.h"
#include "base/Config.h"
#include "combat/Skill.h"
#include "combat/behaviours/BehaviourTable.h"
#include "combat/behaviours/BuffGains.h"
#include "combat/behaviours/Families.h"

namespace riftguard {
namespace {

class SweptAcrossSkillLogic : public FixedIdSkillLogic<1007> {
 protected:
  void PreAction(BaseRole* /*target*/, BaseRole* sender) override {
    auto s = skill.lock();
    if (!s || !sender) return;
    float a = 0.f;
    const float r = s->GetSkillAttackRange(a);
    const float d = (100.f - s->talentReduceDamage) * StandardDamage(*s, *sender) / 100.f;
    LogAttack(*s, r, d);
    s->SkillAttack(sender, nullptr, r, a, d, s->energyVal, nullptr, 0, false);
  }
};

// The sweep repeats "count" times, each blow weaker by this level's damage.
class MultipleSweptAcrossSkillLogic : public FixedIdSkillLogic<1008> {
 protected:
  void PreProperty() override {
    auto s = skill.lock();
    auto pre = preSkill.lock();
    if (!s || !pre) return;
    pre->attackCount = Config::SetIntValue(s->effectVal);
    pre->talentReduceDamage = s->damageVal;
  }
};

// The sweep's hits slow the monsters' attacks.
class ReducedAttackSpeedSkillLogic : public ReplaceHitBuffsSkillLogic<1009> {};

}  // namespace

void AddSweepBehaviours(BehaviourTable& table) {
  table.Fixed<SweptAcrossSkillLogic>({1007});
  table.Fixed<MultipleSweptAcrossSkillLogic>({1008});
  table.Fixed<ReducedAttackSpeedSkillLogic>({1009});
}

}  // namespace riftguard
