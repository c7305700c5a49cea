// The ray (1051) and its talents: the detonation of the monsters it hit
// (1052) and the poison deepening of its hits (1053). Its duration, range,
// damage and cooldown strengtheners are the generic ones.
#include <cmath>
#include <vector>

#include "combat/Monster.h"
#include "base/DLog.h"
#include "combat/Buff.h"
#include "combat/Skill.h"
#include "combat/SkillIds.h"
#include "combat/behaviours/BehaviourTable.h"
#include "combat/behaviours/Families.h"

namespace riftguard {
namespace {

constexpr float kRaySecondsPerHit = 1.f;
constexpr std::int32_t kPoisonBuffId = 1;

// One firing of the ray: the monsters its hits armed with a detonation.
// It lives while the ray lasts; detonations armed by it expire with it.
struct RayFiring {
  std::vector<engine::Handle<BaseRole>> armed;
};

// The ray whose hit is being dealt right now: its per-target talents fire
// inside its own area attack.
std::weak_ptr<RayFiring> g_rayHitting;

class RayHitScope {
 public:
  explicit RayHitScope(const std::shared_ptr<RayFiring>& firing) : m_previous(g_rayHitting) { g_rayHitting = firing; }
  ~RayHitScope() { g_rayHitting = m_previous; }
  RayHitScope(const RayHitScope&) = delete;
  RayHitScope& operator=(const RayHitScope&) = delete;

 private:
  std::weak_ptr<RayFiring> m_previous;
};

bool SameFiring(const std::weak_ptr<RayFiring>& a, const std::weak_ptr<RayFiring>& b) {
  return !a.owner_before(b) && !b.owner_before(a);
}

// A monster's death step set by the detonation: an area around the dying
// monster. Goes off once, and only while the ray that armed it lasts.
struct DetonateStep {
  std::weak_ptr<Skill> skill;
  engine::Handle<BaseRole> sender;
  engine::Handle<BaseRole> monster;
  std::weak_ptr<RayFiring> ray;
  bool armedByRay = false;
  std::shared_ptr<bool> spent = std::make_shared<bool>(false);

  void operator()() const {
    if (*spent) return;
    *spent = true;
    BaseRole* dying = monster.Get();
    if (!dying) return;
    if (const auto* mine = dying->selfDestructCB.target<DetonateStep>(); mine && mine->spent == spent)
      dying->selfDestructCB = nullptr;
    auto s = skill.lock();
    BaseRole* from = sender.Get();
    if (!s || !from || (armedByRay && ray.expired())) return;
    s->SkillAttack(from, dying, s->radius, 0.f, from->BasicDamange() * s->damageVal / 100.f, 0.f, nullptr, 0, true);
    if (BaseRole* at = monster.Get())
      s->TriggerSkillEffect(at, s->pointEffect, SkillEffectType::Point, nullptr, false, true, nullptr);
  }
};

// Takes off the detonations this firing armed; other rays' and other
// skills' death steps stay.
void Disarm(const std::shared_ptr<RayFiring>& firing) {
  const std::weak_ptr<RayFiring> self = firing;
  for (const engine::Handle<BaseRole>& handle : firing->armed) {
    BaseRole* monster = handle.Get();
    if (!monster) continue;
    if (const auto* step = monster->selfDestructCB.target<DetonateStep>(); step && SameFiring(step->ray, self))
      monster->selfDestructCB = nullptr;
  }
  firing->armed.clear();
}

// A beam in the skill's shape ahead of the hero, hitting once a second for
// its duration, the first at once; stops at the next hit once the hero has
// died or transformed.
class RaySkillLogic : public FixedIdSkillLogic<kRaySkillId> {
 protected:
  void PreAction(BaseRole* /*target*/, BaseRole* sender) override {
    auto s = skill.lock();
    if (!s || !sender) return;
    const float r = s->radius + s->additionalExtraCtrl.radius;
    const float a = s->angle + s->additionalExtraCtrl.angle;
    const float d = StandardDamage(*s, *sender);
    LogAttack(*s, r, d);
    auto firing = std::make_shared<RayFiring>();
    StartPulses(
        s->GetSkillDuration(), kRaySecondsPerHit,
        [weakSkill = skill, senderHandle = engine::Handle<BaseRole>(sender), firing, r, a, d] {
          auto ray = weakSkill.lock();
          BaseRole* from = senderHandle.Get();
          if (!ray || SenderStops(from, true)) return false;
          DLog::L("每秒伤害" + DLog::ToText(d) + ", 范围 " + DLog::ToText(r), DLog::BattleTag);
          const RayHitScope scope(firing);
          ray->SkillAttack(from, nullptr, r, a, d, 0.f, nullptr, 0, false);
          return true;
        },
        [firing] { Disarm(firing); });
  }
};

// Per monster the ray hits: the monster explodes if it dies while the ray
// lasts.
class DetonateSkillLogic : public FixedIdSkillLogic<kDetonateSkillId> {
 protected:
  void PreAction(BaseRole* target, BaseRole* sender) override {
    auto* monster = dynamic_cast<Monster*>(target);
    if (skill.expired() || !monster || !sender) return;
    DetonateStep step{skill, engine::Handle<BaseRole>(sender), engine::Handle<BaseRole>(monster), {}, false};
    if (auto firing = g_rayHitting.lock()) {
      step.ray = firing;
      step.armedByRay = true;
      firing->armed.emplace_back(monster);
    }
    monster->selfDestructCB = std::move(step);
  }
};

// The ray's hits give each poison on the monster a one-time bonus for its
// next tick, a share of its damage per second.
class PoisonDeepensSkillLogic : public FixedIdSkillLogic<1053> {
 protected:
  void PreProperty() override {
    auto s = skill.lock();
    auto pre = preSkill.lock();
    if (!s || !pre) return;
    pre->afterDamageCB = [percent = s->damageVal](BaseRole& /*sender*/, BaseRole& target) {
      if (!target.IsPoisoning()) return;
      for (const std::shared_ptr<Buff>& buff : target.Buffs)
        if (buff && buff->buffID == kPoisonBuffId) buff->AddbuffDamage = std::ceil(buff->buffTotalDamage * percent / 100.f);
    };
  }
};

}  // namespace

void AddRayBehaviours(BehaviourTable& table) {
  table.Fixed<RaySkillLogic>({kRaySkillId});
  table.Fixed<DetonateSkillLogic>({kDetonateSkillId});
  table.Fixed<PoisonDeepensSkillLogic>({1053});
  SkillContentRules& needs = table.Needs();
  // The model plays the ray's start, its loop for the duration and its end.
  needs.actions.push_back({kRaySkillId, 3, "the ray names three animation states"});
  // A monster that blows up plays the talent's point effect.
  needs.effects.push_back({kDetonateSkillId, SkillContentRules::Cell::PointEffect, 0});
}

}  // namespace riftguard
