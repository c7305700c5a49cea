// The transformed hero is steered by touch: a tap on the field (not on a
// button) sends it there, with the "Location" marker on the spot, until it
// arrives. And a hero carried by a mover (the sprint's dash) takes no steps.
#include "combat/Hero.h"
#include "combat/ToMove.h"
#include "engine/core/input/Input.h"
#include "engine/core/object/World.h"
#include "engine/core/render/Camera.h"
#include "engine/core/ui/EventSystem.h"
#include "combat/GuideMoveOrder.h"
#include "base/PathUtil.h"
#include "base/ResLoader.h"

namespace riftguard {
namespace {

constexpr float kArrived = 0.1f;

}  // namespace

bool Hero::IsCarried() const {
  const ToMove* mover = GetGameObject().GetComponent<ToMove>();
  return mover && mover->Enabled();
}

std::optional<glm::vec3> Hero::TakeFieldTap() const {
  engine::World& world = GetWorld();
  auto* input = world.Service<engine::Input>();
  if (!input || input->TouchCount() == 0) return std::nullopt;
  const engine::Touch& first = input->GetTouch(0);
  if (first.phase != engine::TouchPhase::Began) return std::nullopt;
  if (auto* events = world.Service<engine::EventSystem>(); events && events->IsPointerOverGameObject(first.fingerId))
    return std::nullopt;
  engine::Camera* camera = engine::Camera::Main(world);
  if (!camera) return std::nullopt;
  const glm::vec3 p = camera->ScreenToWorldPoint(first.position, input->ScreenSize());
  return glm::vec3(p.x, p.y, 0.f);
}

void Hero::FollowMovement() {
  if (IsDead() || !isTransformed || IsCarried()) return;
  // Only once the new form shows.
  if (const engine::GameObject* body = mainBody.Get(); body && body->ActiveSelf()) return;
  if (const std::optional<glm::vec3> tap = TakeFieldTap()) MoveToTapped(*tap);
  // The tutorial's tap on an enemy is a move order like a touch.
  if (takeGuideMoveOrder)
    if (const std::optional<glm::vec3> order = takeGuideMoveOrder()) MoveToTapped(*order);
  if (status != Status::BigMove) return;
  WayFinding(m_mousePos);
  if (CalculationOfDistance(m_mousePos) <= kArrived) {
    status = Status::Idle;
    ShowClickMarker(false);
  }
}

void Hero::MoveToTapped(const glm::vec3& point) {
  m_mousePos = {point.x, point.y, 0.f};
  status = Status::BigMove;
  TowardToTarget(m_mousePos);
  ShowClickMarker(true);
}

void Hero::ShowClickMarker(bool shown) {
  engine::GameObject* marker = m_clickEffect.Get();
  if (!marker && shown) {
    marker = ResLoader::LoadAndInstantiate(PathUtil::GetCommonEffectPath("Location"), nullptr);
    m_clickEffect = engine::Handle<engine::GameObject>(marker);
  }
  if (!marker) return;
  marker->SetActive(shown);
  if (shown) marker->GetTransform().SetPosition(m_mousePos);
}

void Hero::OnDestroy() {
  if (engine::GameObject* marker = m_clickEffect.Get()) GetWorld().Destroy(*marker);
  BaseRole::OnDestroy();
}

}  // namespace riftguard
