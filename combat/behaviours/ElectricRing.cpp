// The electric ring (1013) and its talents: the small rings around the
// beasts (1014) and the repel of its hits (1015). Its duration, range,
// damage and cooldown strengtheners are the generic ones.
#include <glm/glm.hpp>

#include "combat/Beast.h"
#include "engine/core/object/World.h"
#include "engine/core/physics/Layers.h"
#include "engine/core/physics/PhysicsScene.h"
#include "base/Config.h"
#include "base/DLog.h"
#include "combat/Skill.h"
#include "combat/SkillIds.h"
#include "combat/behaviours/BehaviourTable.h"
#include "combat/behaviours/Families.h"

namespace riftguard {
namespace {

// Pulses around the hero for the ring's duration, the first at once; stops
// at the next pulse once the hero has died or transformed.
class ElectricRingSkillLogic : public FixedIdSkillLogic<kElectricRingSkillId> {
 protected:
  void PreAction(BaseRole* /*target*/, BaseRole* sender) override {
    auto s = skill.lock();
    if (!s || !sender) return;
    const float r = s->radius + s->additionalExtraCtrl.radius;
    const float d = StandardDamage(*s, *sender);
    const float interval = Config::SetFloatValue(s->effectVal);
    LogAttack(*s, r, d);
    StartPulses(s->GetSkillDuration(), interval,
                [weakSkill = skill, senderHandle = engine::Handle<BaseRole>(sender), r, d, interval] {
                  auto ring = weakSkill.lock();
                  BaseRole* from = senderHandle.Get();
                  if (!ring || SenderStops(from, true)) return false;
                  DLog::L(DLog::ToText(interval) + "秒伤害" + DLog::ToText(d) + ", 范围 " + DLog::ToText(r),
                          DLog::BattleTag);
                  ring->SkillAttack(from, nullptr, r, 0.f, d, 0.f, nullptr, 0, false);
                  return true;
                });
  }
};

// Once per ring pulse: every beast within the ring gets a small ring of its
// own that damages the monsters around it once a second with the beast's
// basic damage.
class SmallElectricRingSkillLogic : public FixedIdSkillLogic<kSmallElectricRingSkillId> {
 protected:
  void PreProperty() override {
    SkillLogic::PreProperty();
    if (auto s = skill.lock()) s->IsSeparateLogic = true;
  }
  void PreAction(BaseRole* /*target*/, BaseRole* sender) override {
    auto s = skill.lock();
    auto pre = preSkill.lock();
    if (!s || !pre || !sender) return;
    auto* physics = sender->GetWorld().Service<engine::PhysicsScene>();
    if (!physics) return;
    const float reach = pre->radius + pre->additionalExtraCtrl.radius;
    std::vector<engine::Handle<Beast>> beasts;
    for (engine::Collider* collider : physics->OverlapSphere(sender->GetTransform().Position(), reach,
                                                             engine::LayerMask::FromLayer(engine::kBeastLayer)))
      if (Beast* beast = collider->GetGameObject().GetComponent<Beast>()) beasts.emplace_back(beast);
    if (s->pointEffect.empty()) return;
    for (const engine::Handle<Beast>& handle : beasts) {
      Beast* beast = handle.Get();
      if (!beast || beast->IsDead()) continue;
      s->intervalVal = 1.f;
      s->TriggerSkillEffect(beast, s->pointEffect, SkillEffectType::Release, nullptr, false, false, nullptr);
    }
  }
};

// Every monster the ring damages is pushed out to the edge of the ring's
// base radius, unless a buff protects it.
class RepelSkillLogic : public FixedIdSkillLogic<1015> {
 protected:
  void PreProperty() override {
    auto s = skill.lock();
    auto pre = preSkill.lock();
    if (!s || !pre) return;
    pre->afterDamageCB = [weakPre = std::weak_ptr<Skill>(pre)](BaseRole& sender, BaseRole& target) {
      auto ring = weakPre.lock();
      if (!ring || target.IsCanRepel()) return;
      engine::Transform& moved = target.GetTransform();
      const float distance = glm::length(moved.Position() - sender.GetTransform().Position());
      // Farther out than the radius gives a negative push: it comes back in.
      moved.SetPosition(moved.Position() + moved.Up() * (ring->radius - distance));
    };
    pre->additionalExtraCtrl.buffList = s->buffList;
  }
};

}  // namespace

void AddElectricRingBehaviours(BehaviourTable& table) {
  table.Fixed<ElectricRingSkillLogic>({kElectricRingSkillId});
  table.Fixed<SmallElectricRingSkillLogic>({kSmallElectricRingSkillId});
  table.Fixed<RepelSkillLogic>({1015});
  using Level = SkillContentRules::LevelNeed;
  SkillContentRules& needs = table.Needs();
  // The small rings are the talent's point effect.
  needs.effects.push_back({kSmallElectricRingSkillId, SkillContentRules::Cell::PointEffect, 0});
  // The ring pulses every EffectValue seconds.
  needs.levels.push_back({kElectricRingSkillId, Level::Form::Number});
  needs.levels.push_back({kElectricRingSkillId, Level::Form::Positive, 0, 0, "pulse interval must be positive"});
}

}  // namespace riftguard
