/*
 * Runs one stationary summon from setup to removal. While the battle runs, the controller calls
 * CheckTargetUnit each frame; it picks the nearest monster, turns to it and fires the first skill.
 * Status passes from Idle to Attack to WaitActionFinish, and the model's finished action returns
 * it to Idle. On death the beast leaves the controller's list, plays its fall, and only then is
 * its object destroyed.
 */
#include "combat/Beast.h"

#include <algorithm>

#include "combat/GameController.h"
#include "engine/core/object/World.h"
#include "engine/core/physics/Layers.h"
#include "engine/core/physics/PhysicsScene.h"
#include "presentation/EffectSounds.h"
#include "presentation/ModelController.h"
#include "data/save/S.h"
#include "base/DLog.h"
#include "combat/Skill.h"
#include "data/tables/TableDataClassCode.h"

namespace riftguard {

// Must run before OnInit, which finds the unit by this id and turns taunting on when the damage is
// exactly 0.
void Beast::SetBeastProperty(std::int32_t id, std::int32_t ty, float bHp, float bDamage) {
  beastId = id;
  property = ty;
  SetMaxHp(bHp);
  m_basicDamange = bDamage;
}

void Beast::OnInit() {
  BaseRole::OnInit();
  mainBody = &GetGameObject();
  InitBloodBar();
  const UnitData* unit = TableDataClassCode::UnitDataTable().Find(beastId);
  if (!unit) {
    // A beast placed by hand keeps what its maker sets.
    if (beastId != 0) DLog::Error("未找到召唤兽数据：" + std::to_string(beastId));
    return;
  }
  unitTableData = *unit;
  uid = std::to_string(GetWorld().GetTime().DeltaTime() + static_cast<float>(beastId));
  area = unit->Area;
  blockNum = unit->BlockNum;
  m_damageBonus = 0.f;
  m_atkSpeed = 1.f;
  searchRange = unit->SearchRange;
  Skills.clear();
  for (std::int32_t id : unit->InitSkillIds()) Skills.push_back(Skill::Create(id, 1, this));
  isHavingTaunt = m_basicDamange == 0.f;
}

void Beast::CheckTargetUnit() {
  if (!GameController::Instance()) return;  // units decide only inside a battle
  if (IsDead() || !isCanNormalAttack || Skills.empty() || !Skills[0]) return;
  // A dead target is let go even while an action still plays; a new one is sought only after that
  // action ends.
  if (BaseRole* t = target.Get(); !t || t->IsDead()) target.Reset();
  if (status == Status::WaitActionFinish) return;
  BaseRole* t = target.Get();
  if (!t) {
    AcquireNearestTarget();
    return;
  }
  const std::shared_ptr<Skill> attack = Skills[0];
  const float d = CalculationOfDistance(t->GetTransform().Position());
  // A skill without its own range reaches as far as the two areas added: 1.5 for the beast and 0.5
  // for the target give 2.
  const float r = attack->releaseRange != 0.f ? attack->releaseRange : area + t->area;
  TowardTarget(t->GetTransform());
  if (status != Status::Attack) {
    status = Status::Attack;  // the reach is checked on the next frame
    return;
  }
  if (d > r) {
    ChangeTarget();
    status = Status::Idle;
    return;
  }
  // Set before the trigger, since an action that finishes inside that call sets Idle, which must
  // not be overwritten. The handle then tells whether the beast outlived its own attack.
  status = Status::WaitActionFinish;
  const engine::Handle<Beast> self(this);
  attack->TriggerSkillLogic(attack->skillID, this, t);
  if (self) WaitNormalAttack();
}

void Beast::AcquireNearestTarget() {
  auto* physics = GetWorld().Service<engine::PhysicsScene>();
  if (!physics) return;
  const auto found =
      physics->OverlapSphere(GetTransform().Position(), searchRange, engine::LayerMask::FromLayer(engine::kMonsterLayer));
  if (Monster* nearest = FindNearestEnemy(found, searchRange, isHavingTaunt)) {
    target = engine::Handle<BaseRole>(nearest);
    nearest->UnderAttackedEvent(this, nearest);
  }
}

void Beast::OnModelSkillActionFinished(std::int32_t /*skillID*/) { status = Status::Idle; }

void Beast::SetRoleDead() {
  const engine::Handle<Beast> self(this);
  BaseRole::SetRoleDead();
  if (!self) return;
  // Out of the battle's list at once: summons count and strengthen only the living.
  if (GameController* controller = GameController::Instance())
    std::erase_if(controller->beastPoolList, [this](const engine::Handle<Beast>& b) { return !b || b.Get() == this; });
  status = Status::Idle;
  PlayUnitSound(GetWorld(), "BeastFall");
  if (ModelController* m = model.Get()) {
    // The callback holds a handle, as the beast may be destroyed before the action ends.
    m->OnModelBoolActionFinished(std::string(S::dead), [self] {
      if (Beast* b = self.Get()) b->Vanish();
    });
  } else {
    Vanish();
  }
}

void Beast::Vanish() {
  ClearAllSkillEffect(false);
  GetWorld().Destroy(GetGameObject());
}

}  // namespace riftguard
