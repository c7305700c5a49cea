/*
 * Builds the object trees of the three floating battle widgets and registers the builders with the
 * resource store, and offers the placing helpers those widgets share. Each tree has a root that
 * carries the widget's component and a child that holds the drawn parts. The root serves as the
 * anchor, while the child is moved in world space by PlaceOverhead. OwnerArea and OwnerReach look
 * up the parent chain for the unit, which gives the widgets the height to float at.
 */
#include "views/battle_ui/BattleUiTemplates.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "combat/BaseRole.h"
#include "views/battle_ui/BloodBar.h"
#include "views/battle_ui/CountDownBar.h"
#include "views/battle_ui/DamageNum.h"
#include "engine/core/object/World.h"
#include "engine/core/render/ShapeRenderer.h"
#include "engine/core/render/TextMesh.h"
#include "engine/core/resources/ResourceStore.h"
#include "presentation/ModelPose.h"
#include "base/DLog.h"
#include "base/PathUtil.h"
#include "ui/tween/TPosition.h"

namespace riftguard {
namespace {

using engine::GameObject;
using engine::World;

// Over the units (order 0), numbers over bars.
constexpr int kBarOrder = 5;
// A bar takes orders 5 for the track, 6 for the fill and 7 for its text, so the digits need 8 to
// come out on top.
constexpr int kNumberOrder = 8;
// The battlefield camera shows 32 world units top to bottom.
constexpr float kNumberSize = 0.9f;
// Local units a number climbs during its half-second tween.
constexpr float kNumberRise = 1.f;
const engine::Color kTrack{0.06f, 0.07f, 0.09f, 0.9f};

// Sets only what all shapes share; the caller sets size, radius or pivot on the returned
// component.
engine::ShapeRenderer& Shape(World& world, const char* name, engine::Transform& parent, engine::ShapeKind kind,
                             engine::Color color, int order) {
  GameObject& object = world.CreateGameObject(name, &parent);
  auto& shape = object.AddComponent<engine::ShapeRenderer>();
  shape.shape = kind;
  shape.color = color;
  shape.sortingOrder = order;
  return shape;
}

engine::TextMesh& Words(World& world, const char* name, engine::Transform& parent, float size, engine::Color color,
                        int order) {
  GameObject& object = world.CreateGameObject(name, &parent);
  auto& text = object.AddComponent<engine::TextMesh>();
  text.size = size;
  text.color = color;
  text.sortingOrder = order;
  return text;
}

GameObject& BuildBloodBar(World& world, engine::Transform* parent) {
  GameObject& root = world.CreateGameObject("BloodBar", parent);
  GameObject& drawn = world.CreateGameObject("Bar", &root.GetTransform());
  engine::ShapeRenderer& track = Shape(world, "Track", drawn.GetTransform(), engine::ShapeKind::Rect, kTrack, kBarOrder);
  // The track is 0.1 larger than the fill both ways, 1.7 by 0.26 against 1.6 by 0.16, so a dark
  // rim shows even around a full bar.
  track.size = {BloodBar::kWidth + 0.1f, 0.26f};
  engine::ShapeRenderer& fill =
      Shape(world, "Fill", drawn.GetTransform(), engine::ShapeKind::Rect, engine::Color::White(), kBarOrder + 1);
  fill.size = {BloodBar::kWidth, 0.16f};
  // With the pivot on the left edge and the fill moved half a width left, changing size.x shortens
  // the bar from the right only. At a quarter of the health it is 0.4 wide and spans -0.8 to -0.4.
  fill.pivot = {0.f, 0.5f};
  fill.GetTransform().SetLocalPosition({-BloodBar::kWidth / 2.f, 0.f, 0.f});
  engine::TextMesh& text = Words(world, "HpTxt", drawn.GetTransform(), 0.45f, engine::Color::White(), kBarOrder + 2);
  text.GetTransform().SetLocalPosition({0.f, 0.25f, 0.f});
  auto& bar = root.AddComponent<BloodBar>();
  bar.hpSlider = engine::Handle<engine::ShapeRenderer>(&fill);
  bar.hpTxt = engine::Handle<engine::TextMesh>(&text);
  bar.bar = engine::Handle<engine::Transform>(&drawn.GetTransform());
  // The handles must be set before this call and Init, since both resolve them. The colour is
  // provisional: BloodBar recolours itself from its owner's layer when it is first placed.
  bar.SetUnitLayer(root.Layer());
  bar.Init(false);
  return root;
}

GameObject& BuildDamageNum(World& world, engine::Transform* parent) {
  GameObject& root = world.CreateGameObject("DamageNum", parent);
  // Position is split over two levels: DamageNum::Place moves this holder in world space, while
  // the tween moves the text locally beneath it. On a single object each would overwrite the
  // other.
  GameObject& holder = world.CreateGameObject("Start", &root.GetTransform());
  engine::TextMesh& text = Words(world, "DamageTxt", holder.GetTransform(), kNumberSize, engine::Color::White(), kNumberOrder);
  // A dark copy just behind and below-right reads on any ground.
  engine::TextMesh& shadow =
      Words(world, "Shadow", text.GetTransform(), kNumberSize, {0.f, 0.f, 0.f, 0.85f}, kNumberOrder - 1);
  // As a child of the text, the shadow follows its rise and its pop scale without code of its own.
  shadow.GetTransform().SetLocalPosition({0.06f, -0.06f, 0.f});
  auto& rise = text.GetGameObject().AddComponent<TPosition>();
  rise.from = glm::vec3(0.f);
  rise.to = {0.f, kNumberRise, 0.f};
  rise.duration = 0.5f;
  rise.SetUseNormalScaleTime(true);
  auto& number = root.AddComponent<DamageNum>();
  number.damageTxt = engine::Handle<engine::TextMesh>(&text);
  number.shadowTxt = engine::Handle<engine::TextMesh>(&shadow);
  number.holder = engine::Handle<engine::Transform>(&holder.GetTransform());
  return root;
}

GameObject& BuildCountDown(World& world, engine::Transform* parent) {
  GameObject& root = world.CreateGameObject("CountDown", parent);
  GameObject& dial = world.CreateGameObject("Dial", &root.GetTransform());
  Shape(world, "Back", dial.GetTransform(), engine::ShapeKind::Circle, kTrack, kBarOrder).radius = 0.42f;
  engine::ShapeRenderer& fill = Shape(world, "Fill", dial.GetTransform(), engine::ShapeKind::Sector,
                                      {1.f, 0.78f, 0.2f, 1.f}, kBarOrder + 1);
  // Smaller than the back's 0.42, which leaves a dark ring of 0.06 around the charge.
  fill.radius = 0.36f;
  auto& bar = root.AddComponent<CountDownBar>();
  bar.img = engine::Handle<engine::ShapeRenderer>(&fill);
  bar.dial = engine::Handle<engine::Transform>(&dial.GetTransform());
  // An empty fill is invisible, so a new dial shows only its back until SetFill is called.
  bar.Init(0.f);
  return root;
}

}  // namespace

// Stores the builder functions, not finished objects. The names have to match the paths the units
// ask for, so change both together.
void RegisterBattleUiTemplates(engine::ResourceStore& store) {
  store.RegisterTemplate(PathUtil::GetTemplatePath("BloodBar"), BuildBloodBar);
  store.RegisterTemplate(PathUtil::GetTemplatePath("DamageNum"), BuildDamageNum);
  store.RegisterTemplate(PathUtil::GetTemplatePath("CountDown"), BuildCountDown);
}

// Works in world space, so a turned or tilted parent does not affect the result. The quaternion
// takes w first, which makes this one the identity rotation.
void PlaceOverhead(engine::Transform& drawn, const engine::Transform& anchor, float lift) {
  drawn.SetPosition(anchor.Position() + glm::vec3(0.f, lift, 0.f));
  drawn.SetRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
}

float OwnerArea(const engine::Component& widget) {
  const BaseRole* owner = widget.GetGameObject().GetComponentInParent<BaseRole>();
  return owner ? owner->area : 0.f;
}

// Takes the larger of body radius and pose reach: area 1 with reach 1.8 gives 1.8, and without a
// pose the area alone counts.
float OwnerReach(const engine::Component& widget) {
  const BaseRole* owner = widget.GetGameObject().GetComponentInParent<BaseRole>();
  if (!owner) return 0.f;
  const ModelPose* pose = owner->GetGameObject().GetComponentInChildren<ModelPose>(true);
  return std::max(owner->area, pose ? pose->reach : 0.f);
}

}  // namespace riftguard
