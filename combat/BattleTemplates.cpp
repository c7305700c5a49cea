#include "combat/BattleTemplates.h"

#include <map>
#include <memory>
#include <set>

#include "combat/ToMove.h"
#include "engine/core/anim/Animator.h"
#include "engine/core/object/World.h"
#include "engine/core/physics/Collider.h"
#include "engine/core/physics/Layers.h"
#include "engine/core/render/ParticleEmitter.h"
#include "engine/core/resources/ResourceStore.h"
#include "presentation/EffectLooks.h"
#include "combat/FxCheckEvent.h"
#include "presentation/EffectSounds.h"
#include "presentation/FxController.h"
#include "presentation/ModelController.h"
#include "presentation/ModelPose.h"
#include "presentation/Palette.h"
#include "presentation/ParticleAutoDestruction.h"
#include "presentation/SkinnedMesh.h"
#include "presentation/UnitLooks.h"
#include "base/PathUtil.h"
#include "data/tables/CellLists.h"
#include "data/tables/TableDataClassCode.h"

namespace riftguard {
namespace {

constexpr float kBulletSpeed = 12.f;
constexpr float kBulletLifetime = 3.f;  // a bullet that never arrives still goes
constexpr float kHitLifetime = 0.5f;
constexpr float kEffectLifetime = 1.f;
constexpr std::string_view kAnchors[] = {"hp", "buff", "cd", "num", "hit", "effect", "body"};
// The states every model family has, in clip order, when the timing
// document is not loaded.
constexpr std::string_view kBasicStates[] = {"idle", "walk", "hit", "dead", "attack"};

std::shared_ptr<const engine::AnimatorController> BuildController(const std::string& name) {
  engine::AnimatorController controller;
  controller.name = name;
  auto addState = [&controller](const std::string& state) {
    const bool loops = state == "idle" || state == "walk" || state == "rayLoop";
    controller.states.push_back({state, ClipLengthOfState(state), loops});
  };
  const AnimDataClass* table = ModelController::ClipTable();
  const std::vector<AnimData>* list = table ? table->GetAnimDataList(name) : nullptr;
  if (list) {
    // Clip numbers of the timing document index this list.
    std::map<std::int32_t, std::string> byClip;
    for (const AnimData& entry : *list) byClip.emplace(entry.id, entry.name);
    for (std::int32_t i = 0; !byClip.empty() && i <= byClip.rbegin()->first; ++i)
      addState(byClip.count(i) ? byClip[i] : "unused" + std::to_string(i));
  } else {
    for (std::string_view state : kBasicStates) addState(std::string(state));
  }
  return std::make_shared<const engine::AnimatorController>(std::move(controller));
}

// Units draw at order 0 in creation order, so one unit's pieces stay
// together over the ones made before it.
constexpr int kUnitOrder = 0;

// A unit: collider and animator on the root; one child "Body" holding the
// anchors and the drawn "Mesh" (last, where the mirror look is set), so
// anchors and facing share one transform. The pose moves only the mesh.
engine::TemplateBuilder ModelBuilder(const std::string& modelName, int layer, float area, bool hasCollider) {
  return [modelName, layer, area, hasCollider](engine::World& world, engine::Transform* parent) -> engine::GameObject& {
    engine::GameObject& root = world.CreateGameObject(modelName, parent);
    root.SetLayer(layer);
    if (hasCollider) root.AddComponent<engine::Collider>(area);
    root.AddComponent<engine::Animator>().SetController(BuildController(ControllerNameOfModel(modelName)));
    root.AddComponent<ModelController>();
    engine::GameObject& body = world.CreateGameObject("Body", &root.GetTransform());
    body.SetLayer(layer);
    for (std::string_view anchor : kAnchors) world.CreateGameObject(std::string(anchor), &body.GetTransform());
    engine::GameObject& mesh = world.CreateGameObject("Mesh", &body.GetTransform());
    mesh.SetLayer(layer);
    const UnitLook look = LookOfModel(modelName, layer, area);
    BuildUnitLook(world, mesh.GetTransform(), look, kUnitOrder);
    mesh.AddComponent<SkinnedMesh>();
    mesh.AddComponent<ModelPose>().reach = ReachOfLook(look);
    return root;
  };
}

// Effect colours follow their skill: a hero skill's series, the hostile
// palette for monsters' attacks, friendly green for the beasts'.
std::map<std::string, palette::Tint> EffectTints() {
  std::map<std::int32_t, std::int32_t> unitTypeOfSkill;
  for (const UnitData& unit : TableDataClassCode::UnitDataTable())
    for (std::int32_t id : unit.InitSkillIds()) unitTypeOfSkill.emplace(id, unit.Type);
  std::map<std::string, palette::Tint> tints;
  for (const SkillData& skill : TableDataClassCode::SkillDataTable()) {
    palette::Tint tint = palette::SeriesTint(skill.Property);
    if (const auto found = unitTypeOfSkill.find(skill.Id); found != unitTypeOfSkill.end()) {
      if (found->second == 1 || found->second == 4) tint = palette::kHostileTint;
      if (found->second == 2) tint = palette::kFriendlyTint;
    }
    for (const std::string* cell : {&skill.ReleaseEffect, &skill.PointEffect, &skill.BulletEffect, &skill.HitEffect})
      if (auto parsed = ParseEffectCell(*cell)) tints.emplace(parsed->effect, tint);
  }
  return tints;
}

// Effects that are damaging areas of their own (the skill fills in the
// damage and the interval). A range of 0 takes the skill's radius; a range
// of their own also sizes their drawing, which is made for a radius of 1.
const std::map<std::string, float, std::less<>>& DamagingAreaRanges() {
  static const std::map<std::string, float, std::less<>> ranges = {
      {"StaticFieldPoint", 0.f},  // the strike's radius
      {"BeastRingPoint", 1.5f},   // around a beast; its skill has no radius
      {"MeteorPoint", 0.f},       // the titan's meteor; its big move sets the size
  };
  return ranges;
}

engine::TemplateBuilder EffectBuilder(const std::string& name, EffectKind kind, palette::Tint tint) {
  return [name, kind, tint](engine::World& world, engine::Transform* parent) -> engine::GameObject& {
    engine::GameObject& root = world.CreateGameObject(name, parent);
    if (kind == EffectKind::Bullet) {
      // A projectile: hits the first unit it touches, then is gone.
      root.AddComponent<FxCheckEvent>();
      ToMove& mover = root.AddComponent<ToMove>();
      mover.speed = kBulletSpeed;
      mover.SetEnabled(false);  // the skill aims it
      root.AddComponent<FxLifetime>(kBulletLifetime);
    } else {
      root.AddComponent<FxLifetime>(kind == EffectKind::Hit ? kHitLifetime : kEffectLifetime);
    }
    if (const auto area = DamagingAreaRanges().find(name); area != DamagingAreaRanges().end()) {
      root.AddComponent<FxCheckEvent>().range = area->second;
      if (area->second > 0.f) root.GetTransform().SetLocalScale(glm::vec3(area->second));
    }
    BuildEffectLook(world, root, name, kind, tint);
    AddEffectSound(world, root, name, kind);
    root.AddComponent<FxController>();
    return root;
  };
}

engine::TemplateBuilder PlantAreaBuilder() {
  return [](engine::World& world, engine::Transform* parent) -> engine::GameObject& {
    engine::GameObject& root = world.CreateGameObject("PlantArea", parent);
    auto& check = root.AddComponent<FxCheckEvent>();
    check.range = 1.5f;
    check.intervalTime = 1.f;
    root.AddComponent<FxLifetime>(5.f);
    BuildEffectLook(world, root, "PlantArea", EffectKind::Area, palette::SeriesTint(2));
    AddEffectSound(world, root, "PlantArea", EffectKind::Area);
    root.AddComponent<FxController>();
    return root;
  };
}

// The marker of a tapped point: it stays until the hero arrives.
engine::TemplateBuilder LocationBuilder() {
  return [](engine::World& world, engine::Transform* parent) -> engine::GameObject& {
    engine::GameObject& root = world.CreateGameObject("Location", parent);
    BuildEffectLook(world, root, "Location", EffectKind::Point, palette::SeriesTint(1));
    return root;
  };
}

engine::TemplateBuilder DeadEffectBuilder() {
  return [](engine::World& world, engine::Transform* parent) -> engine::GameObject& {
    engine::GameObject& root = world.CreateGameObject("EnemyDead", parent);
    auto& particles = root.AddComponent<engine::ParticleEmitter>();
    particles.loop = false;
    particles.burstCount = 14;
    particles.emissionRate = 0.f;
    particles.startLifetime = 0.6f;
    particles.startSpeed = 2.5f;
    particles.startSize = 0.2f;
    particles.startColor = {0.85f, 0.45f, 1.f, 1.f};
    particles.sortingOrder = 20;
    BuildEffectLook(world, root, "EnemyDead", EffectKind::Death, palette::kHostileTint);
    root.AddComponent<FxController>();
    return root;
  };
}

int LayerOfUnitType(std::int32_t type) {
  switch (type) {
    case 2: return engine::kBeastLayer;
    case 3: return engine::kHeroLayer;  // a transformation form of the hero
    default: return engine::kMonsterLayer;
  }
}

}  // namespace

std::string ControllerNameOfModel(std::string_view modelName) {
  const std::string name(modelName);
  if (name.rfind("Monster_101", 0) == 0) return "Monster_1010";
  if (name.rfind("Monster_102", 0) == 0) return "Monster_1020";
  if (name.rfind("Monster_20", 0) == 0) return "Monster_2010";
  return name;
}

float ClipLengthOfState(std::string_view stateName) {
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
  for (const UnitData& unit : TableDataClassCode::UnitDataTable())
    store.RegisterTemplate(PathUtil::GetModelPath(unit.ModelName),
                           ModelBuilder(unit.ModelName, LayerOfUnitType(unit.Type), unit.Area, unit.Type != 3));

  for (const auto& [name, tint] : EffectTints())
    store.RegisterTemplate(PathUtil::GetSkillEffectPath(name), EffectBuilder(name, KindOfEffectName(name), tint));

  std::set<std::string> buffEffects;
  for (const BuffData& buff : TableDataClassCode::BuffDataTable())
    if (!buff.BuffEffect.empty()) buffEffects.insert(buff.BuffEffect);
  for (const std::string& name : buffEffects)
    store.RegisterTemplate(PathUtil::GetBuffEffectPath(name), EffectBuilder(name, EffectKind::Buff, palette::kHostileTint));

  store.RegisterTemplate(PathUtil::PlantAreaFxPath, PlantAreaBuilder());
  store.RegisterTemplate(PathUtil::DeadFxPath, DeadEffectBuilder());
  store.RegisterTemplate(PathUtil::GetCommonEffectPath("Location"), LocationBuilder());
  store.RegisterMaterial("Material/BeAttackMaterial", engine::MaterialAsset{SkinnedMesh::kHitTint, engine::BlendMode::Alpha});
  // The death screen greys the field out and dims it without hiding it.
  store.RegisterMaterial("Material/DeathScreenMaterial", engine::MaterialAsset{{0.24f, 0.24f, 0.26f, 0.62f}, engine::BlendMode::Alpha});
}

}  // namespace riftguard
