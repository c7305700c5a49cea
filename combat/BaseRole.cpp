/*
 * Implements the health, buff, blocking, cooldown and effect handling that battle units share.
 * SetHpValue is the hub: it scales damage, clamps health, runs SetRoleDead at zero and then
 * updates the bar and number. Applied buffs sit in Buffs and started ones in m_runningBuffs; the
 * getters recompute from the second list on each call, so an ending buff has no number to undo.
 * Callbacks may destroy the unit, so a handle to itself is checked after them.
 */
#include "combat/BaseRole.h"

#include <algorithm>

#include "combat/BattleEvents.h"
#include "combat/Monster.h"
#include "engine/core/object/World.h"
#include "presentation/ModelController.h"
#include "presentation/SkinnedMesh.h"
#include "base/PathUtil.h"
#include "base/ResLoader.h"
#include "base/Timer.h"
#include "combat/Buff.h"
#include "combat/Skill.h"
#include "base/Util.h"

namespace riftguard {
namespace {

constexpr std::int32_t kPoisonId = 1, kStunId = 2, kStunGuardId = 3, kAttackSpeedId = 4, kRepelGuardId = 5,
                       kSlowId = 6, kDamageTakenId = 7, kWeakenId = 8;
constexpr const char* kHitMaterialName = "BeAttackMaterial";
constexpr float kHitFlashSeconds = 0.05f;

bool Contains(const std::string& text, std::string_view word) { return text.find(word) != std::string::npos; }

}  // namespace

BaseRole::BaseRole(const BaseRole& other)
    : engine::Component(other),
      uid(other.uid),
      searchRange(other.searchRange),
      blockNum(other.blockNum),
      area(other.area),
      m_hp(other.m_hp),
      m_maxHp(other.m_maxHp),
      m_basicDamange(other.m_basicDamange),
      m_damageBonus(other.m_damageBonus),
      m_atkSpeed(other.m_atkSpeed),
      m_speed(other.m_speed) {}

BaseRole::~BaseRole() = default;

// The maximum is set first because SetHpValue clamps to it. That call adds v to the current
// health, so 30 of 100 raised to 150 becomes min(180, 150) = 150; isFirst lets a unit at 0
// through.
void BaseRole::SetMaxHp(float v) {
  m_maxHp = v;
  SetHpValue(v, true, true);
}

// --- Buffed values: the unit's own value with every running buff's factor ---

float BaseRole::BasicDamange() const {
  // Weakening buffs multiply: two of 20 and 50 leave 0.8 * 0.5 = 0.4 of the damage. The floor
  // keeps values over 100 from turning it negative.
  float value = m_basicDamange;
  for (const auto& b : m_runningBuffs)
    if (b->buffID == kWeakenId) value *= std::max(0.f, 100.f - b->effectVal) / 100.f;
  return value;
}

// A running buff of 30 gives 1.3 and hides m_damageBonus. SetHpValue ignores results of 0 or less,
// so the default 0 leaves damage as it is.
float BaseRole::DamageBonus() const {
  // Set, not multiplied: the buff started last wins while it runs.
  for (auto it = m_runningBuffs.rbegin(); it != m_runningBuffs.rend(); ++it)
    if ((*it)->buffID == kDamageTakenId) return ((*it)->effectVal + 100.f) / 100.f;
  return m_damageBonus;
}

// Scales the cooldown in WaitNormalAttack, so larger is slower: with an own value of 1, effectVal
// -20 turns a 2 s wait into 1.6 s.
float BaseRole::AtkSpeed() const {
  float value = m_atkSpeed;
  for (const auto& b : m_runningBuffs)
    if (b->buffID == kAttackSpeedId) value *= (b->effectVal + 100.f) / 100.f;
  return value;
}

float BaseRole::Speed() const {
  float value = m_speed;
  for (const auto& b : m_runningBuffs)
    if (b->buffID == kSlowId) value *= std::max(0.f, 100.f - b->effectVal) / 100.f;
  return value;
}

bool BaseRole::IsPoisoning() const {
  return std::any_of(m_runningBuffs.begin(), m_runningBuffs.end(), [](const auto& b) { return b->buffID == kPoisonId; });
}

// Having started is not enough here; the stun must also have tookEffect set.
bool BaseRole::IsVertigo() const {
  return std::any_of(m_runningBuffs.begin(), m_runningBuffs.end(),
                     [](const auto& b) { return b->buffID == kStunId && b->tookEffect; });
}

bool BaseRole::IsCanVertigo() const {
  return std::any_of(m_runningBuffs.begin(), m_runningBuffs.end(),
                     [](const auto& b) { return b->buffID == kStunGuardId; });
}

bool BaseRole::IsCanRepel() const {
  return std::any_of(m_runningBuffs.begin(), m_runningBuffs.end(),
                     [](const auto& b) { return b->buffID == kRepelGuardId; });
}

void BaseRole::OnBuffStarted(const std::shared_ptr<Buff>& buff) { m_runningBuffs.push_back(buff); }

// Matched by address, not by id, so of two buffs with the same id only the ended one leaves.
void BaseRole::OnBuffEnded(const Buff& buff) {
  std::erase_if(m_runningBuffs, [&buff](const auto& b) { return b.get() == &buff; });
}

// --- Health ---

void BaseRole::SetHpValue(float f, bool isShowNum, bool isFirst) {
  // A unit at 0 takes no more changes, so a second hit cannot run the death steps again.
  if (!isFirst && m_hp <= 0.f) return;
  const float bonus = DamageBonus();
  if (f < 0.f && bonus > 0.f) f *= bonus;
  const float before = m_hp;
  // Overheal is cut here and gained keeps what was really added: 95 of 100 healed by 20 gains 5,
  // and 5 is shown. A hit shows its full scaled amount, even past 0.
  m_hp = std::min(m_hp + f, m_maxHp);
  const float gained = m_hp - before;
  const engine::Handle<BaseRole> self(this);
  if (m_hp <= 0.f) {
    // Set to 0 before the death steps: hits made from inside them return at the top, and
    // SetRoleDead needs it to leave its target's list.
    m_hp = 0.f;
    SetRoleDead();
    // A death listener may have destroyed this object; the handle is then empty and no member may
    // be touched.
    if (!self) return;
  }
  OnHpChange();
  if (!self) return;
  if (HealthBarView* healthBar = bar.Get()) {
    healthBar->Show(m_hp, m_maxHp);
    if (m_hp < m_maxHp) healthBar->SetVisible(m_hp > 0.f);
  }
  if (isShowNum)
    if (DamageNumberView* number = dNum.Get()) {
      if (f < 0.f) number->ShowNum(-f);
      if (f > 0.f && gained > 0.f && !isFirst) number->ShowHeal(gained);  // not the fill of a new unit
    }
  if (!isOnce && m_hp < m_maxHp)
    if (auto* monster = dynamic_cast<Monster*>(this)) {
      // Set before the event so that damage dealt by a listener does not raise it again; OnInit
      // does not reset it.
      isOnce = true;
      BattleEvents::OnFirstAttackedEnemy.Invoke(*monster);
    }
}

void BaseRole::SetRoleDead() {
  const engine::Handle<BaseRole> self(this);
  onRoleDead.Invoke(*this);
  if (!self) return;
  // With health at 0, the target's pruning in UnderAttackedEvent drops this unit, which frees the
  // block slot.
  if (BaseRole* t = target.Get()) t->UnderAttackedEvent(this, t);
  underAttackedList.clear();
  if (selfDestructCB) {
    // Runs from a copy, as the callback may replace selfDestructCB or destroy the unit while it
    // executes.
    const auto callback = selfDestructCB;
    callback();
  }
  if (self) ClearBuff();
}

// --- Blocking ---

void BaseRole::UnderAttackedEvent(BaseRole* owner, BaseRole* targetRole) {
  if (!targetRole) return;
  if (targetRole == this && owner) {
    const engine::Handle<BaseRole> ownerHandle(owner);
    if (std::find(underAttackedList.begin(), underAttackedList.end(), ownerHandle) == underAttackedList.end())
      underAttackedList.push_back(ownerHandle);
  }
  // Prunes on each call, even the owner just added: that is how a dying unit or one with
  // isDeleteTarget set withdraws.
  std::erase_if(underAttackedList, [](const engine::Handle<BaseRole>& h) {
    const BaseRole* r = h.Get();
    return !r || r->m_hp <= 0.f || !r->GetGameObject().ActiveInHierarchy() || r->isDeleteTarget;
  });
}

void BaseRole::ChangeTarget() {
  if (BaseRole* t = target.Get()) {
    isDeleteTarget = true;
    t->UnderAttackedEvent(this, t);
    isDeleteTarget = false;
  }
  target.Reset();
}

Monster* BaseRole::FindNearestEnemy(const std::vector<engine::Collider*>& enemyList, float maxDistance,
                                    bool isHavingTaunt) const {
  Monster* nearest = nullptr;
  float best = maxDistance;
  for (engine::Collider* collider : enemyList) {
    if (!collider) continue;
    auto* monster = collider->GetGameObject().GetComponent<Monster>();
    // A blockNum of 0 counts as blocked even with no attackers, since IsBlock compares with >=.
    if (!monster || monster->IsDead() || (monster->IsBlock() && !isHavingTaunt)) continue;
    const float d = CalculationOfDistance(monster->GetTransform().Position());
    if (d < best) {
      best = d;
      nearest = monster;
    }
  }
  return nearest;
}

float BaseRole::CalculationOfDistance(const glm::vec3& point) const {
  return glm::length(point - GetTransform().Position());
}

void BaseRole::WaitNormalAttack() {
  isCanNormalAttack = false;
  // AtkSpeed is read once here, so buffs that start or end during the wait do not change it.
  const float wait = Skills.empty() || !Skills[0] ? 0.f : Skills[0]->GetSkillCD() * AtkSpeed();
  auto timer = Timer::Create(wait, true, false);
  timer->onEnd = [self = engine::Handle<BaseRole>(this)] {
    if (BaseRole* role = self.Get()) role->isCanNormalAttack = true;
  };
}

void BaseRole::TowardTarget(const engine::Transform& targetTran) {
  engine::GameObject* body = mainBody.Get();
  if (!body) return;
  body->GetTransform().SetRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
  const float a = Util::GetAngle(GetTransform(), targetTran.Position(), glm::vec3(0.f, -1.f, 0.f));
  body->GetTransform().SetEulerAngles({0.f, 0.f, -a});
}

// --- Buffs and effects ---

void BaseRole::OnAddRemoveBuff(const std::shared_ptr<Buff>& buff, bool addBuff) {
  if (addBuff) {
    Buffs.push_back(buff);
    return;
  }
  const auto found = std::find(Buffs.begin(), Buffs.end(), buff);
  if (found != Buffs.end()) Buffs.erase(found);
}

void BaseRole::ClearBuff() {
  // The copy keeps the loop valid if a buff removes itself through OnAddRemoveBuff, and keeps the
  // buffs alive meanwhile.
  const std::vector<std::shared_ptr<Buff>> buffs = Buffs;
  for (const auto& buff : buffs) buff->ClearBuff();
  Buffs.clear();
}

const std::vector<std::int32_t>& BaseRole::GetAllBuffIDs() {
  m_buffIds.clear();
  for (const auto& buff : Buffs) m_buffIds.push_back(buff->buffID);
  return m_buffIds;
}

void BaseRole::ClearAllSkillEffect(bool ifReserve) {
  engine::World& world = GetWorld();
  std::vector<engine::Handle<engine::GameObject>> kept;
  for (const auto& handle : Effects) {
    engine::GameObject* effect = handle.Get();
    // With ifReserve, live effects whose names contain one of the three words survive; empty
    // handles are dropped either way.
    if (ifReserve && effect) {
      const std::string& name = effect->Name();
      if (Contains(name, "Bullet") || Contains(name, "Point") || Contains(name, "PlantArea")) {
        kept.push_back(handle);
        continue;
      }
    }
    if (effect) world.Destroy(*effect);
  }
  Effects = std::move(kept);
}

engine::Transform* BaseRole::FxAnchorParent() const {
  engine::GameObject* body = mainBody.Get();
  if (!body || body->GetTransform().ChildCount() == 0) return nullptr;
  return body->GetTransform().GetChild(0);
}

engine::Transform* BaseRole::GetFxAnchor(const std::string& name) const {
  engine::Transform* parent = FxAnchorParent();
  if (!parent) return nullptr;
  for (engine::Transform* child : parent->Children())
    if (child->GetGameObject().Name() == name) return child;
  return nullptr;
}

void BaseRole::HitEffect() {
  engine::Transform& self = GetTransform();
  if (self.ChildCount() == 0) return;
  SkinnedMesh* mesh = self.GetChild(0)->GetGameObject().GetComponentInChildren<SkinnedMesh>(true);
  if (!mesh) return;
  for (const std::string& material : mesh->Materials())
    if (Contains(material, kHitMaterialName)) return;  // already flashing
  std::vector<std::string> materials = mesh->Materials();
  materials.push_back(kHitMaterialName);
  mesh->SetMaterials(std::move(materials));
  auto timer = Timer::Create(kHitFlashSeconds, true, false);
  timer->onEnd = [meshHandle = engine::Handle<SkinnedMesh>(mesh)] {
    SkinnedMesh* m = meshHandle.Get();
    if (!m) return;
    // Read again instead of restoring the old list, so materials changed during the flash are
    // kept.
    std::vector<std::string> remaining = m->Materials();
    std::erase_if(remaining, [](const std::string& name) { return Contains(name, kHitMaterialName); });
    m->SetMaterials(std::move(remaining));
  };
}

// --- Life ---

void BaseRole::OnInit() {
  underAttackedList.clear();
  target.Reset();
  status = Status::Idle;
  isTaunt = false;
  isCanNormalAttack = true;
  tauntRole.Reset();
  selfDestructCB = nullptr;
  ClearBuff();
  ClearAllSkillEffect(false);
  // InitModel finds numRoot, under which InitDamageNum creates its widget, so it has to come
  // first.
  InitModel();
  InitDamageNum();
}

void BaseRole::InitModel() {
  model = &GetGameObject().GetOrAddComponent<ModelController>();
  engine::Transform* anchorParent = &GetTransform();
  // A single child is taken as the wrapper that holds the anchors; with none or several, the
  // unit's own children are searched.
  if (anchorParent->ChildCount() == 1) anchorParent = anchorParent->GetChild(0);
  hpRoot.Reset();
  buffRoot.Reset();
  cdRoot.Reset();
  numRoot.Reset();
  for (engine::Transform* child : anchorParent->Children()) {
    const std::string& name = child->GetGameObject().Name();
    if (name == "hp" && !hpRoot) hpRoot = child;
    if (name == "buff" && !buffRoot) buffRoot = child;
    if (name == "cd" && !cdRoot) cdRoot = child;
    if (name == "num" && !numRoot) numRoot = child;
  }
}

void BaseRole::InitBloodBar() {
  // Made only when the handle is empty, so a reused unit keeps its bar. It starts under hpRoot and
  // then moves to the unit.
  if (!bar) {
    if (engine::GameObject* made = ResLoader::LoadAndInstantiate(PathUtil::GetTemplatePath("BloodBar"), hpRoot.Get())) {
      bar = made->GetComponent<HealthBarView>();
      made->GetTransform().SetParent(&GetTransform(), true);
    }
  }
  if (HealthBarView* healthBar = bar.Get()) healthBar->SetVisible(false);
}

void BaseRole::InitDamageNum() {
  if (!dNum) {
    if (engine::GameObject* made = ResLoader::LoadAndInstantiate(PathUtil::GetTemplatePath("DamageNum"), numRoot.Get())) {
      dNum = made->GetComponent<DamageNumberView>();
      made->GetTransform().SetParent(&GetTransform(), true);
    }
  }
  if (DamageNumberView* number = dNum.Get()) number->Hide();
}

}  // namespace riftguard
