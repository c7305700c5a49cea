#pragma once
#include <cstdint>

#include "combat/BaseRole.h"
#include "engine/core/object/Component.h"
#include "base/Subscription.h"
#include "presentation/ArrayHealthLook.h"

namespace riftguard {

// The array the player defends: health and size from the stage, catches
// idle monsters that come close, loses health on every completed teleport;
// its fall is the defeat (after the one relive offer).
class TeleportationArray : public engine::Component, public ArrayHealthLook {
 public:
  bool UsesLateUpdate() const override { return false; }  // Update only
  float Hp() const { return m_hp; }
  float MaxHp() const { return m_maxHp; }
  void SetMaxHp(float v) { m_hp = m_maxHp = v; }
  float Range() const { return m_range; }
  float rangeOffset = 4.5f;
  // The health bar's fill, as the HUD shows it.
  float BarFill() const { return m_maxHp > 0.f ? m_hp / m_maxHp : 0.f; }
  // The array's own health bar, always shown and not turned to the camera.
  engine::Handle<HealthBarView> hpBar;

  // hp -= damage (negative heals, no upper clamp), shown on the bar; at 0 the
  // battle is lost.
  void Damage(float damage);
  // Seconds of the hit flash still to show (a teleport that got through).
  float HitFlash() const { return m_hitFlash; }
  static constexpr float kHitFlashSeconds = 0.3f;
  void StageSetup();
  // The catch radius of idle monsters.
  float CatchRadius() const { return m_range * rangeOffset - 0.2f; }
  // The array's collider radius: what segment queries of units meet.
  static constexpr float kBodyPerRange = ArrayHealthLook::kBodyPerRange;

  float LookHealthFill() const override { return m_maxHp > 0.f ? BarFill() : 1.f; }
  float LookHitFlash() const override { return m_hitFlash / kHitFlashSeconds; }

 protected:
  void OnStart() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ShowHp();
  float m_hp = 0.f;
  float m_maxHp = 0.f;
  float m_range = 1.f;
  float m_hitFlash = 0.f;
  Subscription m_initSubscription, m_damageSubscription, m_rebirthSubscription;
};

}  // namespace riftguard
