#include "combat/BattleScene.h"

#include <algorithm>
#include <optional>

#include "combat/GameController.h"
#include "combat/Skill.h"
#include "combat/TeleportationArray.h"
#include "combat/WarningMarker.h"
#include "engine/core/object/World.h"
#include "engine/core/physics/Collider.h"
#include "engine/core/physics/Layers.h"
#include "engine/core/render/Camera.h"
#include "engine/core/render/ShapeRenderer.h"
#include "presentation/Battlefield.h"
#include "presentation/FieldCamera.h"
#include "presentation/ScreenEvent.h"
#include "base/TimerMgr.h"

namespace riftguard {
namespace {

constexpr float kAnchorDistance = 26.f;
constexpr float kHeroStart = -6.f;
constexpr float kArrayLean = 0.5f;        // share of the way to the array the view leans when near it
constexpr float kArrayLeanFull = 8.f;     // world units from the array: leaning fully
constexpr float kArrayLeanFades = 16.f;   // and not at all
constexpr float kTransformedMargin = 1.5f;  // beyond the form's reach, so its strikes land in view

// The camera follows the hero (its starting place until it stands there);
// the transformed hero keeps its body and everything it reaches in view.
std::optional<FieldFocus> HeroFocus(const GameController& controller) {
  const Hero* hero = controller.hero.Get();
  if (!hero) {
    const engine::Transform* start = controller.heroPos.Get();
    if (!start) return std::nullopt;
    return FieldFocus{glm::vec2(start->Position()), 0.f};
  }
  FieldFocus focus{glm::vec2(hero->GetTransform().Position()), 0.f};
  // Near the array the view leans towards it, so hero and array show together.
  if (const engine::Transform* array = controller.teleportTarget.Get()) {
    const glm::vec2 toArray = glm::vec2(array->Position()) - focus.point;
    const float near = std::clamp((kArrayLeanFades - glm::length(toArray)) / (kArrayLeanFades - kArrayLeanFull), 0.f, 1.f);
    focus.point += toArray * (kArrayLean * near);
  }
  if (hero->isTransformed) {
    float reach = hero->searchRange;
    float angle = 0.f;
    if (!hero->Skills.empty() && hero->Skills[0]) reach = std::max(reach, hero->Skills[0]->GetSkillAttackRange(angle));
    focus.reach = hero->area + reach + kTransformedMargin;
  }
  return focus;
}

}  // namespace

GameController& BuildBattleScene(engine::World& world) {
  if (!TimerMgr::Instance()) world.CreateGameObject("BattleTimers").AddComponent<TimerMgr>();
  engine::GameObject& cameraObject = world.CreateGameObject("Main Camera");
  cameraObject.SetTag("MainCamera");
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  auto& fieldCamera = cameraObject.AddComponent<FieldCamera>();
  camera.orthographicSize = fieldCamera.fieldHalfExtent;
  camera.backgroundColor = {0.12f, 0.16f, 0.12f, 1.f};
  cameraObject.GetTransform().SetPosition({0.f, 0.f, -10.f});

  engine::GameObject& field = world.CreateGameObject("Field");
  engine::GameObject& heroPos = world.CreateGameObject("HeroPos", &field.GetTransform());
  heroPos.GetTransform().SetPosition({0.f, kHeroStart, 0.f});
  const glm::vec3 anchors[4] = {
      {0.f, kAnchorDistance, 0.f}, {0.f, -kAnchorDistance, 0.f}, {-kAnchorDistance, 0.f, 0.f}, {kAnchorDistance, 0.f, 0.f}};
  engine::GameObject& deadFx = world.CreateGameObject("DeadFx", &field.GetTransform());
  engine::GameObject& centre = world.CreateGameObject("TeleportTarget", &field.GetTransform());
  engine::GameObject& warning = world.CreateGameObject("Warning", &field.GetTransform());
  warning.SetActive(false);
  WarningMarker::Set(&warning);

  engine::GameObject& controllerObject = world.CreateGameObject("GameController");
  GameController& controller = controllerObject.AddComponent<GameController>();
  controllerObject.AddComponent<ScreenEvent>();  // the double tap that calls the next wave
  controller.heroPos = engine::Handle<engine::Transform>(&heroPos.GetTransform());
  for (const glm::vec3& a : anchors) {
    engine::GameObject& anchor = world.CreateGameObject("MonsterPos", &field.GetTransform());
    anchor.GetTransform().SetPosition(a);
    controller.monsterPos.emplace_back(&anchor.GetTransform());
  }
  controller.teleportTarget = engine::Handle<engine::Transform>(&centre.GetTransform());
  controller.deadFxParentTran = engine::Handle<engine::Transform>(&deadFx.GetTransform());
  fieldCamera.focus = [battle = engine::Handle<GameController>(&controller)]() -> std::optional<FieldFocus> {
    const GameController* c = battle.Get();
    return c ? HeroFocus(*c) : std::nullopt;
  };

  // After the controller, so that it knows the stage when it sets up.
  engine::GameObject& array = world.CreateGameObject("TeleportationArray", &field.GetTransform());
  array.SetLayer(engine::kTeleportationLayer);
  engine::GameObject& ring = world.CreateGameObject("Range", &array.GetTransform());
  auto& disc = ring.AddComponent<engine::ShapeRenderer>();
  disc.radius = TeleportationArray::kBodyPerRange;
  disc.color = {0.25f, 0.55f, 0.95f, 1.f};
  array.AddComponent<engine::Collider>(TeleportationArray::kBodyPerRange);
  array.AddComponent<TeleportationArray>();
  BuildBattlefieldLook(world, field.GetTransform());
  return controller;
}

}  // namespace riftguard
