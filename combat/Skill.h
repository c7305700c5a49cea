#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object/GameObject.h"
#include "engine/core/object/Object.h"
#include "base/Config.h"
#include "combat/SkillTypes.h"
#include "data/tables/RoguelikeSkillLevel.h"
#include "data/tables/SkillData.h"
#include "data/tables/SkillLevel.h"

namespace riftguard {

class BaseRole;

// One skill as a unit holds it: its table values at one level, the
// modifiers other skills add during the battle, and the area attack,
// damage step and effects every behaviour uses. Always held through a
// shared_ptr (Create); timers and callbacks keep only weak references.
class Skill : public std::enable_shared_from_this<Skill> {
 public:
  using RoleCallback = std::function<void(BaseRole& sender, BaseRole& target)>;
  using EffectCallback = std::function<void(engine::GameObject* effect)>;

  Skill(std::int32_t sId, std::int32_t sLv, BaseRole* role);
  static std::shared_ptr<Skill> Create(std::int32_t sId, std::int32_t sLv, BaseRole* role) {
    return std::make_shared<Skill>(sId, sLv, role);
  }

  engine::Handle<BaseRole> holder;
  std::int32_t skillID = 0;
  std::int32_t skilllevel = 0;
  SkillType skillType = SkillType::Normal;
  SkillProperty skillProperty = SkillProperty::Physics;
  Quality quality = Quality::Common;
  std::int32_t nameID = 0;
  std::int32_t detailID = 0;
  std::int32_t costEnergy = 0;
  SkillReleaseType releaseType = SkillReleaseType::Automatic;
  float releaseRange = 0.f;
  SkillAttackRange rangeType = SkillAttackRange::Rotundity;
  float radius = 0.f;  // circle and sector radius, rectangle width; -1: no area
  float angle = 0.f;   // sector angle or rectangle length
  float damageTabVal = 0.f;
  float energyVal = 0.f;
  float durationVal = 0.f;
  float cd = 0.f;
  std::string effectVal;
  std::string showVal;
  BuffListPtr buffList;  // may be absent
  std::int32_t preID = 0;
  std::string iconPath;
  std::string action;
  std::string releaseEffect;
  std::string pointEffect;
  std::string bulletEffect;
  std::string hitEffect;
  SkillData skillTableData;
  std::optional<SkillLevel> skillLevelTableData;
  std::optional<RoguelikeSkillLevel> roguelikeSkillTableData;
  float damageVal = 0.f;
  Parameter additionalExtraCtrl;
  std::vector<std::int32_t> talentExtraSkillID;
  bool IsSeparateLogic = false;
  std::int32_t attackCount = 0;
  float talentReduceDamage = 0.f;
  float intervalVal = 0.f;
  RoleCallback targetRangeLogicCB;
  std::string fxName;
  bool ifReplaceLogic = false;
  RoleCallback afterDamageCB;
  std::function<void(engine::GameObject& effect)> bulletEffectPointCB;
  float offSetAngle = 0.f;
  engine::Handle<BaseRole> bulletTarget;

  // radius + extra radius; dir = angle + extra angle.
  float GetSkillAttackRange(float& dir) const;
  float GetSkillCD() const;
  float GetSkillDuration() const;

  // Area attack around the target, the sender or the aim marker; radius <= 0
  // hits the target alone. tarCount 0: no limit. `buff` is unused.
  void SkillAttack(BaseRole* sender, BaseRole* target, float radius, float angle, float damage, float energy,
                   const BuffList* buff, std::int32_t tarCount, bool isTargetCenter);
  void TriggerSkillLogic(std::int32_t id, BaseRole* sender, BaseRole* target);
  void TriggerRogueSkillLogic(std::int32_t id);
  void TalentSkillLogic(BaseRole* sender, BaseRole* target, bool isSeparate);
  void TriggerPassiveSkillLogic(BaseRole* sender, BaseRole* target);
  // Spawns one effect of an effect cell ("anchor;effect;delay" or "effect;delay")
  // after its delay.
  void TriggerSkillEffect(BaseRole* role, const std::string& effectDetail, SkillEffectType skillEffTy, BaseRole* tg,
                          bool isTran, bool isOwnerPoint, EffectCallback cb);
  // The damage step on one target: at once, or when the hit effect spawns.
  void DamageCalculate(BaseRole* sender, BaseRole* target, float damage);

  // The hit cell with its delay (its last field) moved on by the bullet's
  // delay, so the hit (and its damage) comes when the bullet arrives.
  static std::string ChainHitDelay(const std::string& bulletCell, const std::string& hitCell);
  // Whether `target` lies in this skill's area shape around `center`.
  bool AttackRangeDetection(const engine::Transform& center, const engine::Transform& target, float range,
                            float shapeAngle) const;

 private:
  void InitSkillData();
  void BloodDeduction(BaseRole* sender, BaseRole* target, float damage);
  // Books the health a hit took off (and a kill) to this skill.
  void RecordDamage(float healthBefore, const BaseRole* target) const;
  void PlaceEffect(engine::GameObject& effect, BaseRole& role, SkillEffectType type, BaseRole* tg, bool isOwnerPoint,
                   const EffectCallback& cb);
};

}  // namespace riftguard
