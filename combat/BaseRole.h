#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/object/Component.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Object.h"
#include "engine/core/physics/Collider.h"
#include "base/Multicast.h"

namespace riftguard {

class Buff;
class DamageNumberView;
class HealthBarView;
class ModelController;
class Monster;
class Skill;

// What a unit is doing this frame.
enum class Status : std::int32_t {
  Idle = 0,
  Move = 1,
  SelectedSkill = 2,
  Attack = 3,
  BigMove = 4,
  Teleport = 5,
  WaitActionFinish = 6
};

// Base of every battle unit: health and combat numbers, the one path of
// health changes, action state, its skills, buffs and effects, blocking,
// facing and effect anchors. Skills and buffs are owned here; everything
// else refers to units through handles.
class BaseRole : public engine::Component {
 public:
  // The battle controller runs every unit's decision; units have no frame hooks.
  bool UsesFrameUpdates() const override { return false; }

  // Raised for every unit that dies.
  static inline Multicast<BaseRole&> onRoleDead;

  std::string uid;
  float searchRange = 0.f;
  std::int32_t blockNum = 0;
  float area = 0.f;  // body radius
  bool isTaunt = false;
  engine::Handle<BaseRole> tauntRole;
  bool isCanNormalAttack = true;
  bool isDeleteTarget = false;  // only while withdrawing from the target
  engine::Handle<BaseRole> target;
  engine::Handle<engine::GameObject> mainBody;  // the part turned to face targets
  engine::Handle<ModelController> model;
  Status status = Status::Idle;
  std::vector<std::shared_ptr<Skill>> Skills;  // [0] is the normal attack
  std::vector<std::shared_ptr<Buff>> Buffs;    // in order of application
  std::vector<engine::Handle<engine::GameObject>> Effects;
  std::function<void()> selfDestructCB;
  engine::Handle<engine::Transform> hpRoot, buffRoot, cdRoot, numRoot;
  engine::Handle<HealthBarView> bar;
  engine::Handle<DamageNumberView> dNum;
  bool isOnce = false;  // first damage of this object reported
  std::vector<engine::Handle<BaseRole>> underAttackedList;

  BaseRole() = default;
  // A copy keeps the numbers, not the lists, buffs or links of the original.
  BaseRole(const BaseRole& other);
  ~BaseRole() override;

  void InitData() { OnInit(); }

  // --- Numbers ---
  float Hp() const { return m_hp; }
  float MaxHp() const { return m_maxHp; }
  // Also fills health up to the new maximum.
  void SetMaxHp(float v);
  bool IsDead() const { return m_hp <= 0.f; }
  bool IsBlock() const { return static_cast<std::int32_t>(underAttackedList.size()) >= blockNum; }
  // The buffed values: the unit's own value with the factors of the buffs
  // that are running on it now.
  float BasicDamange() const;
  float DamageBonus() const;
  float AtkSpeed() const;
  float Speed() const;
  // The unit's own values, without buffs.
  void SetBasicDamangeValue(float s) { m_basicDamange = s; }
  void SetDamageBonusValue(float d) { m_damageBonus = d; }
  void SetAtkSpeedValue(float s) { m_atkSpeed = s; }
  void SetSpeedValue(float s) { m_speed = s; }
  // Flags that running buffs set.
  bool IsPoisoning() const;
  bool IsVertigo() const;
  bool IsCanVertigo() const;
  bool IsCanRepel() const;

  // The one path of health changes: f > 0 heals, f < 0 damages; isFirst
  // allows it on a unit at 0 health (spawn, relive).
  void SetHpValue(float f, bool isShowNum, bool isFirst);

  // --- Blocking ---
  void UnderAttackedEvent(BaseRole* owner, BaseRole* targetRole);
  void ChangeTarget();

  // Nearest live monster among the colliders, strictly closer than
  // maxDistance; blocked ones only with isHavingTaunt. Ties: earlier collider.
  Monster* FindNearestEnemy(const std::vector<engine::Collider*>& enemyList, float maxDistance,
                            bool isHavingTaunt) const;
  float CalculationOfDistance(const glm::vec3& point) const;
  // Normal-attack cooldown: Skills[0]'s cooldown times the attack speed.
  void WaitNormalAttack();

  // --- Buffs and effects ---
  void OnAddRemoveBuff(const std::shared_ptr<Buff>& buff, bool addBuff);
  void ClearBuff();
  const std::vector<std::int32_t>& GetAllBuffIDs();
  // Start and end hooks of buff behaviours report here; the buffed values
  // and flags are derived from the buffs started and not yet ended.
  void OnBuffStarted(const std::shared_ptr<Buff>& buff);
  void OnBuffEnded(const Buff& buff);
  void ClearAllSkillEffect(bool ifReserve);
  engine::Transform* GetFxAnchor(const std::string& name) const;
  // Hit flash: the hit material on the unit's mesh for 0.05 s.
  void HitEffect();
  void InitBloodBar();
  void InitDamageNum();

  virtual void OnInit();
  virtual void OnHpChange() {}
  virtual void CheckTargetUnit() {}
  virtual void TowardTarget(const engine::Transform& targetTran);
  virtual void OnModelSkillActionFinished(std::int32_t /*skillID*/) {}
  virtual void InitModel();
  virtual void SetRoleDead();

 protected:
  // The transform under which GetFxAnchor looks; the hero overrides it.
  virtual engine::Transform* FxAnchorParent() const;
  float m_hp = 0.f;
  float m_maxHp = 0.f;
  float m_basicDamange = 0.f;
  float m_damageBonus = 0.f;
  float m_atkSpeed = 1.f;
  float m_speed = 0.f;

 private:
  std::vector<std::int32_t> m_buffIds;
  std::vector<std::shared_ptr<Buff>> m_runningBuffs;  // started, end hook not yet run
};

// Overhead health bar and floating damage number of a unit; the battle HUD
// gives the concrete widgets.
class HealthBarView : public engine::Component {
 public:
  virtual void Show(float hp, float maxHp) = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual bool IsVisible() const = 0;
};
class DamageNumberView : public engine::Component {
 public:
  virtual void ShowNum(float amount) = 0;
  // Health gained (regeneration, heals), shown apart from the hits.
  virtual void ShowHeal(float amount) = 0;
  virtual void Hide() = 0;
};
// The overhead dial of a monster charging its teleport.
class ChargeDialView : public engine::Component {
 public:
  virtual void SetFill(float fill) = 0;  // 0..1
  virtual void SetVisible(bool visible) = 0;
};

}  // namespace riftguard
