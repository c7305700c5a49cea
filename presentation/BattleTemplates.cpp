/*
 * Registers the object templates and materials a battle draws on, built in code from shapes and
 * components. The hero, unit, skill and buff tables supply the names, and each name is turned into
 * a resource path with a builder behind it. A builder only keeps its settings when registered; the
 * objects come into being when it is called with a world and a parent. The tables must therefore
 * be loaded before registration, while animation controllers read the clip table later, as each
 * model is built.
 */
#include "presentation/BattleTemplates.h"

#include <map>
#include <memory>
#include <set>

#include "battle/ToMove.h"
#include "engine/core/anim/Animator.h"
#include "engine/core/object/World.h"
#include "engine/core/physics/Collider.h"
#include "engine/core/physics/Layers.h"
#include "engine/core/render/ParticleEmitter.h"
#include "engine/core/render/ShapeRenderer.h"
#include "engine/core/resources/ResourceStore.h"
#include "presentation/FxCheckEvent.h"
#include "presentation/FxController.h"
#include "presentation/ModelController.h"
#include "presentation/ParticleAutoDestruction.h"
#include "presentation/SkinnedMesh.h"
#include "shell/PathUtil.h"
#include "tables/CellLists.h"
#include "tables/TableDataClassCode.h"

namespace riftguard {
namespace {

constexpr float kBulletSpeed = 12.f;
constexpr float kBulletLifetime = 3.f;  // a bullet that never arrives still goes
constexpr float kHitLifetime = 0.5f;
constexpr float kEffectLifetime = 1.f;
// Names of the empty child objects made under every model's body. They are created by name, so a
// rename here must be matched wherever an anchor is looked up.
constexpr std::string_view kAnchors[] = {"hp", "buff", "cd", "num", "hit", "effect", "body"};
// The states every model family has, in clip order, when the timing
// document is not loaded.
constexpr std::string_view kBasicStates[] = {"idle", "walk", "hit", "dead", "attack"};

// Makes the list of animation states for one model family, from the timing document when it has an
// entry for the name and from the basic states otherwise. A state's position in the list matters
// as much as its name.
std::shared_ptr<const engine::AnimatorController> BuildController(const std::string& name) {
  engine::AnimatorController controller;
  controller.name = name;
  auto addState = [&controller](const std::string& state) {
    // Standing, walking and the held part of a ray repeat until another state takes over; the
    // others play once.
    const bool loops = state == "idle" || state == "walk" || state == "rayLoop";
    controller.states.push_back({state, ClipLengthOfState(state), loops});
  };
  const AnimDataClass* table = ModelController::ClipTable();
  const std::vector<AnimData>* list = table ? table->GetAnimDataList(name) : nullptr;
  if (list) {
    // Clip numbers of the timing document index this list.
    std::map<std::int32_t, std::string> byClip;
    // The map sorts the entries by clip number. When a number appears twice, emplace keeps the
    // first entry.
    for (const AnimData& entry : *list) byClip.emplace(entry.id, entry.name);
    // Gaps are filled so that position and clip number stay equal: clips 0 and 2 give three
    // states, the middle one named unused1. Without the filler, clip 2 would sit at position 1. An
    // empty list adds no states, and the test for it comes first because rbegin may not be read on
    // an empty map.
    for (std::int32_t i = 0; !byClip.empty() && i <= byClip.rbegin()->first; ++i)
      addState(byClip.count(i) ? byClip[i] : "unused" + std::to_string(i));
  } else {
    for (std::string_view state : kBasicStates) addState(std::string(state));
  }
  return std::make_shared<const engine::AnimatorController>(std::move(controller));
}

engine::Color ColorOfLayer(int layer) {
  if (layer == engine::kHeroLayer) return {0.3f, 0.6f, 1.f, 1.f};
  if (layer == engine::kBeastLayer) return {0.4f, 0.9f, 0.4f, 1.f};
  return {0.9f, 0.4f, 0.3f, 1.f};
}

// A unit: collider and animator on the root; one child "Body" holding the
// anchors and the mesh, so anchors and facing share one transform.
engine::TemplateBuilder ModelBuilder(const std::string& modelName, int layer, float area, bool hasCollider) {
  // Everything is captured by value, since the builder outlives this call and the table row its
  // arguments came from.
  return [modelName, layer, area, hasCollider](engine::World& world, engine::Transform* parent) -> engine::GameObject& {
    engine::GameObject& root = world.CreateGameObject(modelName, parent);
    root.SetLayer(layer);
    if (hasCollider) root.AddComponent<engine::Collider>(area);
    // Several models may share one controller name, but each built object gets a controller of its
    // own.
    root.AddComponent<engine::Animator>().SetController(BuildController(ControllerNameOfModel(modelName)));
    root.AddComponent<ModelController>();
    engine::GameObject& body = world.CreateGameObject("Body", &root.GetTransform());
    body.SetLayer(layer);
    for (std::string_view anchor : kAnchors) world.CreateGameObject(std::string(anchor), &body.GetTransform());
    engine::GameObject& mesh = world.CreateGameObject("Mesh", &body.GetTransform());
    auto& shape = mesh.AddComponent<engine::ShapeRenderer>();
    // A unit without an area still needs a visible body, so it is drawn with radius 0.5. The
    // collider above keeps the table's value.
    shape.radius = area > 0.f ? area : 0.5f;
    shape.color = ColorOfLayer(layer);
    mesh.AddComponent<SkinnedMesh>();
    return root;
  };
}

// The effect's name decides its kind: one containing "Bullet" becomes a projectile, any other a
// ring that stays in place. The match is case sensitive, and "Bullet" is tested before "Hit", so a
// name with both is a projectile.
engine::TemplateBuilder EffectBuilder(const std::string& name) {
  return [name](engine::World& world, engine::Transform* parent) -> engine::GameObject& {
    engine::GameObject& root = world.CreateGameObject(name, parent);
    auto& shape = root.AddComponent<engine::ShapeRenderer>();
    if (name.find("Bullet") != std::string::npos) {
      shape.radius = 0.15f;
      // A projectile: hits the first unit it touches, then is gone.
      root.AddComponent<FxCheckEvent>();
      ToMove& mover = root.AddComponent<ToMove>();
      mover.speed = kBulletSpeed;
      // Left enabled, it could start moving before it has been given a target.
      mover.SetEnabled(false);  // the skill aims it
      root.AddComponent<FxLifetime>(kBulletLifetime);
    } else {
      shape.shape = engine::ShapeKind::Ring;
      // A ring lasts half a second when its name contains "Hit" and one second otherwise.
      root.AddComponent<FxLifetime>(name.find("Hit") != std::string::npos ? kHitLifetime : kEffectLifetime);
    }
    root.AddComponent<FxController>();
    return root;
  };
}

// An area on the ground that lasts five seconds. The drawn radius and the checked range are both
// 1.5 and should change together, or the ring players see no longer matches where it acts.
engine::TemplateBuilder PlantAreaBuilder() {
  return [](engine::World& world, engine::Transform* parent) -> engine::GameObject& {
    engine::GameObject& root = world.CreateGameObject("PlantArea", parent);
    root.AddComponent<engine::ShapeRenderer>().radius = 1.5f;
    auto& check = root.AddComponent<FxCheckEvent>();
    check.range = 1.5f;
    check.intervalTime = 1.f;
    root.AddComponent<FxLifetime>(5.f);
    root.AddComponent<FxController>();
    return root;
  };
}

// A single puff of twelve particles: the steady rate is zero and looping is off, so nothing
// follows the burst.
engine::TemplateBuilder DeadEffectBuilder() {
  return [](engine::World& world, engine::Transform* parent) -> engine::GameObject& {
    engine::GameObject& root = world.CreateGameObject("EnemyDead", parent);
    auto& particles = root.AddComponent<engine::ParticleEmitter>();
    particles.loop = false;
    particles.burstCount = 12;
    particles.emissionRate = 0.f;
    particles.startLifetime = 0.6f;
    root.AddComponent<FxController>();
    return root;
  };
}

// The layer also picks the body's colour through ColorOfLayer. Types without a case of their own
// count as monsters.
int LayerOfUnitType(std::int32_t type) {
  switch (type) {
    case 2: return engine::kBeastLayer;
    case 3: return engine::kHeroLayer;  // a transformation form of the hero
    default: return engine::kMonsterLayer;
  }
}

}  // namespace

// Models that differ only in their last digits share one controller: Monster_1013 gives
// Monster_1010, and Monster_2035 gives Monster_2010. Only the start of the name is compared; other
// names are returned as they are.
std::string ControllerNameOfModel(std::string_view modelName) {
  const std::string name(modelName);
  if (name.rfind("Monster_101", 0) == 0) return "Monster_1010";
  if (name.rfind("Monster_102", 0) == 0) return "Monster_1020";
  if (name.rfind("Monster_20", 0) == 0) return "Monster_2010";
  return name;
}

// Seconds each state lasts, used for every model alike. A state not listed, such as the unused
// fillers, gets one second.
float ClipLengthOfState(std::string_view stateName) {
  // Built once on the first call. The transparent comparison lets a string_view be looked up
  // without making a string.
  static const std::map<std::string, float, std::less<>> lengths = {
      {"idle", 1.f},       {"walk", 0.8f},      {"hit", 0.3f},        {"dead", 1.f},
      {"relive", 1.5f},    {"win", 2.f},        {"lose", 2.f},        {"generalTransform", 0.8f},
      {"attack", 0.5f},    {"bigMove", 1.f},    {"castPoint", 0.6f},  {"sweep", 0.6f},
      {"castSelf", 0.6f},  {"summon", 0.8f},    {"castForward", 0.6f}, {"rayStart", 0.3f},
      {"rayLoop", 1.f},    {"rayEnd", 0.3f},    {"sprint", 0.5f}};
  const auto found = lengths.find(stateName);
  return found == lengths.end() ? 1.f : found->second;
}

void RegisterBattleTemplates(engine::ResourceStore& store) {
  for (const HeroData& hero : TableDataClassCode::HeroDataTable())
    store.RegisterTemplate(PathUtil::GetModelPath(hero.ModelName),
                           ModelBuilder(hero.ModelName, engine::kHeroLayer, hero.Area, true));
  // Type 3, a form the hero changes into, is built without a collider, unlike the other units.
  for (const UnitData& unit : TableDataClassCode::UnitDataTable())
    store.RegisterTemplate(PathUtil::GetModelPath(unit.ModelName),
                           ModelBuilder(unit.ModelName, LayerOfUnitType(unit.Type), unit.Area, unit.Type != 3));

  // Many skills name the same effect, so the names are gathered in a set first and each is
  // registered once. Cells that do not parse are passed over.
  std::set<std::string> effects;
  for (const SkillData& skill : TableDataClassCode::SkillDataTable())
    for (const std::string* cell : {&skill.ReleaseEffect, &skill.PointEffect, &skill.BulletEffect, &skill.HitEffect})
      if (auto parsed = ParseEffectCell(*cell)) effects.insert(parsed->effect);
  for (const std::string& name : effects) store.RegisterTemplate(PathUtil::GetSkillEffectPath(name), EffectBuilder(name));

  // Kept apart from the skill effects because buffs have their own path: a name used by both is
  // registered under each.
  std::set<std::string> buffEffects;
  for (const BuffData& buff : TableDataClassCode::BuffDataTable())
    if (!buff.BuffEffect.empty()) buffEffects.insert(buff.BuffEffect);
  for (const std::string& name : buffEffects) store.RegisterTemplate(PathUtil::GetBuffEffectPath(name), EffectBuilder(name));

  store.RegisterTemplate(PathUtil::PlantAreaFxPath, PlantAreaBuilder());
  store.RegisterTemplate(PathUtil::DeadFxPath, DeadEffectBuilder());
  // Uses the mesh's own hit tint, so the material and SkinnedMesh cannot drift apart in colour.
  store.RegisterMaterial("Material/BeAttackMaterial", engine::MaterialAsset{SkinnedMesh::kHitTint, engine::BlendMode::Alpha});
  // The death screen greys the field out without hiding it.
  store.RegisterMaterial("Material/DeathScreenMaterial", engine::MaterialAsset{{0.35f, 0.35f, 0.38f, 0.6f}, engine::BlendMode::Alpha});
}

}  // namespace riftguard
