// The gathering (1064): a blow all round the hero, with its talents: the
// pull that drags every monster hit to the hero's edge and heals the hero
// (1065), and weakened blows (1066).
#include <glm/glm.hpp>

#include "combat/BaseRole.h"
#include "base/Config.h"
#include "combat/Skill.h"
#include "combat/SkillIds.h"
#include "combat/behaviours/BehaviourTable.h"
#include "combat/behaviours/BuffGains.h"
#include "combat/behaviours/Families.h"

namespace riftguard {
namespace {

class GatheringSkillLogic : public FixedIdSkillLogic<1064> {
 protected:
  void PreAction(BaseRole* /*target*/, BaseRole* sender) override {
    auto s = skill.lock();
    if (!s || !sender) return;
    float a = 0.f;
    const float r = s->GetSkillAttackRange(a);
    const float d = StandardDamage(*s, *sender);
    LogAttack(*s, r, d);
    const engine::Handle<BaseRole> senderHandle(sender);
    s->SkillAttack(sender, nullptr, r, 0.f, d, s->energyVal, nullptr, 0, false);
    BaseRole* self = senderHandle.Get();
    const float heal = s->additionalExtraCtrl.hp;
    if (!self || heal <= 0.f) return;
    const float h = heal * self->MaxHp() / 100.f;
    s->TriggerSkillEffect(self, s->additionalExtraCtrl.effectDetail, SkillEffectType::Release, nullptr, false, false,
                          [senderHandle, h](engine::GameObject*) {
                            if (BaseRole* role = senderHandle.Get()) role->SetHpValue(h, true, false);
                          });
  }
};

class GatherSkillLogic : public FixedIdSkillLogic<kGatherSkillId> {
 protected:
  void PreProperty() override {
    SkillLogic::PreProperty();
    auto s = skill.lock();
    auto pre = preSkill.lock();
    if (!s || !pre) return;
    pre->additionalExtraCtrl.hp = Config::SetFloatValue(s->effectVal);
    pre->additionalExtraCtrl.effectDetail = s->releaseEffect;
  }

  void PreAction(BaseRole* target, BaseRole* sender) override {
    if (!target || !sender) return;
    const glm::vec3 centre = sender->GetTransform().Position();
    target->TowardTarget(sender->GetTransform());
    const glm::vec3 away = target->GetTransform().Position() - centre;
    const float length = glm::length(away);
    // A monster right on the hero stays on the side it came from.
    const glm::vec3 side = length > 1e-4f ? away / length : glm::vec3(0.f, -1.f, 0.f);
    target->GetTransform().SetPosition(centre + side * sender->area);
  }
};

// The gathering's hits weaken the monsters' blows.
class ReducedAttackSkillLogic : public ReplaceHitBuffsSkillLogic<1066> {};

}  // namespace

void AddGatheringBehaviours(BehaviourTable& table) {
  table.Fixed<GatheringSkillLogic>({1064});
  table.Fixed<GatherSkillLogic>({kGatherSkillId});
  // The heal plays the pull's release effect.
  table.Needs().effects.push_back({kGatherSkillId, SkillContentRules::Cell::ReleaseEffect, 0});
  table.Fixed<ReducedAttackSkillLogic>({1066});
}

}  // namespace riftguard
