// The sprint (1058): the hero dashes forward by the skill's length, hitting
// everything along the dash, with its talents: push back (1059) and deeper
// wounds (1060).
#include <glm/glm.hpp>

#include "combat/BaseRole.h"
#include "combat/ToMove.h"
#include "combat/Skill.h"
#include "combat/behaviours/BehaviourTable.h"
#include "combat/behaviours/BuffGains.h"
#include "combat/behaviours/Families.h"

namespace riftguard {
namespace {

constexpr float kDashSpeed = 20.f;  // units per second: the dash is over within its clip

glm::vec3 Forward(const BaseRole& role) {
  const engine::GameObject* body = role.mainBody.Get();
  return body ? -body->GetTransform().Up() : glm::vec3(0.f, -1.f, 0.f);
}

class SprintSkillLogic : public FixedIdSkillLogic<1058> {
 protected:
  void PreAction(BaseRole* /*target*/, BaseRole* sender) override {
    auto s = skill.lock();
    if (!s || !sender) return;
    engine::Transform& t = sender->GetTransform();
    ToMove* mover = sender->GetGameObject().GetComponent<ToMove>();
    if (!mover) {
      mover = &sender->GetGameObject().AddComponent<ToMove>();
      mover->speed = kDashSpeed;
    }
    mover->target.Reset();
    mover->useWorldPos = false;
    mover->to = t.LocalPosition() + Forward(*sender) * s->angle;
    mover->duration = 0.f;
    mover->t = 0.f;
    mover->isDestory = false;
    mover->UseNormalScaleTime = true;
    mover->SetEnabled(true);

    float a = 0.f;
    const float r = s->GetSkillAttackRange(a);
    const float d = (100.f - s->talentReduceDamage) * StandardDamage(*s, *sender) / 100.f;
    LogAttack(*s, r, d);
    s->SkillAttack(sender, nullptr, r, a, d, s->energyVal, nullptr, 0, false);
  }
};

// Each monster the sprint hits is pushed on to about the dash's end, unless
// it cannot be pushed; the sprint's damage drops by this level's value and
// its hits slow.
class PushBackSkillLogic : public FixedIdSkillLogic<1059> {
 protected:
  void PreProperty() override {
    SkillLogic::PreProperty();
    auto s = skill.lock();
    auto pre = preSkill.lock();
    if (!s || !pre) return;
    pre->talentReduceDamage = s->damageVal;
    pre->additionalExtraCtrl.AddBuffList(s->buffList);
  }

  void PreAction(BaseRole* target, BaseRole* sender) override {
    auto pre = preSkill.lock();
    if (!pre || !target || !sender || target->IsCanRepel()) return;
    const glm::vec3 from = sender->GetTransform().Position();
    const float distance = glm::length(target->GetTransform().Position() - from);
    const float push = pre->angle - distance + sender->area;
    target->GetTransform().SetPosition(target->GetTransform().Position() + Forward(*sender) * push);
  }
};

// The sprint's hits make monsters take more damage.
class DeepeningDamageSkillLogic : public AddHitBuffsSkillLogic<1060> {};

}  // namespace

void AddSprintBehaviours(BehaviourTable& table) {
  table.Fixed<SprintSkillLogic>({1058});
  table.Fixed<PushBackSkillLogic>({1059});
  table.Fixed<DeepeningDamageSkillLogic>({1060});
}

}  // namespace riftguard
