/*
 * Loads a skill's values from the tables and carries an attack through to its damage, buffs and
 * effects. SkillAttack gathers monsters with a physics query, trims them by shape and hands each
 * to DamageCalculate, which either calls BloodDeduction directly or waits for the hit effect that
 * TriggerSkillEffect spawns on a timer. Talent and passive skills are chained on from the attack
 * through TalentSkillLogic and TriggerSkillLogic. Damage, callbacks and delays can outlive a unit,
 * so pointers are kept as handles or weak references and read again after such steps.
 */
#include "combat/Skill.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "combat/BattleStats.h"
#include "combat/Beast.h"
#include "combat/Hero.h"
#include "combat/Monster.h"
#include "combat/ToMove.h"
#include "combat/WarningMarker.h"
#include "engine/core/object/World.h"
#include "engine/core/physics/Layers.h"
#include "engine/core/physics/PhysicsScene.h"
#include "engine/core/render/ParticleEmitter.h"
#include "combat/FxCheckEvent.h"
#include "presentation/FxController.h"
#include "presentation/ParticleAutoDestruction.h"
#include "base/DLog.h"
#include "base/PathUtil.h"
#include "base/ResLoader.h"
#include "base/Timer.h"
#include "combat/Buff.h"
#include "combat/SkillIds.h"
#include "combat/SkillLogic.h"
#include "data/tables/CellLists.h"
#include "data/tables/TableDataClassCode.h"

namespace riftguard {
namespace {

constexpr std::int32_t kPoisonBuffId = 1;
constexpr float kNormalizeEpsilon = 1e-5f;

// Vectors shorter than 1e-5 become zero instead of being divided by a length near zero. The dot
// products built on them are then 0, not NaN.
glm::vec3 NormalizedOrZero(const glm::vec3& v) {
  const float length = glm::length(v);
  return length < kNormalizeEpsilon ? glm::vec3(0.f) : v / length;
}

std::string ShortestText(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// In an effect cell the last field is the delay: "a;b;0.5" gives 0.5.
float LastFieldValue(const std::string& cell) {
  const std::vector<std::string_view> parts = SplitCell(cell, ';');
  return parts.empty() ? 0.f : Config::SetFloatValue(parts.back());
}

engine::PhysicsScene* Physics(const BaseRole& role) { return role.GetWorld().Service<engine::PhysicsScene>(); }

}  // namespace

// Id 0 leaves the defaults in place. Loading runs inside the constructor, before a shared_ptr owns
// the object, so nothing in InitSkillData may use shared_from_this.
Skill::Skill(std::int32_t sId, std::int32_t sLv, BaseRole* role) : holder(role), skillID(sId), skilllevel(sLv) {
  if (sId != 0) InitSkillData();
}

// With bullet cell "a;b;0.5" and hit cell "c;d;0.25" the result is "c;d;0.75". If either cell is
// empty, the hit cell comes back unchanged.
std::string Skill::ChainHitDelay(const std::string& bulletCell, const std::string& hitCell) {
  if (bulletCell.empty() || hitCell.empty()) return hitCell;
  const float total = LastFieldValue(bulletCell) + LastFieldValue(hitCell);
  // Only the delay field changes: anchor and effect names may hold the same digits.
  const std::size_t lastSeparator = hitCell.rfind(';');
  // Without a separator the whole cell counts as the delay and is replaced by the sum.
  const std::string head = lastSeparator == std::string::npos ? std::string() : hitCell.substr(0, lastSeparator + 1);
  return head + ShortestText(total);
}

// Reads the base row first, then the level row, then parses the buff and range cells. A missing
// row is logged and ends the load there, so later fields keep their defaults.
void Skill::InitSkillData() {
  const SkillData* row = TableDataClassCode::SkillDataTable().Find(skillID);
  if (!row) {
    DLog::Error("技能表中没有该技能：" + std::to_string(skillID));
    return;
  }
  skillTableData = *row;
  skillType = static_cast<SkillType>(row->Type);
  skillProperty = static_cast<SkillProperty>(row->Property);
  quality = static_cast<Quality>(row->Rank);
  nameID = row->Name;
  detailID = row->Detail;
  costEnergy = row->CostEnergy;
  releaseType = static_cast<SkillReleaseType>(row->ReleaseType);
  releaseRange = row->ReleaseRange;
  preID = row->PreID;
  iconPath = row->Icon;
  action = row->Action;
  releaseEffect = row->ReleaseEffect;
  pointEffect = row->PointEffect;
  bulletEffect = row->BulletEffect;
  // Uses the bulletEffect member, so that assignment has to come first.
  hitEffect = ChainHitDelay(bulletEffect, row->HitEffect);

  const std::string key = TableKey(skillID, skilllevel);
  std::string attackRange;
  std::string buffCell;
  // Both level tables share these columns.
  auto takeLevel = [&](const auto& level) {
    damageTabVal = static_cast<float>(level.DamageValue);
    durationVal = level.DurationValue;
    cd = level.CD;
    effectVal = level.EffectValue;
    showVal = level.ShowValue;
    attackRange = level.AttackRange;
    buffCell = level.BuffID;
  };
  // The type picks one level table and the other is not tried. Roguelike levels leave energyVal at
  // 0.
  const bool roguelike = skillType == SkillType::SkillTalent || skillType == SkillType::RoguelikeSkill;
  const RoguelikeSkillLevel* roguelikeLevel =
      roguelike ? TableDataClassCode::RoguelikeSkillLevelTable().Find(key) : nullptr;
  const SkillLevel* level = roguelike ? nullptr : TableDataClassCode::SkillLevelTable().Find(key);
  if (!roguelikeLevel && !level) {
    DLog::Error("技能等级表中没有该等级：" + key);
    return;
  }
  if (roguelikeLevel) {
    roguelikeSkillTableData = *roguelikeLevel;
    takeLevel(*roguelikeLevel);
  } else {
    skillLevelTableData = *level;
    takeLevel(*level);
    energyVal = static_cast<float>(level->EnergyValue);
  }
  if (!buffCell.empty()) {
    buffList = std::make_shared<BuffList>();
    for (const BuffRef& ref : ParseBuffList(buffCell)) buffList->push_back({ref.buffId, ref.level});
  }
  if (attackRange.empty()) {
    // A negative radius sends SkillAttack down its single-target path when it is passed on as the
    // attack radius.
    radius = -1.f;
    return;
  }
  const std::vector<std::string_view> parts = SplitCell(attackRange, '|');
  // A cell that is not "shape|size" falls back to a circle of radius 0.
  if (parts.size() != 2) {
    rangeType = SkillAttackRange::Rotundity;
    radius = 0.f;
    return;
  }
  rangeType = static_cast<SkillAttackRange>(Config::SetIntValue(parts[0]));
  if (rangeType == SkillAttackRange::Rotundity) {
    radius = Config::SetFloatValue(parts[1]);
  } else {
    // Sectors and rectangles take two numbers: "90,4" gives angle 90 and radius 4, which a
    // rectangle reads as length 90 and width 4. A missing number becomes 0.
    const std::vector<std::string_view> sizes = SplitCell(parts[1], ',');
    angle = sizes.empty() ? 0.f : Config::SetFloatValue(sizes[0]);
    radius = sizes.size() > 1 ? Config::SetFloatValue(sizes[1]) : 0.f;
  }
}

float Skill::GetSkillAttackRange(float& dir) const {
  dir = angle + additionalExtraCtrl.angle;
  return radius + additionalExtraCtrl.radius;
}

// The flat reduction comes off before the percentage: cd 10, reduction 2 and bonus 25 give 8 *
// 0.75 = 6. The bonus needs a Hero holder and a Physics skill, and the result is not clamped.
float Skill::GetSkillCD() const {
  float value = cd - additionalExtraCtrl.cd;
  const Hero* hero = dynamic_cast<const Hero*>(holder.Get());
  if (hero && skillProperty == SkillProperty::Physics) value *= 1.f - hero->PhysicalSkillCDBonus / 100.f;
  return value;
}

float Skill::GetSkillDuration() const { return durationVal + additionalExtraCtrl.duration; }

// The single-target path can hit whatever unit it is given, while the area path queries the
// monster layer and so damages monsters only.
void Skill::SkillAttack(BaseRole* sender, BaseRole* target, float attackRadius, float attackAngle, float damage,
                        float energy, const BuffList* /*buff*/, std::int32_t tarCount, bool isTargetCenter) {
  if (!sender) return;
  // Stays null when the attack should centre on a target but none was given; the area path then
  // gives up below.
  const engine::Transform* center = nullptr;
  if (releaseType == SkillReleaseType::PointRotundity)
    center = WarningMarker::InitWarningObj();
  else if (isTargetCenter && target)
    center = &target->GetTransform();
  else if (!isTargetCenter)
    center = &sender->GetTransform();
  Hero* hero = dynamic_cast<Hero*>(sender);

  // This path runs no talent logic, and it pays the energy once the target has been handed to the
  // damage step.
  if (attackRadius <= 0.f) {
    if (!target) return;
    DamageCalculate(sender, target, damage);
    if (energy > 0.f && hero) hero->SetMpValue(energy);
    return;
  }
  engine::PhysicsScene* physics = Physics(*sender);
  if (!center || !physics) return;
  // For a rectangle attackAngle carries the length, so the query has to reach that far. The exact
  // shape is tested per monster further down.
  const float queryRadius = rangeType == SkillAttackRange::Rectangle ? attackAngle : attackRadius;
  // Handles: a damage step may destroy units while the list is walked.
  std::vector<engine::Handle<Monster>> found;
  for (engine::Collider* collider :
       physics->OverlapSphere(center->Position(), queryRadius, engine::LayerMask::FromLayer(engine::kMonsterLayer)))
    found.emplace_back(collider->GetGameObject().GetComponent<Monster>());
  // With nobody in reach the separate talents still run, but no energy is paid.
  if (found.empty()) {
    TalentSkillLogic(sender, target, true);
    return;
  }
  if (tarCount == 0) tarCount = static_cast<std::int32_t>(found.size());
  // The centre may belong to a unit that this very attack destroys, so it is looked up again for
  // each monster.
  const engine::Handle<engine::Transform> centerHandle(center);
  std::int32_t hits = 0;
  for (const engine::Handle<Monster>& handle : found) {
    // Only monsters inside the shape count towards the limit; those skipped below do not use it
    // up.
    if (hits >= tarCount) break;
    Monster* monster = handle.Get();
    const engine::Transform* c = centerHandle.Get();
    if (!monster || !c) continue;
    if (!AttackRangeDetection(*c, monster->GetTransform(), attackRadius, attackAngle)) continue;
    DamageCalculate(sender, monster, damage);
    // The handle is read again because the damage step may have destroyed the monster; the talent
    // then receives a null target.
    TalentSkillLogic(sender, handle.Get(), false);
    ++hits;
  }
  // Separate talents run once per attack, after the hits, even when the shape test rejected
  // everyone.
  TalentSkillLogic(sender, target, true);
  if (energy > 0.f && hits > 0 && hero) hero->SetMpValue(energy);
}

// Works from the centre's local axes: -Y is forward and +X is sideways. Range and shapeAngle
// change meaning with rangeType.
bool Skill::AttackRangeDetection(const engine::Transform& center, const engine::Transform& targetTran, float range,
                                 float shapeAngle) const {
  glm::quat rotation = center.Rotation();
  // A centre with no rotation of its own takes its direction from its first child, if it has one.
  if (center.EulerAngles() == glm::vec3(0.f) && center.ChildCount() > 0) rotation = center.GetChild(0)->Rotation();
  const glm::vec3 facing = NormalizedOrZero(rotation * glm::vec3(0.f, -1.f, 0.f));
  const glm::vec3 side = NormalizedOrZero(rotation * glm::vec3(1.f, 0.f, 0.f));
  const glm::vec3 d = targetTran.Position() - center.Position();
  const float distance = glm::length(d);
  switch (rangeType) {
    case SkillAttackRange::Rotundity:
      return distance <= range;
    case SkillAttackRange::Sector: {
      // The sector leaves out its outer rim, while the circle above includes it.
      if (distance >= range) return false;
      const float dot = std::clamp(glm::dot(facing, NormalizedOrZero(d)), -1.f, 1.f);
      // The angle is split evenly about the facing: 90 reaches 45 degrees to either side. A target
      // exactly on the centre has dot 0, counts as 90 degrees off and is hit only from a
      // shapeAngle of about 180 up.
      return glm::degrees(std::acos(dot)) <= shapeAngle / 2.f;
    }
    case SkillAttackRange::Rectangle: {
      // Here range is the width and shapeAngle the length.
      const float ahead = glm::dot(d, facing);
      // With width 2 and length 5, a target 3 ahead and 0.8 aside is hit; at 1.2 aside it is
      // missed, since half the width is 1.
      return ahead > 0.f && ahead <= shapeAngle && std::abs(glm::dot(d, side)) <= range / 2.f;
    }
  }
  return false;
}

void Skill::DamageCalculate(BaseRole* sender, BaseRole* target, float damage) {
  if (!target) return;
  if (hitEffect.empty()) {
    BloodDeduction(sender, target, damage);
    return;
  }
  // The effect may spawn after a delay. Damage is dropped if the skill or target is gone by then,
  // but a vanished sender is passed on as null and the hit still lands.
  std::weak_ptr<Skill> self = weak_from_this();
  engine::Handle<BaseRole> senderHandle(sender), targetHandle(target);
  TriggerSkillEffect(target, hitEffect, SkillEffectType::Hit, nullptr, false, false,
                     [self, senderHandle, targetHandle, damage](engine::GameObject*) {
                       auto skill = self.lock();
                       BaseRole* t = targetHandle.Get();
                       if (skill && t) skill->BloodDeduction(senderHandle.Get(), t, damage);
                     });
}

// Settles one hit in a fixed order: taunt, rounding, poison burst, resistance, health, statistics,
// callbacks, buffs. The sender may be null; the target must not be.
void Skill::BloodDeduction(BaseRole* sender, BaseRole* target, float damage) {
  // A zero-damage hit from a beast is a taunt. It ends here, without hit effect, statistics or
  // buffs, and does nothing while the beast is blocked.
  if (auto* beast = dynamic_cast<Beast*>(sender); beast && damage == 0.f) {
    if (!beast->IsBlock()) {
      target->isTaunt = true;
      target->tauntRole = beast;
    }
    return;
  }
  damage = std::ceil(damage);
  target->HitEffect();
  if (skillID == kPoisonousExplosionSkillId && target->IsPoisoning()) {
    const float e = Config::SetFloatValue(effectVal);
    const float senderDamage = sender ? sender->BasicDamange() : 0.f;
    float sum = 0.f;
    // Walks a copy, because ClearBuff may change the target's own list.
    const std::vector<std::shared_ptr<Buff>> buffs = target->Buffs;
    for (const std::shared_ptr<Buff>& buff : buffs) {
      if (buff->buffID != kPoisonBuffId) continue;
      // Turns each poison into burst damage. With effect value 50, no extra, duration 4, sender
      // damage 100 and poison value 10: 50 * (4 * 10) / 100 = 20. Without a sender the sum is 0,
      // yet the poison is still cleared.
      sum += (e + additionalExtraCtrl.buffDamage) *
             (buff->durationVal * std::ceil(senderDamage * buff->damageVal / 100.f)) / 100.f;
      buff->ClearBuff();
    }
    damage += std::ceil(sum);
  }
  if (auto* monster = dynamic_cast<Monster*>(target)) {
    const float resistance = monster->InjuryList[static_cast<std::size_t>(skillProperty)];
    // Resistance is a percentage that also covers the poison burst: 30 against 50 damage leaves
    // 35. Zero or negative entries change nothing.
    if (resistance > 0.f) damage = std::ceil((100.f - resistance) * damage / 100.f);
  }
  const engine::Handle<BaseRole> senderHandle(sender), targetHandle(target);
  // Must be read before the health changes, as the target may not survive the next call.
  const float healthBefore = target->Hp();
  target->SetHpValue(-damage, true, false);
  RecordDamage(healthBefore, targetHandle.Get());
  auto* beastTarget = dynamic_cast<Beast*>(targetHandle.Get());
  // The rebound gets the calculated damage, not the health actually lost.
  if (dynamic_cast<Monster*>(senderHandle.Get()) && beastTarget && beastTarget->reboundCB)
    beastTarget->reboundCB(*senderHandle.Get(), damage);
  if (afterDamageCB && senderHandle.Get() && targetHandle.Get()) afterDamageCB(*senderHandle.Get(), *targetHandle.Get());
  // The explosion uses up poison and stops before the buff step, so it puts no buffs on the
  // target.
  if (skillID == kPoisonousExplosionSkillId) return;
  auto apply = [&](const BuffListPtr& list, bool ifRepeat) {
    if (!list) return;
    // The list is copied and both handles are read again for each entry, since a buff's logic may
    // destroy a unit or alter the list. The rest is skipped once the target is gone.
    const BuffList entries = *list;
    for (const BuffDataStruct& entry : entries) {
      BaseRole* t = targetHandle.Get();
      if (!t) return;
      auto buff = Buff::Create(entry.bID, entry.bLV, ifRepeat);
      if (!buff) continue;
      buff->skillID = skillID;
      buff->additionalExtraCtrl = additionalExtraCtrl;
      buff->TriggerBuffLogic(senderHandle.Get(), t);
    }
  };
  apply(buffList, false);
  // Buffs added by other skills come after the skill's own and are created as repeating only for
  // the poisonous mist.
  apply(additionalExtraCtrl.buffList, skillID == kPoisonousMistSkillId);
}

// Books health really lost: a hit of 50 on 30 health records 30 and a kill. A vanished target
// counts as 0 health, and skills held by a monster are not recorded.
void Skill::RecordDamage(float healthBefore, const BaseRole* target) const {
  BattleStats* stats = BattleStats::Current();
  if (!stats || dynamic_cast<const Monster*>(holder.Get())) return;
  const float healthAfter = target ? target->Hp() : 0.f;
  stats->RecordDamage(skillID, std::max(0.f, healthBefore - healthAfter), healthBefore > 0.f && healthAfter <= 0.f);
}

// Runs the skill's own logic, then the passive follow-up, reading the handles again in between.
// Needs a Skill owned by a shared_ptr.
void Skill::TriggerSkillLogic(std::int32_t id, BaseRole* sender, BaseRole* target) {
  if (id == 0) return;
  const engine::Handle<BaseRole> senderHandle(sender), targetHandle(target);
  if (std::shared_ptr<SkillLogic> logic = SkillLogic::GetSkillLogicByID(id, shared_from_this()))
    logic->EventTrigAction(targetHandle.Get(), senderHandle.Get());
  TriggerPassiveSkillLogic(senderHandle.Get(), targetHandle.Get());
}

// The counterpart without units: it triggers the property event and no passive follow-up.
void Skill::TriggerRogueSkillLogic(std::int32_t id) {
  if (id == 0) return;
  if (std::shared_ptr<SkillLogic> logic = SkillLogic::GetSkillLogicByID(id, shared_from_this()))
    logic->EventTrigProperty();
}

// Triggers the hero's roguelike skills linked to this one whose IsSeparateLogic matches.
// SkillAttack passes false for each hit and true once per attack.
void Skill::TalentSkillLogic(BaseRole* sender, BaseRole* target, bool isSeparate) {
  auto* hero = dynamic_cast<Hero*>(sender);
  if (!hero) return;
  const engine::Handle<Hero> heroHandle(hero);
  const engine::Handle<BaseRole> targetHandle(target);
  const std::vector<std::int32_t> ids = talentExtraSkillID;
  for (std::int32_t id : ids) {
    Hero* h = heroHandle.Get();
    if (!h) return;
    const auto found = h->RogueSkills.find(id);
    if (found == h->RogueSkills.end() || found->second->IsSeparateLogic != isSeparate) continue;
    // Holding the pointer keeps the skill alive even if its logic removes it from RogueSkills.
    const std::shared_ptr<Skill> chained = found->second;
    chained->TriggerSkillLogic(id, h, targetHandle.Get());
  }
}

// An active Botany skill also sets off the skill in slot 1 when that is Botany too. The passive's
// own TriggerSkillLogic leads back here and stops at the type test as long as it is not Active
// itself.
void Skill::TriggerPassiveSkillLogic(BaseRole* sender, BaseRole* target) {
  auto* hero = dynamic_cast<Hero*>(sender);
  if (!hero || skillType != SkillType::Active || skillProperty != SkillProperty::Botany) return;
  if (hero->Skills.size() < 2 || !hero->Skills[1] || hero->Skills[1]->skillProperty != SkillProperty::Botany) return;
  const std::shared_ptr<Skill> passive = hero->Skills[1];
  passive->TriggerSkillLogic(passive->skillID, sender, target);
}

// Parses the cell and finds the anchor now, then spawns the effect when the timer ends. The early
// exits here do not call cb.
void Skill::TriggerSkillEffect(BaseRole* role, const std::string& effectDetail, SkillEffectType skillEffTy,
                               BaseRole* tg, bool isTran, bool isOwnerPoint, EffectCallback cb) {
  if (!role || effectDetail.empty()) return;
  const std::optional<EffectCell> cell = ParseEffectCell(effectDetail);
  if (!cell) {
    DLog::Error("特效配置格式错误：" + effectDetail);
    return;
  }
  engine::Transform* anchor = role->GetFxAnchor(cell->anchor);
  if (!anchor) DLog::Error("未找到特效挂点" + effectDetail);
  const engine::Handle<engine::Transform> anchorHandle(anchor);
  // Tells a unit that never had the anchor, whose effect spawns without a parent, from one whose
  // anchor was destroyed during the delay.
  const bool hadAnchor = anchor != nullptr;
  const engine::Handle<BaseRole> roleHandle(role), tgHandle(tg);
  std::weak_ptr<Skill> self = weak_from_this();
  auto timer = Timer::Create(cell->delay, true, false);
  timer->onEnd = [self, roleHandle, tgHandle, anchorHandle, hadAnchor, isTran, isOwnerPoint, skillEffTy,
                  path = PathUtil::GetSkillEffectPath(cell->effect), cb = std::move(cb)] {
    auto skill = self.lock();
    BaseRole* owner = roleHandle.Get();
    if (!skill || !owner) return;
    engine::Transform* parent = anchorHandle.Get();
    if (hadAnchor && !parent) return;  // the anchor went with its unit
    engine::GameObject* effect = ResLoader::LoadAndInstantiate(path, parent);
    if (!effect) {
      DLog::Error("资源加载内容出错：" + path);
      // The hit's damage does not depend on its picture.
      if (skillEffTy == SkillEffectType::Hit && cb) cb(nullptr);
      return;
    }
    if (isTran) effect->GetTransform().SetParent(&owner->GetTransform(), true);
    owner->Effects.emplace_back(effect);
    effect->GetOrAddComponent<FxController>();
    skill->PlaceEffect(*effect, *owner, skillEffTy, tgHandle.Get(), isOwnerPoint, cb);
  };
}

void Skill::PlaceEffect(engine::GameObject& effect, BaseRole& role, SkillEffectType type, BaseRole* tg,
                        bool isOwnerPoint, const EffectCallback& cb) {
  // Bullets get their lifetime from ToMove below instead.
  if (type != SkillEffectType::Bullet) effect.GetOrAddComponent<ParticleAutoDestruction>().duration = GetSkillDuration();
  // A zero radius gives the lightning passive no check range from here and, unless it is a
  // rectangle, leaves its effect unscaled.
  const float r = skillID == kLightningPassiveSkillId ? 0.f : radius + additionalExtraCtrl.radius;
  const float a = angle + additionalExtraCtrl.angle;
  if (type != SkillEffectType::Hit) {
    if (auto* check = effect.GetComponent<FxCheckEvent>()) {
      // Only values the effect leaves at zero or below are filled in, so its own settings win.
      if (check->range <= 0.f) check->range = r;
      if (check->intervalTime <= 0.f) check->intervalTime = intervalVal;
      check->skill = weak_from_this();
      check->sender = &role;
      // The catapult checks from the unit in bulletTarget and names the attacker as initiator.
      if (skillID == kCatapultSkillId) {
        check->range = 0.f;
        check->sender = bulletTarget;
        check->initiator = &role;
        check->tgLayer = 0;
      } else {
        check->tgLayer = dynamic_cast<Monster*>(&role) ? 1 : 0;
      }
      check->cb = targetRangeLogicCB;
    }
  }
  engine::Transform& transform = effect.GetTransform();
  engine::Transform* marker = WarningMarker::InitWarningObj();
  engine::Transform* markerParent = marker ? marker->Parent() : nullptr;
  switch (type) {
    case SkillEffectType::Point:
      // The effect goes to the aim marker unless the caller or the release type ties it to its
      // owner.
      if (!isOwnerPoint && releaseType != SkillReleaseType::Owner && marker) transform.SetPosition(marker->Position());
      transform.SetParent(markerParent, true);
      break;
    case SkillEffectType::Bullet: {
      transform.SetParent(markerParent, true);
      ToMove& mover = effect.GetOrAddComponent<ToMove>();
      mover.SetEnabled(true);
      mover.duration = GetSkillDuration();
      mover.UseNormalScaleTime = true;
      // A given target is followed in world space. Otherwise a hero's bullet flies straight along
      // its local down axis: from (0, 0) unrotated with length 5 it ends at (0, -5).
      if (tg) {
        mover.target = tg;
        mover.useWorldPos = true;
        mover.to = tg->GetTransform().Position();
      } else if (dynamic_cast<Hero*>(&role)) {
        mover.useWorldPos = false;
        mover.to = transform.LocalPosition() - transform.Up() * a;
      }
      // Runs after the mover is set up, so the callback can still change its path. Bullets then
      // return without being scaled.
      if (bulletEffectPointCB) bulletEffectPointCB(effect);
      if (cb) cb(&effect);
      return;
    }
    case SkillEffectType::Hit:
      // The rotation is reset before the shift, so the half unit down does not follow the anchor's
      // tilt.
      transform.SetRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
      transform.SetPosition(transform.Position() - transform.Up() * 0.5f);
      if (cb) cb(&effect);
      return;
    case SkillEffectType::Release:
      break;
  }
  // The ray stretches only its laser part, with thickness r and length a. If that part is not
  // found, the general scaling below applies.
  if (skillID == kRaySkillId && transform.ChildCount() > 0) {
    if (engine::Transform* laser = transform.GetChild(0)->FindDescendant("LaserScale")) {
      laser->SetLocalScale({r, r, a});
      for (auto* emitter : laser->GetGameObject().GetComponentsInChildren<engine::ParticleEmitter>(true))
        emitter->startLifetime = GetSkillDuration();
      if (cb) cb(&effect);
      return;
    }
  }
  // Rectangles scale to width by length and other shapes evenly; a radius of 0 or less keeps the
  // effect's own size.
  if (rangeType == SkillAttackRange::Rectangle)
    transform.SetLocalScale({r, a, 1.f});
  else if (r > 0.f)
    transform.SetLocalScale({r, r, r});
  if (cb) cb(&effect);
}

}  // namespace riftguard
