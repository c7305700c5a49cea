/*
 * Draws the area of the skill being aimed and tells the button whether it may be released there.
 * ShowWarningCircle picks and sizes the shape, SetSwitch opens the marker, and Update then moves
 * it with the pointer or turns it about the hero. The first must come before the second, because
 * Update relies on the types, angle and reach it stores. AddAimMarker builds the shapes together
 * with a separate pending mark, which takes a faint copy of the area on release and waits there
 * for the cast.
 */
#include "views/battle_ui/WarningUI.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include <glm/glm.hpp>

#include "combat/GameController.h"
#include "combat/Hero.h"
#include "engine/core/input/Input.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/World.h"
#include "engine/core/physics/Layers.h"
#include "engine/core/physics/PhysicsScene.h"
#include "engine/core/render/Camera.h"
#include "engine/core/render/ShapeRenderer.h"
#include "engine/core/ui/RectTransform.h"
#include "combat/Skill.h"
#include "combat/SkillIds.h"
#include "presentation/FieldCamera.h"

namespace riftguard {
namespace {

// The two beast summons and the mirror image: nothing may stand where they appear.
constexpr std::int32_t kCallSkillIds[] = {kShooterSummonSkillId, kTaunterSummonSkillId, kMirrorImageSkillId};
constexpr float kMarkerZ = -0.1f;
// A skill without an area (a summon) still shows a spot of this radius.
constexpr float kSpotRadius = 1.f;
// Fainter still: the cast point while the hero walks there.
constexpr float kPendingAlpha = 0.18f;
constexpr float kPendingPatience = 6.f;  // game seconds before a cast that never came is dropped
const engine::Color kAreaTint{0.45f, 0.85f, 1.f, 0.35f};
constexpr int kMarkerOrder = -1;  // under the units
// Room round a point skill's area: the finger can move it a little way off
// the middle before its edge leaves the view.
constexpr float kPointAreaRoom = 1.6f;
constexpr float kFromHeroRoom = 1.f;  // world units beyond an area that starts at the hero

void SetShown(const engine::Handle<engine::ShapeRenderer>& shape, bool shown) {
  if (engine::ShapeRenderer* s = shape.Get()) s->GetGameObject().SetActive(shown);
}

void SetScale(const engine::Handle<engine::ShapeRenderer>& shape, const glm::vec3& scale) {
  if (engine::ShapeRenderer* s = shape.Get()) s->GetTransform().SetLocalScale(scale);
}

}  // namespace

void WarningUI::OnStart() {
  if (engine::GameObject* canvas = GetWorld().Find("UICanvas"))
    canvasRectTran = engine::Handle<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(&canvas->GetTransform()));
}

// Decides between the two ways of aiming: true puts the marker under the pointer, false leaves it
// at the hero and turns it. The view's reach and Update both ask here, so they agree.
bool WarningUI::IsPointPlaced() const {
  return ty == SkillReleaseType::PointRotundity || (ty == SkillReleaseType::Owner && ry == SkillAttackRange::Rotundity);
}

void WarningUI::ShowWarningCircle(const Skill& skill) {
  ty = skill.releaseType;
  ry = skill.rangeType;
  isNeedJudge = ry == SkillAttackRange::Rotundity && ty == SkillReleaseType::Owner;
  isCallSkill = std::find(std::begin(kCallSkillIds), std::end(kCallSkillIds), skill.skillID) != std::end(kCallSkillIds);
  const bool rectangle = ry == SkillAttackRange::Rectangle;
  SetShown(imgCircle, !rectangle);
  SetShown(imgRectangle, rectangle);
  SetShown(imgRectangle1, false);
  SetShown(imgRectangle2, false);

  const float range = skill.GetSkillAttackRange(angle);
  // For a rectangle `angle` is a length, not an angle: the side running away from the hero, with
  // `range` as the width. The larger one counts as the extent.
  const float extent = rectangle ? std::max(range, angle) : (range > 0.f ? range : kSpotRadius);
  // An extent of 3 gives a reach of 3 * 1.6 = 4.8 for a point skill and 3 + 1 = 4 for one that
  // starts at the hero.
  areaReach = IsPointPlaced() ? extent * kPointAreaRoom : extent + kFromHeroRoom;
  if (rectangle) {
    // A range of 2 and an angle of 8 give a scale of 0.04 by 0.16.
    const glm::vec3 scale(range / 100.f * 2.f, angle / 100.f * 2.f, 1.f);
    SetScale(imgRectangle, scale);
    if (skill.skillID == kElectricBallSkillId && skill.ifReplaceLogic) {
      // The main rectangle is turned by 180 degrees, so these two fan out evenly beside it: an
      // offset of 30 gives 210 and 150.
      const std::pair<const engine::Handle<engine::ShapeRenderer>*, float> extras[] = {
          {&imgRectangle1, skill.offSetAngle + 180.f}, {&imgRectangle2, 180.f - skill.offSetAngle}};
      for (const auto& [shape, turn] : extras) {
        SetShown(*shape, true);
        SetScale(*shape, scale);
        if (engine::ShapeRenderer* s = shape->Get()) s->GetTransform().SetLocalEulerAngles({0.f, 0.f, turn});
      }
    }
  } else {
    // A sector of 90 degrees fills 0.25 of the circle; other round areas are drawn whole.
    SetCircleFill(ry == SkillAttackRange::Sector ? angle / 360.f : 1.f);
    const float a = (range > 0.f ? range : kSpotRadius) / 100.f * 2.f;
    SetScale(imgCircle, {a, a, 1.f});
  }

  GameController* controller = GameController::Instance();
  // The controller's hero comes first, the skill's holder is the fallback. With neither, the
  // marker stays where it was.
  const BaseRole* owner = controller && controller->hero ? controller->hero.Get() : skill.holder.Get();
  if (owner) {
    const glm::vec3 at = owner->GetTransform().Position();
    GetTransform().SetPosition({at.x, at.y, kMarkerZ});
  }
}

void WarningUI::SetSwitch(bool b) {
  isOpen = b;
  // Closing always ends mouse following, so the next touch aim does not inherit it from a key aim.
  if (!b) followMouse = false;
  GetGameObject().SetActive(b);
  // Closing stops here and leaves unableReleaseSkill alone, because SkillUI::OnDragEnd reads it
  // after it has closed the marker.
  if (!b) return;
  // White stands for "not taken yet". The circle's own colour is saved at the first opening,
  // before Update can replace it with the forbidden tint.
  if (engine::ShapeRenderer* circle = imgCircle.Get(); circle && defaultColor == engine::Color::White())
    defaultColor = circle->color;
  unableReleaseSkill = false;
  Tint(defaultColor);
}

float WarningUI::CircleFill() const {
  const engine::ShapeRenderer* circle = imgCircle.Get();
  // The inverse of SetCircleFill: a sector of 90 degrees reads 0.25, a full or missing circle 1.
  if (!circle || circle->shape != engine::ShapeKind::Sector) return 1.f;
  return circle->sectorAngle / 360.f;
}

void WarningUI::SetCircleFill(float fill) {
  engine::ShapeRenderer* circle = imgCircle.Get();
  if (!circle) return;
  if (fill >= 1.f) {
    circle->shape = engine::ShapeKind::Circle;
    // The same shape serves sectors too, so the turn left by an earlier one has to be undone.
    circle->GetTransform().SetLocalEulerAngles({0.f, 0.f, 0.f});
    return;
  }
  // The slice spans `fill` of the turn clockwise from the marker's up, so
  // that the marker's turn (aim plus half the angle) centres it on the aim.
  circle->shape = engine::ShapeKind::Sector;
  circle->sectorAngle = std::max(fill, 0.f) * 360.f;
  // A quarter slice is turned by 90 - 45 = 45 degrees and lies between up and right; Update's
  // extra half angle then brings its middle onto the aim.
  circle->GetTransform().SetLocalEulerAngles({0.f, 0.f, 90.f - circle->sectorAngle / 2.f});
}

void WarningUI::Tint(const engine::Color& color) {
  for (const auto* shape : {&imgCircle, &imgRectangle, &imgRectangle1, &imgRectangle2})
    if (engine::ShapeRenderer* s = shape->Get()) s->color = color;
}

void WarningUI::Update() {
  if (!isOpen) return;
  engine::World& world = GetWorld();
  const engine::Input* input = world.Service<engine::Input>();
  engine::Camera* camera = engine::Camera::Main(world);
  if (!input || !camera) return;
  const glm::vec2 screen = followMouse               ? input->MousePosition()
                           : input->TouchCount() > 0 ? input->GetTouch(0).position
                                                     : glm::vec2(0.f);
  const glm::vec2 screenSize = input->ScreenSize();
  if (auto* field = camera->GetGameObject().GetComponent<FieldCamera>()) field->KeepInView(areaReach);

  // Skills outside these two groups skip the test, and their flag keeps the false that SetSwitch
  // gave it.
  if (isNeedJudge || isCallSkill) {
    engine::LayerMask mask = engine::LayerMask::FromLayer(engine::kTeleportationLayer);
    // Summons and the mirror image are also refused on top of heroes and beasts, not just on the
    // teleportation layer.
    if (isCallSkill)
      mask = mask | engine::LayerMask::FromLayer(engine::kHeroLayer) | engine::LayerMask::FromLayer(engine::kBeastLayer);
    // Our field is flat and seen straight from above, so the camera's ray
    // through the finger meets exactly the bodies that cover the ground
    // point under it.
    const engine::Ray ray = camera->ScreenPointToRay(screen, screenSize);
    const auto* physics = world.Service<engine::PhysicsScene>();
    const std::optional<glm::vec3> ground = engine::PhysicsScene::RayToGround(ray);
    // A sphere of radius 0 tests the single ground point under the pointer, not the whole drawn
    // area. A ray that misses the ground or meets it beyond kRayLength counts as no hit.
    const bool hit = physics && ground && glm::length(*ground - ray.origin) <= kRayLength &&
                     !physics->OverlapSphere(*ground, 0.f, mask).empty();
    if (hit) {
      Tint(kForbiddenTint);
      // The button reads this flag at release; the tint is only its visible side.
      unableReleaseSkill = true;
    } else if (unableReleaseSkill) {
      unableReleaseSkill = false;
      Tint(defaultColor);
    }
  }

  const glm::vec3 p = camera->ScreenToWorldPoint(screen, screenSize);
  engine::Transform& self = GetTransform();
  if (IsPointPlaced()) {
    self.SetPosition({p.x, p.y, 0.f});
    return;
  }
  // Turned on the battlefield plane; the marker's small lift off it is only
  // for drawing.
  const glm::vec3 m = self.Position();
  const glm::vec2 v(p.x - m.x, p.y - m.y);
  const float distance = glm::length(v);
  // acos gives the unsigned angle from straight up. The clamp keeps rounding from pushing the
  // ratio outside its domain, and a pointer exactly on the marker gives 0 instead of a division by
  // zero.
  const float e = distance > 0.f ? glm::degrees(std::acos(std::clamp(v.y / distance, -1.f, 1.f))) : 0.f;
  // Positive turns run anticlockwise, so a pointer to the right needs the minus: directly right is
  // -90, directly left 90.
  float g = p.x > m.x ? -e : e;
  // The slice hangs clockwise from the marker's up, so half its angle is added to centre it: 45
  // for a sector of 90.
  if (ry == SkillAttackRange::Sector) g += angle * 0.5f;
  self.SetLocalEulerAngles({0.f, 0.f, g});
}

// --- The pending cast ---

void WarningUI::LeavePendingMark(std::int32_t skillID) {
  PendingCastMark* mark = pending.Get();
  engine::ShapeRenderer* source = nullptr;
  // Tests each shape's own flag, not the hierarchy: the button has closed the marker by now, yet
  // the shape in use still counts as active. The two extra rectangles are not copied.
  for (const auto* shape : {&imgCircle, &imgRectangle})
    if (engine::ShapeRenderer* s = shape->Get(); s && s->GetGameObject().ActiveSelf()) source = s;
  if (!mark || !source || !mark->shape) return;
  engine::ShapeRenderer& copy = *mark->shape.Get();
  copy.shape = source->shape;
  copy.radius = source->radius;
  copy.size = source->size;
  copy.pivot = source->pivot;
  copy.sectorAngle = source->sectorAngle;
  // Takes the saved colour instead of the shape's present one, with a lower alpha.
  copy.color = {defaultColor.r, defaultColor.g, defaultColor.b, kPendingAlpha};
  // The mark hangs under a different parent, so world values are copied. The world scale goes into
  // a local one, which matches as long as that parent is unscaled.
  copy.GetTransform().SetPosition(source->GetTransform().Position());
  copy.GetTransform().SetRotation(source->GetTransform().Rotation());
  copy.GetTransform().SetLocalScale(source->GetTransform().LossyScale());
  mark->Wait(skillID);
}

void PendingCastMark::OnCreate() {
  const engine::Handle<PendingCastMark> self(this);
  m_releaseSubscription = GameController::OnHeroAttackSkillIDEvent.Add([self](std::int32_t id) {
    // A release of some other skill leaves the mark standing.
    if (PendingCastMark* mark = self.Get(); mark && id == mark->skillID) mark->Clear();
  });
}

void PendingCastMark::OnDestroy() { m_releaseSubscription.Reset(); }

void PendingCastMark::Wait(std::int32_t id) {
  // There is one mark, so a new cast takes it over and its waiting time starts again from zero.
  skillID = id;
  m_waited = 0.f;
  GetGameObject().SetActive(true);
}

void PendingCastMark::Clear() {
  skillID = 0;
  GetGameObject().SetActive(false);
}

// The hero may fall, be sent elsewhere or give the skill up on the way.
void PendingCastMark::Update() {
  m_waited += GetWorld().GetTime().DeltaTime();
  const GameController* controller = GameController::Instance();
  const Hero* hero = controller ? controller->hero.Get() : nullptr;
  // The index is checked against both ends of the list, and the slot for null, before the skill is
  // read. A hero who has switched to another skill fails the ID test, and the mark goes.
  const bool stillAimed = hero && !hero->IsDead() && hero->skInx > 0 &&
                          static_cast<std::size_t>(hero->skInx) < hero->Skills.size() && hero->Skills[hero->skInx] &&
                          hero->Skills[hero->skInx]->skillID == skillID;
  if (!stillAimed || m_waited > kPendingPatience) Clear();
}

WarningUI& AddAimMarker(engine::GameObject& warning) {
  // Calling this again for the same object returns the marker it already has, with no second set
  // of shapes.
  if (WarningUI* existing = warning.GetComponent<WarningUI>()) return *existing;
  engine::World& world = warning.GetWorld();
  auto makeShape = [&](const char* name, engine::ShapeKind kind) {
    engine::GameObject& object = world.CreateGameObject(name, &warning.GetTransform());
    auto& shape = object.AddComponent<engine::ShapeRenderer>();
    shape.shape = kind;
    // Shapes are built at a fixed unit size; ShowWarningCircle fits them to a skill through their
    // scale alone.
    shape.radius = WarningUI::kShapeUnit;
    shape.color = kAreaTint;
    shape.sortingOrder = kMarkerOrder;
    return engine::Handle<engine::ShapeRenderer>(&shape);
  };
  const auto circle = makeShape("Circle", engine::ShapeKind::Circle);
  // Rectangles hang from their top edge and are turned half a turn, so that
  // they run from the hero along the marker's up.
  std::array<engine::Handle<engine::ShapeRenderer>, 3> rectangles;
  const char* names[] = {"Rectangle", "Rectangle1", "Rectangle2"};
  for (std::size_t i = 0; i < rectangles.size(); ++i) {
    rectangles[i] = makeShape(names[i], engine::ShapeKind::Rect);
    engine::ShapeRenderer& r = *rectangles[i].Get();
    r.size = {WarningUI::kShapeUnit, WarningUI::kShapeUnit};
    r.pivot = {0.5f, 1.f};
    r.GetTransform().SetLocalEulerAngles({0.f, 0.f, 180.f});
    // Hidden until ShowWarningCircle picks a rectangle skill; the circle is the shape left active.
    r.GetGameObject().SetActive(false);
  }
  // A sibling of the marker: it stays when the marker closes.
  engine::GameObject& pendingObject = world.CreateGameObject("PendingCast", warning.GetTransform().Parent());
  auto& pendingShape = pendingObject.AddComponent<engine::ShapeRenderer>();
  pendingShape.sortingOrder = kMarkerOrder;
  auto& pending = pendingObject.AddComponent<PendingCastMark>();
  pending.shape = engine::Handle<engine::ShapeRenderer>(&pendingShape);
  // Stays off until LeavePendingMark has filled in the shape and calls Wait.
  pendingObject.SetActive(false);

  WarningUI& marker = warning.AddComponent<WarningUI>();
  marker.pending = engine::Handle<PendingCastMark>(&pending);
  marker.imgCircle = circle;
  marker.imgRectangle = rectangles[0];
  marker.imgRectangle1 = rectangles[1];
  marker.imgRectangle2 = rectangles[2];
  return marker;
}

}  // namespace riftguard
