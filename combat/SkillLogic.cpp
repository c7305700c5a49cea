/*
 * Carries one firing of a skill from its animation to its effects, and makes the one-time change
 * when a skill is gained. Init must tie the object to its skill first; without it the weak
 * reference is empty and both entry points return at once. EventTrigAction starts the animation,
 * lets PreAction do the skill's own work and then spawns the standard effects. Outside the ray,
 * the animation's end leads to RepeatStep, which fires again until atkCount is used up.
 */
#include "combat/SkillLogic.h"

#include <algorithm>
#include <array>

#include "combat/BaseRole.h"
#include "combat/BattleStats.h"
#include "combat/Monster.h"
#include "combat/Hero.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/physics/Layers.h"
#include "presentation/ModelController.h"
#include "base/DLog.h"
#include "base/Timer.h"
#include "combat/Skill.h"
#include "combat/SkillIds.h"

namespace riftguard {
namespace {

constexpr float kRepeatDelay = 0.1f;
// These place their own effects or have none.
constexpr std::array<std::int32_t, 11> kNoStandardEffects = {
    kBloomBigMoveSkillId, kTitanBigMoveSkillId, kLightningPassiveSkillId, kPlantPassiveSkillId,
    kSmallElectricRingSkillId, kSelfDestructSkillId, kElectricExplosionSkillId, kDetonateSkillId, kGatherSkillId,
    kBloomAttackSkillId, kTitanAttackSkillId};

void AfterSeconds(float seconds, std::function<void()> action) {
  auto timer = Timer::Create(seconds, true, false);
  timer->onEnd = std::move(action);
}

}  // namespace

void SkillLogic::Init(const std::shared_ptr<Skill>& pSkill) {
  skill = pSkill;
  BaseRole* holder = pSkill->holder.Get();
  auto* hero = dynamic_cast<Hero*>(holder);
  // The hero's normal attack is taken from normalSkill instead of being looked up in Skills. When
  // nothing matches, preSkill stays empty and the base PreProperty does nothing.
  if (pSkill->preID == kNormalAttackSkillId && hero) {
    preSkill = hero->normalSkill;
  } else if (holder) {
    for (const auto& own : holder->Skills)
      if (own && own->skillID == pSkill->preID) {
        preSkill = own;
        break;
      }
  }
  atkCount = pSkill->attackCount;
}

void SkillLogic::PreProperty() {
  auto pre = preSkill.lock();
  if (!pre) return;
  std::vector<std::int32_t>& chained = pre->talentExtraSkillID;
  if (std::find(chained.begin(), chained.end(), LogicID()) == chained.end()) chained.push_back(LogicID());
}

void SkillLogic::EventTrigProperty() {
  auto s = skill.lock();
  if (!s) return;
  s->damageVal = s->damageTabVal;
  PreProperty();
}

namespace {

// A hero that transforms during its ray drops the ray and its effects.
ModelController::RayCut TransformationCutsTheRay(ModelController& model) {
  // Off the hero layer the handle stays empty, so the cut condition is never met. The callbacks
  // keep a handle, not a pointer, because the hero may be gone by the time they are called.
  engine::Handle<Hero> hero;
  if (model.GetGameObject().Layer() == engine::kHeroLayer) hero = model.GetGameObject().GetComponent<Hero>();
  return {[hero] {
            const Hero* h = hero.Get();
            return h && h->isTransformed;
          },
          [hero] {
            if (Hero* h = hero.Get()) h->ClearAllSkillEffect(true);
          }};
}

}  // namespace

void SkillLogic::EventTrigAction(BaseRole* target, BaseRole* sender) {
  auto s = skill.lock();
  if (!s || !sender || sender->IsDead()) return;
  const engine::Handle<BaseRole> targetHandle(target), senderHandle(sender);
  const std::int32_t id = s->skillID;
  // Repeats come through here too, so an attackCount of 3 records three casts if the sender
  // survives.
  if (BattleStats* stats = BattleStats::Current(); stats && !dynamic_cast<Monster*>(s->holder.Get())) stats->RecordCast(id);
  ModelController* model = sender->model.Get();
  // The ray reports itself finished once its duration is over and never enters RepeatStep, so
  // attackCount does not repeat it.
  if (id == kRaySkillId) {
    auto finish = [senderHandle, id] {
      if (BaseRole* r = senderHandle.Get()) r->OnModelSkillActionFinished(id);
    };
    const float duration = s->durationVal + s->additionalExtraCtrl.duration;
    if (model)
      model->OnModelRayActionFinished(s->action, duration, finish, TransformationCutsTheRay(*model));
    else
      AfterSeconds(duration, finish);
  } else {
    auto finish = [self = shared_from_this(), targetHandle, senderHandle] { self->RepeatStep(targetHandle, senderHandle); };
    if (model)
      model->OnModelTriggerActionFinished(s->action, finish);
    else
      AfterSeconds(0.f, finish);
  }

  auto* hero = dynamic_cast<Hero*>(sender);
  // Worked out from the table value at every firing, so the series bonus never piles up: 120 with
  // a bonus of 20 gives 140 each time. It has to precede PreAction, since StandardDamage reads
  // damageVal.
  s->damageVal = s->damageTabVal + (hero ? hero->SeriesDamageBonus(static_cast<std::int32_t>(s->skillProperty)) : 0.f);
  PreAction(target, sender);

  if (s->ifReplaceLogic) return;
  if (std::find(kNoStandardEffects.begin(), kNoStandardEffects.end(), id) != kNoStandardEffects.end()) return;
  BaseRole* holder = s->holder.Get();
  if (!holder) return;
  s->TriggerSkillEffect(holder, s->releaseEffect, SkillEffectType::Release, nullptr, false, false, nullptr);
  s->TriggerSkillEffect(holder, s->pointEffect, SkillEffectType::Point, nullptr, false, false, nullptr);
  // The target is resolved again because PreAction may have removed it.
  s->TriggerSkillEffect(holder, s->bulletEffect, SkillEffectType::Bullet, targetHandle.Get(), false, false, nullptr);
}

void SkillLogic::RepeatStep(engine::Handle<BaseRole> target, engine::Handle<BaseRole> sender) {
  auto s = skill.lock();
  if (!s) return;
  // Counts 0 and 1 both mean a single firing. With 3, the count goes 3, 2, 1 and the skill fires
  // three times before the sender is told it has finished.
  if (atkCount < 2) {
    if (BaseRole* r = sender.Get()) r->OnModelSkillActionFinished(s->skillID);
    return;
  }
  --atkCount;
  AfterSeconds(kRepeatDelay, [self = shared_from_this(), target, sender] { self->EventTrigAction(target.Get(), sender.Get()); });
}

float SkillLogic::StandardDamage(const Skill& s, const BaseRole& sender) {
  // Extra damage adds percentage points before the multiplication: basic damage 200 with 120 + 30
  // gives 300.
  return sender.BasicDamange() * (s.damageVal + s.additionalExtraCtrl.damage) / 100.f;
}

void SkillLogic::LogAttack(const Skill& s, float totalRange, float totalDamage) const {
  DLog::L(DLog::ToText(LogicID()) + " 额外参数：范围" + DLog::ToText(s.additionalExtraCtrl.radius) + "，伤害" +
              DLog::ToText(s.additionalExtraCtrl.damage) + "，总范围：" + DLog::ToText(totalRange) + "，总伤害：" +
              DLog::ToText(totalDamage),
          DLog::BattleTag);
}

std::shared_ptr<Timer> SkillLogic::StartPulses(float seconds, float interval, std::function<bool()> pulse,
                                               std::function<void()> onEnd) {
  auto timer = Timer::Create(seconds, true, false);
  timer->onEnd = std::move(onEnd);
  // The timer holds this callback, so a strong reference here would let the timer keep itself
  // alive.
  const std::weak_ptr<Timer> weakTimer = timer;
  timer->SetInterval(
      interval,
      [weakTimer, pulse = std::move(pulse), stopped = false](const std::any&) mutable {
        if (stopped) return;
        if (pulse()) return;
        stopped = true;
        if (auto t = weakTimer.lock()) t->Clear();
      },
      {});
  return timer;
}

bool SkillLogic::SenderStops(const BaseRole* sender, bool alsoWhenTransformed) {
  if (!sender || sender->IsDead()) return true;
  const auto* hero = dynamic_cast<const Hero*>(sender);
  return alsoWhenTransformed && hero && hero->isTransformed;
}

}  // namespace riftguard
