/*
 * Applies an area's damage and buffs on a timer. Update adds up frame time and calls Check when an
 * interval is full; Check releases the units of the last round, finds those now in range and gives
 * them buffs, damage or both. When Check returns false, the object is destroyed. The skill is held
 * weakly: once it is gone the area deals no damage, though its buffs still go out.
 */
#include "combat/FxCheckEvent.h"

#include <algorithm>

#include "combat/Beast.h"
#include "combat/Hero.h"
#include "combat/Monster.h"
#include "engine/core/object/World.h"
#include "engine/core/physics/Layers.h"
#include "engine/core/physics/PhysicsScene.h"
#include "combat/Buff.h"
#include "combat/Skill.h"

namespace riftguard {

// Copies only the area's settings; skill, sender, callbacks and running state start at their
// defaults, so each copy needs its own.
FxCheckEvent::FxCheckEvent(const FxCheckEvent& other)
    : engine::Component(other),
      range(other.range),
      intervalTime(other.intervalTime),
      tgLayer(other.tgLayer),
      buffList(other.buffList),
      ifDamageAddBuff(other.ifDamageAddBuff) {}

void FxCheckEvent::OnStart() {
  range = std::max(range, 0.f);
  auto s = skill.lock();
  const BaseRole* owner = sender.Get();
  // Fixed once at the start: basic damage 200 with a skill at 150 percent and 20 extra gives 340
  // for every hit.
  damage = s && owner ? owner->BasicDamange() * (s->damageVal + s->additionalExtraCtrl.damage) / 100.f : 0.f;
  // Starting at a full interval makes the first Update check at once; with intervalCB or
  // ifDamageAddBuff the first check waits one interval.
  t = (intervalCB || ifDamageAddBuff) ? 0.f : intervalTime;
}

void FxCheckEvent::Update() {
  if (m_gone) return;
  t += GetWorld().GetTime().DeltaTime();
  if (t < intervalTime) return;
  t -= intervalTime;
  if (!Check()) {
    m_gone = true;
    GetWorld().Destroy(GetGameObject());
  }
}

bool FxCheckEvent::Check() {
  if (intervalCB) intervalCB();
  const std::vector<engine::Handle<BaseRole>> previous = std::move(hitList);
  hitList.clear();
  for (const auto& handle : previous)
    if (BaseRole* role = handle.Get()) role->ClearBuff();

  engine::PhysicsScene* physics = GetWorld().Service<engine::PhysicsScene>();
  if (!physics) return true;
  const engine::LayerMask mask = tgLayer == 1 ? engine::LayerMask::FromLayer(engine::kHeroLayer) |
                                                    engine::LayerMask::FromLayer(engine::kBeastLayer)
                                              : engine::LayerMask::FromLayer(engine::kMonsterLayer);
  // Collected as handles first, because a hit or its callback may destroy units still waiting in
  // the list.
  std::vector<engine::Handle<BaseRole>> units;
  for (engine::Collider* collider : physics->OverlapSphere(GetTransform().Position(), range, mask)) {
    engine::GameObject& object = collider->GetGameObject();
    BaseRole* unit = nullptr;
    if (tgLayer != 1)
      unit = object.GetComponent<Monster>();
    else if (object.Name().find("Hero") != std::string::npos)
      unit = object.GetComponent<Hero>();
    else
      unit = object.GetComponent<Beast>();
    units.emplace_back(unit);
  }
  for (const auto& handle : units) {
    BaseRole* unit = handle.Get();
    if (!unit || unit->IsDead() || handle == initiator) continue;
    auto s = skill.lock();
    if (!buffList.empty()) {
      for (const BuffDataStruct& entry : buffList) {
        auto buff = Buff::Create(entry.bID, entry.bLV, false);
        if (!buff) continue;
        if (s) {
          buff->skillID = s->skillID;
          buff->additionalExtraCtrl = s->additionalExtraCtrl;
        }
        if (BaseRole* u = handle.Get()) buff->TriggerBuffLogic(sender.Get(), u);
      }
      hitList.push_back(handle);
      // With buffs alone the hit is complete here; an interval of 0 or less then stops after this
      // first unit.
      if (!ifDamageAddBuff) {
        if (intervalTime <= 0.f) return false;
        continue;
      }
    }
    if (s && handle.Get()) s->SkillAttack(sender.Get(), handle.Get(), 0.f, 0.f, damage, 0.f, nullptr, 0, false);
    if (cb && sender.Get() && handle.Get()) cb(*sender.Get(), *handle.Get());
    if (intervalTime <= 0.f) return false;
  }
  return true;
}

}  // namespace riftguard
