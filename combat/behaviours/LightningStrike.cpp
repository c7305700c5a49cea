// The lightning strike (1001) and its talents: the electrostatic field it
// leaves behind (1002) and the stun of its hits (1003). Its range, damage and
// cooldown strengtheners are the generic ones.
#include "combat/BaseRole.h"
#include "base/Config.h"
#include "combat/Skill.h"
#include "combat/behaviours/BehaviourTable.h"
#include "combat/behaviours/BuffGains.h"
#include "combat/behaviours/Families.h"

namespace riftguard {
namespace {

// A circle around the aim marker (or the hero, when it is not aimed).
class LightningStrikeSkillLogic : public FixedIdSkillLogic<1001> {
 protected:
  void PreAction(BaseRole* /*target*/, BaseRole* sender) override {
    auto s = skill.lock();
    if (!s || !sender) return;
    const float r = s->radius + s->additionalExtraCtrl.radius;
    const float d = StandardDamage(*s, *sender);
    LogAttack(*s, r, d);
    s->SkillAttack(sender, nullptr, r, 0.f, d, 0.f, nullptr, 0, false);
  }
};

// Once per strike: an area where the strike fell that keeps damaging for
// the field's duration. Its radius follows the strike's, range upgrades
// bought later included, so it is taken again at every strike.
class ElectrostaticFieldSkillLogic : public FixedIdSkillLogic<1002> {
 protected:
  void PreProperty() override {
    SkillLogic::PreProperty();
    auto s = skill.lock();
    auto pre = preSkill.lock();
    if (!s) return;
    s->IsSeparateLogic = true;
    if (pre) s->radius = pre->radius;
    s->intervalVal = Config::SetFloatValue(s->effectVal);
  }
  void PreAction(BaseRole* /*target*/, BaseRole* /*sender*/) override {
    auto s = skill.lock();
    auto pre = preSkill.lock();
    if (s && pre) s->radius = pre->radius + pre->additionalExtraCtrl.radius;
  }
};

// Every hit of the strike applies this talent's buffs.
class StunSkillLogic : public ReplaceHitBuffsSkillLogic<1003> {};

}  // namespace

void AddLightningStrikeBehaviours(BehaviourTable& table) {
  table.Fixed<LightningStrikeSkillLogic>({1001});
  table.Fixed<ElectrostaticFieldSkillLogic>({1002});
  table.Fixed<StunSkillLogic>({1003});
}

}  // namespace riftguard
