/*
 * Runs an enemy's life in battle: set-up from table records, damage from buffs, the fight, and the
 * charge at the teleport array. CheckTargetUnit applies the buff tick and then lets DecideTarget
 * pick, chase or strike a target, while CheckTeleport walks to the array and charges there. The
 * two share status: Move, Attack and WaitActionFinish belong to the fight and make CheckTeleport
 * drop its charge. An attack holds the monster in WaitActionFinish until
 * OnModelSkillActionFinished releases it. OnInit has to fill Skills first, since DecideTarget does
 * nothing without them.
 */
#include "combat/Monster.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "combat/BattleStats.h"
#include "combat/Beast.h"
#include "combat/GameController.h"
#include "combat/Hero.h"
#include "combat/StepTowards.h"
#include "engine/core/object/World.h"
#include "engine/core/physics/Collider.h"
#include "engine/core/physics/Layers.h"
#include "engine/core/physics/PhysicsScene.h"
#include "presentation/FxController.h"
#include "presentation/ModelController.h"
#include "presentation/ParticleAutoDestruction.h"
#include "data/save/S.h"
#include "base/DLog.h"
#include "base/PathUtil.h"
#include "base/ResLoader.h"
#include "combat/Buff.h"
#include "combat/Skill.h"
#include "data/tables/Table.h"
#include "data/tables/TableDataClassCode.h"

namespace riftguard {

// The clock stands still while no buff is carried. Each call pays at most one tick and keeps the
// remainder, so 1.2 seconds gathered leave 0.2.
void Monster::ApplyBuffDamage(float deltaTime) {
  if (Buffs.empty()) return;
  m_bdTime += deltaTime;
  if (m_bdTime < 1.f) return;
  m_bdTime -= 1.f;
  float sum = 0.f;
  // Each applying skill's part of the tick, in order of first application.
  std::vector<std::pair<std::int32_t, float>> parts;
  for (const auto& buff : Buffs) {
    float part = buff->buffTotalDamage;
    // The one-time extra is cleared as it is taken, so later ticks pay only the lasting part.
    if (buff->AddbuffDamage > 0.f) {
      part += buff->AddbuffDamage;
      buff->AddbuffDamage = 0.f;
    }
    sum += part;
    if (part <= 0.f) continue;
    auto found = std::find_if(parts.begin(), parts.end(), [&buff](const auto& p) { return p.first == buff->skillID; });
    if (found == parts.end())
      parts.emplace_back(buff->skillID, part);
    else
      found->second += part;
  }
  const float resistance = InjuryList[2];
  // The reduced sum is rounded up: 10 at 25 percent resistance gives 7.5, dealt as 8. Without
  // resistance the sum stays unrounded.
  const float damage = resistance > 0.f ? std::ceil(sum * (100.f - resistance) / 100.f) : sum;
  // The handle tells whether the monster outlived SetHpValue. If it did not, m_hp must not be
  // read: the remaining health counts as 0 and the tick as the kill.
  const engine::Handle<Monster> self(this);
  const float before = m_hp;
  SetHpValue(-damage, true, false);
  BookPoisonDamage(parts, sum, before - (self ? m_hp : 0.f), before > 0.f && (!self || m_hp <= 0.f));
}

// Splits the health really removed in proportion to each part before resistance: parts of 30 and
// 10 with 20 removed are booked as 15 and 5. A sum of zero or less returns early, which also
// guards the division. Parts with skill id 0 are not booked, not even for a kill.
void Monster::BookPoisonDamage(const std::vector<std::pair<std::int32_t, float>>& parts, float sum, float removed,
                               bool killed) {
  BattleStats* stats = BattleStats::Current();
  if (!stats || sum <= 0.f || removed < 0.f) return;
  // The kill goes to the largest part (the first of equal ones).
  std::size_t killer = 0;
  for (std::size_t i = 1; i < parts.size(); ++i)
    if (parts[i].second > parts[killer].second) killer = i;
  for (std::size_t i = 0; i < parts.size(); ++i)
    if (parts[i].first != 0) stats->RecordDamage(parts[i].first, removed * parts[i].second / sum, killed && i == killer);
}

void Monster::OnInit() {
  BaseRole::OnInit();
  mainBody = &GetGameObject();
  InitBloodBar();
  InitCountDown();
  isTeleport = false;
  t = 0.f;
  GameController* controller = GameController::Instance();
  // Outside a battle (a bare field of units) the monster keeps what its maker sets.
  if (!controller) return;
  // A missing record leaves the monster with the values it already had.
  const UnitData* unit = TableDataClassCode::UnitDataTable().Find(monsterId);
  if (!unit) {
    DLog::Error("未找到怪物数据：" + std::to_string(monsterId));
    return;
  }
  unitTableData = *unit;
  uid = std::to_string(GetWorld().GetTime().DeltaTime() + static_cast<float>(monsterId));
  const StageData* stage = TableDataClassCode::StageDataTable().Find(controller->levels);
  teleportTime = stage ? stage->BaseReadOut : 0;
  const WaveData* w = controller->WaveRecord(spawnWave > 0 ? spawnWave : controller->wave);
  // A default-built record stands in for a missing wave, so the formulas below need no null check.
  // It has to live as long as w points to it.
  const WaveData noBonus;
  if (!w) w = &noBonus;
  area = unit->Area;
  // The bonus is a percentage of the base, and dividing as float keeps fractions: 50 health with a
  // bonus of 25 gives 62.5.
  SetMaxHp(static_cast<float>(unit->Hp) + static_cast<float>(unit->Hp * w->HpBonus) / 100.f);
  m_damageBonus = 0.f;
  m_atkSpeed = 1.f;
  m_basicDamange = static_cast<float>(unit->Damage) + static_cast<float>(unit->Damage * w->DamageBonus) / 100.f;
  m_speed = unit->Speed + unit->Speed * static_cast<float>(w->SpeedBonus) / 100.f;
  blockNum = unit->BlockNum;
  searchRange = unit->SearchRange;
  fallAnger = unit->FallAnger;
  fallXP = unit->FallXp + w->XpBonus;
  deductBaseHp = unit->DeductBaseHp;
  // Emptied first, so that another OnInit on the same monster does not pile up skills.
  Skills.clear();
  for (std::int32_t id : unit->InitSkillIds()) Skills.push_back(Skill::Create(id, 1, this));
  // Injury skills are triggered here once, without a target, rather than waiting for an attack.
  for (const auto& s : Skills)
    if (s->skillType == SkillType::InjurySkill) s->TriggerSkillLogic(s->skillID, this, nullptr);
}

void Monster::SetWalk(bool on) {
  if (ModelController* m = model.Get()) m->PlayAnimationBool(S::walk, on);
}

void Monster::CheckTargetUnit() {
  ApplyBuffDamage(GetWorld().GetTime().DeltaTime());
  if (!GameController::Instance()) return;  // units decide only inside a battle
  DecideTarget();
}

// Takes one step of the fight per call: Idle finds a target, Move closes in, Attack strikes, and
// WaitActionFinish waits. Most changes of status return at once, so the new state acts on the next
// call.
void Monster::DecideTarget() {
  if (IsDead() || IsVertigo() || !isCanNormalAttack || Skills.empty()) return;
  if (isTaunt) {
    ChangeTarget();
    target = tauntRole;
  }
  // A dead or vanished target also ends the taunt; otherwise the next call would set the same
  // taunter again.
  if (BaseRole* tg = target.Get(); !tg || tg->IsDead()) {
    isTaunt = false;
    target.Reset();
  }
  if (status == Status::WaitActionFinish) return;
  auto* physics = GetWorld().Service<engine::PhysicsScene>();
  const float dt = GetWorld().GetTime().DeltaTime();
  BaseRole* tg = target.Get();
  if (!tg) {
    // Leaving the fight states lets CheckTeleport move the monster again. A Teleport status is
    // left alone, so searching for a target does not disturb a charge.
    if (status == Status::Move || status == Status::Attack) {
      SetWalk(false);
      status = Status::Idle;
    }
    if (!physics) return;
    const auto mask = engine::LayerMask::FromLayer(engine::kHeroLayer) | engine::LayerMask::FromLayer(engine::kBeastLayer);
    for (engine::Collider* collider : physics->OverlapSphere(GetTransform().Position(), searchRange, mask)) {
      engine::GameObject& object = collider->GetGameObject();
      // The object's name decides which component is looked up; an object without that component
      // gives null and is skipped below.
      BaseRole* role = object.Name().find("Hero") != std::string::npos ? static_cast<BaseRole*>(object.GetComponent<Hero>())
                                                                        : static_cast<BaseRole*>(object.GetComponent<Beast>());
      if (!role || role->IsDead() || role->IsBlock()) continue;
      // The first fitting role in the overlap result is taken, without comparing distances. The
      // chase begins on the next call.
      target = engine::Handle<BaseRole>(role);
      role->UnderAttackedEvent(this, role);
      break;
    }
    return;
  }
  const float d = CalculationOfDistance(tg->GetTransform().Position());
  // A release range of 0 means contact range: areas of 0.5 and 0.8 let the monster strike from
  // 1.3.
  const float r = Skills[0]->releaseRange != 0.f ? Skills[0]->releaseRange : area + tg->area;
  TowardTarget(tg->GetTransform());
  if (status == Status::Attack) {
    if (d > r) {
      status = Status::Move;
      return;
    }
    // Set before the skill is triggered, so a finish reported during the trigger is not
    // overwritten by the wait.
    status = Status::WaitActionFinish;
    SetWalk(false);
    Skills[0]->TriggerSkillLogic(Skills[0]->skillID, this, tg);
    WaitNormalAttack();
    return;
  }
  if (d <= r) {
    status = Status::Attack;
    return;
  }
  // A taunted monster chases at any distance; others chase within searchRange and drop the target
  // beyond it.
  if (isTaunt || d <= searchRange) {
    const bool arrayInWay =
        physics && physics->SegmentCast(GetTransform().Position(), tg->GetTransform().Position(),
                                        engine::LayerMask::FromLayer(engine::kTeleportationLayer));
    // The monster does not step through the array. With the array in between, it gives up the
    // target if it stands within kArrayReach of the centre, and otherwise holds its place.
    if (!arrayInWay) {
      status = Status::Move;
      SetWalk(true);
      GetTransform().SetPosition(StepTowards(GetTransform().Position(), tg->GetTransform().Position(), Speed() * dt));
    } else if (GameController* controller = GameController::Instance()) {
      engine::Transform* centre = controller->teleportTarget.Get();
      if (centre && CalculationOfDistance(centre->Position()) <= kArrayReach) {
        ChangeTarget();
        status = Status::Idle;
      }
    }
  }
  if (!isTaunt && d > searchRange) {
    ChangeTarget();
    status = Status::Idle;
  }
}

void Monster::CheckTeleport() {
  if (IsDead() || IsVertigo()) return;
  if (status == Status::Move || status == Status::Attack || status == Status::WaitActionFinish) {
    t = 0.f;  // pulled out of the charge: it is lost
    ShowCharge(false);
    return;
  }
  GameController* controller = GameController::Instance();
  engine::Transform* centre = controller ? controller->teleportTarget.Get() : nullptr;
  if (!centre) return;
  TowardTarget(*centre);
  // Before TeleportStart the monster walks up to the array. After it, the monster moves only while
  // its charge is still 0 and nobody charging blocks the way, so a begun charge pins it to its
  // spot.
  bool walkOn = !isTeleport;
  if (isTeleport && t == 0.f) {
    walkOn = true;
    // Queue behind a monster that is already charging close ahead.
    if (auto* physics = GetWorld().Service<engine::PhysicsScene>())
      if (auto hit = physics->SegmentCast(GetTransform().Position(), centre->Position(),
                                          engine::LayerMask::FromLayer(engine::kMonsterLayer)))
        if (auto* ahead = hit->collider->GetGameObject().GetComponent<Monster>())
          if (ahead->isTeleport && ahead->t > 0.f && hit->distance < area * 1.5f) walkOn = false;
  }
  const glm::vec3 c(centre->Position().x, centre->Position().y, 0.f);
  const float dt = GetWorld().GetTime().DeltaTime();
  if (walkOn && CalculationOfDistance(c) > kArrayReach) {
    SetWalk(true);
    GetTransform().SetPosition(StepTowards(GetTransform().Position(), c, Speed() * dt));
    return;
  }
  SetWalk(false);
  // At the array but not yet told to teleport, it waits without charging. A monster stopped by the
  // queue passes this check and charges where it stands, even outside kArrayReach.
  if (!isTeleport) {
    ShowCharge(false);
    return;
  }
  t += dt;
  ShowCharge(true);
  if (t < static_cast<float>(teleportTime)) return;
  // The charge is cleared before the listeners run. The monster then gives up all its remaining
  // health, so a completed teleport also ends it.
  t = 0.f;
  ShowCharge(false);
  isTeleport = false;
  GameController::TeleportCompleted.Invoke(deductBaseHp);
  SetHpValue(-m_hp, false, false);
}

void Monster::InitCountDown() {
  // A dial that still exists is reused and merely emptied and hidden, so a repeated OnInit adds no
  // second one.
  if (!countdownBar) {
    if (engine::GameObject* made = ResLoader::LoadAndInstantiate(PathUtil::GetTemplatePath("CountDown"), cdRoot.Get())) {
      countdownBar = made->GetComponent<ChargeDialView>();
      made->GetTransform().SetParent(&GetTransform(), true);
    }
  }
  if (ChargeDialView* dial = countdownBar.Get()) {
    dial->SetFill(0.f);
    dial->SetVisible(false);
  }
}

void Monster::ShowCharge(bool charging) {
  ChargeDialView* dial = countdownBar.Get();
  if (!dial) return;
  // The check on teleportTime avoids dividing by zero. A charge of 1.5 out of 3 fills half the
  // dial.
  if (charging && teleportTime > 0) dial->SetFill(t / static_cast<float>(teleportTime));
  dial->SetVisible(charging);
}

// Ignored during a fight. A later fight resets the charge but not isTeleport, so the monster can
// start charging again from 0 without another call.
void Monster::TeleportStart() {
  if (status == Status::Move || status == Status::Attack || status == Status::WaitActionFinish) return;
  isTeleport = true;
  status = Status::Teleport;
}

void Monster::OnModelSkillActionFinished(std::int32_t /*skillID*/) {
  // With a target left it returns to Attack, where DecideTarget checks the range again before the
  // next strike.
  status = target ? Status::Attack : Status::Idle;
}

void Monster::DisplayDeadEffect() {
  GameController* controller = GameController::Instance();
  if (!controller) return;
  if (engine::GameObject* fx = controller->TakeDeadFx()) {
    fx->SetActive(true);
    auto& ender = fx->GetOrAddComponent<ParticleAutoDestruction>();
    ender.isDestory = false;
    // The controller is looked up when the effect ends, not captured, so an effect that outlasts
    // it calls nothing.
    ender.action = [](engine::GameObject& done) {
      if (GameController* c = GameController::Instance()) c->ReturnDeadFx(done);
    };
    fx->GetOrAddComponent<FxController>();
    fx->GetTransform().SetPosition(GetTransform().Position());
  }
}

}  // namespace riftguard
