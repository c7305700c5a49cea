// What the hero does each frame, decided by the state it is in: aiming a
// selected skill, busy with a pose, standing, walking to its goal or in
// reach to attack. Its mirror image decides first, in the same way.
#include <cmath>

#include "combat/GameController.h"
#include "combat/Hero.h"
#include "combat/Skill.h"
#include "combat/SkillTypes.h"
#include "combat/StepTowards.h"
#include "combat/WarningMarker.h"
#include "data/save/S.h"
#include "engine/core/object/World.h"
#include "engine/core/physics/Layers.h"
#include "engine/core/physics/PhysicsScene.h"
#include "presentation/ModelController.h"

namespace riftguard {
namespace {

constexpr float kIdleBeforeReturn = 2.f;
constexpr float kArrayStandOff = 5.4f;
constexpr float kArrayEdge = 4.5f;
constexpr float kMarkerReach = 0.1f;

// The way round the array: the side on which the goal lies as seen from the
// centre, so that the hero takes the shorter arc. Straight behind it the
// hero goes round the side nearer the bottom of the field.
glm::vec3 DetourAxis(const glm::vec3& fromCentre, const glm::vec3& goalFromCentre) {
  const float turn = fromCentre.x * goalFromCentre.y - fromCentre.y * goalFromCentre.x;
  if (turn > 0.f) return {0.f, 0.f, 1.f};
  if (turn < 0.f) return {0.f, 0.f, -1.f};
  return (fromCentre.y + goalFromCentre.y) / 2.f < 0.f ? glm::vec3(0, 0, -1) : glm::vec3(0, 0, 1);
}

glm::vec3 ArrayCentre() {
  GameController* controller = GameController::Instance();
  engine::Transform* centre = controller ? controller->teleportTarget.Get() : nullptr;
  return centre ? centre->Position() : glm::vec3(0.f);
}

}  // namespace

void Hero::OnSelectedSkillAttack(std::int32_t inx) {
  if (inx > 0) {
    ChangeTarget();
    status = Status::Idle;
    dir = glm::vec3(0.f);
  } else if (status != Status::SelectedSkill) {
    status = Status::Idle;
    dir = glm::vec3(0.f);
  }
  skInx = inx;
  CheckTargetUnit();
  Hero* mirror = mirrorHero.Get();
  if (inx > 0 && mirror && static_cast<std::size_t>(inx) < Skills.size() &&
      Skills[inx]->skillProperty == SkillProperty::Physics)
    mirror->OnSelectedSkillAttack(inx);
}

void Hero::OnModelSkillActionFinished(std::int32_t skillID) {
  if (skInx < 0 || static_cast<std::size_t>(skInx) >= Skills.size() || !Skills[skInx]) return;
  if (skillID == Skills[skInx]->skillID && status != Status::BigMove) OnSelectedSkillAttack(0);
}

void Hero::CheckTargetUnit() {
  GameController* controller = GameController::Instance();
  if (!controller) return;  // units decide only inside a battle
  const float dt = HeroDeltaTime();
  if (Hero* mirror = mirrorHero.Get()) LeadMirror(*mirror, dt);
  if (IsDead() || !isCanNormalAttack || IsCarried()) return;
  ModelController* m = model.Get();
  switch (status) {
    case Status::SelectedSkill:
      CheckWhileAiming(m);
      return;
    case Status::BigMove:
    case Status::WaitActionFinish:
      CheckWhileBusy();
      return;
    case Status::Idle:
    case Status::Teleport:
      CheckWhileStanding(m, dt);
      return;
    case Status::Move:
      CheckWhileMoving(m, dt);
      return;
    case Status::Attack:
      CheckWhileAttacking(m, dt);
      return;
  }
}

void Hero::LeadMirror(Hero& mirror, float dt) {
  mirror.CheckTargetUnit();
  const glm::vec3 me = GetTransform().Position();
  const glm::vec3 theirs = mirror.GetTransform().Position();
  // Too close: the image steps out of the hero, to its edge at most.
  const float apart = glm::length(theirs - me);
  if (apart < area) {
    const glm::vec3 away = apart > 1e-4f ? (theirs - me) / apart : glm::vec3(1.f, 0.f, 0.f);
    mirror.GetTransform().SetPosition(StepTowards(theirs, me + away * area, Speed() * dt));
  }
}

// --- One handler per state ---

void Hero::CheckWhileAiming(ModelController* m) {
  // The player is placing the skill's marker: the hero stands still.
  if (m) m->PlayAnimationBool(S::walk, false);
}

void Hero::CheckWhileBusy() {
  // A big move or an attack pose runs to its end; only a dead target is let go.
  DropDeadTarget();
}

void Hero::CheckWhileStanding(ModelController* m, float dt) {
  if (!ReadyToAct()) {
    LookForTarget(m, dt);
    return;
  }
  const std::shared_ptr<Skill> s = Skills[skInx];  // kept alive while it moves the hero
  GoForSkill(*s, m);
}

void Hero::CheckWhileMoving(ModelController* m, float dt) {
  if (!ReadyToAct()) {
    StopWalking(m);
    LookForTarget(m, dt);
    return;
  }
  const std::shared_ptr<Skill> s = Skills[skInx];
  GoForSkill(*s, m);
}

void Hero::CheckWhileAttacking(ModelController* m, float dt) {
  if (!ReadyToAct()) {
    StopWalking(m);
    LookForTarget(m, dt);
    return;
  }
  const std::shared_ptr<Skill> s = Skills[skInx];  // its logic may change the hero's skills
  ReleaseSkill(*s, m);
}

// --- Steps the handlers share ---

void Hero::DropDeadTarget() {
  if (BaseRole* t = target.Get(); !t || t->IsDead()) target.Reset();
}

bool Hero::ReadyToAct() {
  DropDeadTarget();
  if (skInx < 0 || static_cast<std::size_t>(skInx) >= Skills.size() || !Skills[skInx]) skInx = 0;
  return skInx > 0 || target;
}

void Hero::StopWalking(ModelController* m) {
  if (m) m->PlayAnimationBool(S::walk, false);
  status = Status::Idle;
}

void Hero::LookForTarget(ModelController* m, float dt) {
  AcquireNearestTarget();
  if (status == Status::Idle && !target) {
    cTime += dt;
    if (cTime < kIdleBeforeReturn) return;
    const glm::vec3 centre = ArrayCentre();
    const glm::vec3 c(centre.x, centre.y, 0.f);
    if (CalculationOfDistance(c) > area * 0.5f + kArrayStandOff) {
      TowardToTarget(centre);
      if (m) m->PlayAnimationBool(S::walk, true);
      GetTransform().SetPosition(StepTowards(GetTransform().Position(), c, Speed() * dt));
      return;
    }
    if (m) m->PlayAnimationBool(S::walk, false);
  }
  cTime = 0.f;
}

void Hero::ReleaseSkill(Skill& s, ModelController* m) {
  status = Status::WaitActionFinish;
  if (m) m->PlayAnimationBool(S::walk, false);
  const std::int32_t id = s.skillID;
  if (skInx == 0)
    WaitNormalAttack();
  else if (!isMirror)
    GameController::OnHeroAttackSkillIDEvent.Invoke(id);
  s.TriggerSkillLogic(id, this, target.Get());
}

void Hero::GoForSkill(Skill& s, ModelController* m) {
  engine::Transform* marker = WarningMarker::InitWarningObj();
  switch (s.releaseType) {
    case SkillReleaseType::Automatic:
      // A selected automatic skill without a target takes the nearest one
      // in range, or waits until one comes.
      if (!target) AcquireNearestTarget();
      if (BaseRole* t = target.Get()) ApproachGoal(t->GetTransform().Position(), s);
      return;
    case SkillReleaseType::PointRotundity:
      if (marker) ApproachGoal(marker->Position(), s);
      return;
    case SkillReleaseType::Owner:
      if (s.rangeType == SkillAttackRange::Rotundity) {
        GoForCircleAtMarker(s, marker, m);
        return;
      }
      [[fallthrough]];
    case SkillReleaseType::Click:
      FaceMarkerHeading(s, marker);
      status = Status::Attack;
      return;
  }
}

void Hero::GoForCircleAtMarker(const Skill& s, const engine::Transform* marker, ModelController* m) {
  if (isMirror) {
    // The image casts the hero's circle where it stands, once its delay is over.
    if (isMirrorDelay) {
      isMirrorDelay = false;
      status = Status::Attack;
    } else {
      OnSelectedSkillAttack(0);
    }
    return;
  }
  const glm::vec3 goal = marker ? marker->Position() : GetTransform().Position();
  if (isToward) TowardToTarget(goal);
  if (CalculationOfDistance(goal) > kMarkerReach) {
    status = Status::Move;
    if (m) m->PlayAnimationBool(S::walk, true);
    WayFinding(goal);
    return;
  }
  status = Status::Attack;
  if (Hero* mirror = mirrorHero.Get(); mirror && s.skillProperty == SkillProperty::Physics) {
    mirror->isMirrorDelay = true;
    mirror->OnSelectedSkillAttack(skInx);
  }
}

void Hero::FaceMarkerHeading(const Skill& s, const engine::Transform* marker) {
  if ((s.rangeType != SkillAttackRange::Sector && s.rangeType != SkillAttackRange::Rectangle) || !marker) return;
  engine::GameObject* body = mainBody.Get();
  if (!body) return;
  const glm::vec3 e = marker->EulerAngles();
  const float ez = std::fmod(std::fmod(e.z, 360.f) + 360.f, 360.f);
  float b = -180.f - ez;
  if (s.rangeType == SkillAttackRange::Sector) {
    float shapeAngle = 0.f;
    s.GetSkillAttackRange(shapeAngle);
    b += shapeAngle / 2.f;
  }
  body->GetTransform().SetEulerAngles({0.f, 180.f, b});
}

void Hero::AcquireNearestTarget() {
  auto* physics = GetWorld().Service<engine::PhysicsScene>();
  if (!physics) return;
  const auto found =
      physics->OverlapSphere(GetTransform().Position(), searchRange, engine::LayerMask::FromLayer(engine::kMonsterLayer));
  if (found.empty()) return;
  if (Monster* nearest = FindNearestEnemy(found, searchRange, false)) {
    target = engine::Handle<BaseRole>(nearest);
    nearest->UnderAttackedEvent(this, nearest);
    dir = glm::vec3(0.f);
  }
}

void Hero::ApproachGoal(const glm::vec3& goal, const Skill& s) {
  if (isToward) TowardToTarget(goal);
  const BaseRole* t = target.Get();
  const float r = s.releaseRange != 0.f ? s.releaseRange : area + (t ? t->area : 0.f);
  if (CalculationOfDistance(goal) > r) {
    status = Status::Move;
    if (ModelController* m = model.Get()) m->PlayAnimationBool(S::walk, true);
    WayFinding(goal);
  } else {
    status = Status::Attack;
  }
}

void Hero::WayFinding(const glm::vec3& point) {
  isToward = true;
  const float dt = HeroDeltaTime();
  engine::Transform& self = GetTransform();
  auto* physics = GetWorld().Service<engine::PhysicsScene>();
  const bool blocked = physics && physics->SegmentCast(self.Position(), point,
                                                       engine::LayerMask::FromLayer(engine::kTeleportationLayer));
  const glm::vec3 centre = ArrayCentre();
  const glm::vec3 a(centre.x, centre.y, 0.f);
  if (blocked && CalculationOfDistance(a) <= area * 0.5f + kArrayEdge) {
    // At the array's edge: walk round it until the way is clear.
    if (dir == glm::vec3(0.f)) dir = DetourAxis(self.Position() - a, point - a);
    const float degrees = Speed() * dt * 10.f * dir.z;
    const glm::vec3 offset = self.Position() - a;
    const float rad = glm::radians(degrees);
    const glm::vec3 turned(offset.x * std::cos(rad) - offset.y * std::sin(rad),
                           offset.x * std::sin(rad) + offset.y * std::cos(rad), offset.z);
    self.SetPosition(a + turned);
    TowardToTarget(a + turned + glm::vec3(-turned.y, turned.x, 0.f) * dir.z);
    isToward = false;
    return;
  }
  self.SetPosition(StepTowards(self.Position(), point, Speed() * dt));
}

}  // namespace riftguard
