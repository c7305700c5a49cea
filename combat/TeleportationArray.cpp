/*
 * Keeps the defended array in step with the battle: controller events set up its health and size
 * or change its health, and each frame it marks monsters in reach for teleport. OnStart takes
 * three subscriptions that lead to StageSetup and Damage, and OnDestroy gives them back. Both
 * paths end in ShowHp, and health at zero passes control to the controller's StartGameOverMode.
 */
#include "combat/TeleportationArray.h"

#include <algorithm>

#include "combat/GameController.h"
#include "combat/Monster.h"
#include "engine/core/object/World.h"
#include "engine/core/physics/Collider.h"
#include "engine/core/physics/Layers.h"
#include "engine/core/physics/PhysicsScene.h"
#include "base/Config.h"
#include "data/tables/TableDataClassCode.h"

namespace riftguard {

void TeleportationArray::OnStart() {
  // The callbacks hold a handle rather than `this`, so an event that comes after the array is gone
  // finds null and does nothing.
  const engine::Handle<TeleportationArray> self(this);
  m_initSubscription = GameController::InitCompleted.Add([self] {
    if (auto* a = self.Get()) a->StageSetup();
  });
  m_damageSubscription = GameController::TeleportCompleted.Add([self](std::int32_t da) {
    if (auto* a = self.Get()) a->Damage(static_cast<float>(da));
  });
  m_rebirthSubscription = GameController::OnTeleportRebirthEvent.Add([self] {
    // The divisor is negative, so this heals: 200 maximum health at 50 percent gives 200 * 50 /
    // -100 = -100, and Damage(-100) adds 100 without a hit flash.
    if (auto* a = self.Get()) a->Damage(a->m_maxHp * Config::BaseRecoveryPercent / -100.f);
  });
  // Setup also runs at once, besides on InitCompleted. A run that finds no controller or stage row
  // changes nothing; a successful one refills health to the maximum.
  StageSetup();
}

void TeleportationArray::OnDestroy() {
  m_initSubscription.Reset();
  m_damageSubscription.Reset();
  m_rebirthSubscription.Reset();
}

void TeleportationArray::StageSetup() {
  GameController* controller = GameController::Instance();
  const StageData* stage = controller ? TableDataClassCode::StageDataTable().Find(controller->levels) : nullptr;
  if (!stage) return;
  SetMaxHp(static_cast<float>(stage->BaseHp));
  m_range = stage->BaseRange;
  if (GetTransform().ChildCount() > 0) GetTransform().GetChild(0)->SetLocalScale(glm::vec3(m_range));
  if (auto* collider = GetGameObject().GetComponent<engine::Collider>()) collider->SetRadius(m_range * kBodyPerRange);
  ShowHp();
}

void TeleportationArray::ShowHp() {
  if (HealthBarView* bar = hpBar.Get()) {
    bar->Show(m_hp, m_maxHp);
    bar->SetVisible(true);
  }
}

void TeleportationArray::Damage(float damage) {
  m_hp -= damage;
  if (damage > 0.f) m_hitFlash = kHitFlashSeconds;
  // Clamped before ShowHp, so the bar is not given a negative health.
  if (m_hp <= 0.f) m_hp = 0.f;
  ShowHp();
  if (m_hp <= 0.f) {
    if (GameController* controller = GameController::Instance()) controller->StartGameOverMode(false, false);
  }
}

void TeleportationArray::Update() {
  // Runs before the physics check, so the flash fades even in a world without a physics scene.
  m_hitFlash = std::max(0.f, m_hitFlash - GetWorld().GetTime().DeltaTime());
  auto* physics = GetWorld().Service<engine::PhysicsScene>();
  if (!physics) return;
  for (engine::Collider* collider : physics->OverlapSphere(GetTransform().Position(), CatchRadius(),
                                                           engine::LayerMask::FromLayer(engine::kMonsterLayer))) {
    auto* monster = collider->GetGameObject().GetComponent<Monster>();
    if (!monster || monster->IsDead()) continue;
    const Status s = monster->status;
    // Monsters in these states are left alone. Those marked below enter Teleport themselves, so
    // the next frame's query passes over them while they stay in it.
    if (s == Status::Move || s == Status::Attack || s == Status::Teleport || s == Status::WaitActionFinish) continue;
    monster->isTeleport = true;
    monster->status = Status::Teleport;
  }
}

}  // namespace riftguard
