#pragma once
#include <memory>

#include "combat/GameController.h"
#include "views/battle_ui/BattleUiTemplates.h"
#include "data/save/PlayerDataClass.h"
#include "base/Util.h"
#include "tests/combat/Arena.h"

namespace riftguard::testing {

// A battle controller that only lends the battle its hero, its beast list
// and its statistics: no waves, no frame loop of its own (the arena's
// driver runs the units).
class ArenaController : public GameController {
 protected:
  void OnStart() override {}
  void Update() override {}
};

// The arena inside a battle: the hero of the default save at level 1 stands
// at the origin and picks no targets of its own; skills and talents are
// given by hand.
class BattleArena {
 public:
  BattleArena() {
    Util::SetSeed(7);
    RegisterBattleUiTemplates(arena.app.App().Resources());  // health bars and damage numbers
    PlayerDataClass::Singleton().settings.isSaveData = false;
    PlayerDataClass::Singleton().InitData();
    controller = &arena.World().CreateGameObject("GameController").AddComponent<ArenaController>();
    controller->heroId = 1;
    engine::GameObject* object = ResLoader::LoadAndInstantiate(PathUtil::GetModelPath("Hero_1"));
    hero = &object->AddComponent<Hero>();
    controller->hero = engine::Handle<Hero>(hero);
    hero->InitData();
    hero->searchRange = 0.f;
    arena.Frames(1);
  }

  // An active skill of the hero at level 1, as if equipped.
  std::shared_ptr<Skill> Equip(std::int32_t id) {
    hero->Skills.push_back(Skill::Create(id, 1, hero));
    return hero->Skills.back();
  }
  // The hero's skill of this id: the save's own one, or a new one equipped.
  std::shared_ptr<Skill> Held(std::int32_t id) {
    for (const auto& s : hero->Skills)
      if (s && s->skillID == id) return s;
    return Equip(id);
  }
  // A talent or run upgrade bought between waves.
  std::shared_ptr<Skill> Buy(std::int32_t id, std::int32_t level = 1, const char* effectVal = nullptr) {
    std::shared_ptr<Skill> s = Skill::Create(id, level, hero);
    if (effectVal) s->effectVal = effectVal;
    s->TriggerRogueSkillLogic(id);
    hero->RogueSkills[id] = s;
    return s;
  }
  void Aim(glm::vec3 at) { WarningMarker::InitWarningObj()->SetPosition(at); }
  void Fire(const std::shared_ptr<Skill>& s, BaseRole* target = nullptr) { s->TriggerSkillLogic(s->skillID, hero, target); }
  std::vector<Beast*> Beasts() {
    std::vector<Beast*> beasts;
    for (const auto& b : controller->beastPoolList)
      if (Beast* beast = b.Get()) beasts.push_back(beast);
    return beasts;
  }
  // A monster set up from its unit record, as a wave spawns it.
  Monster& Spawn(glm::vec3 at, std::int32_t unitId = 1010) {
    const UnitData& unit = TableDataClassCode::UnitDataTable().At(unitId);
    engine::GameObject* object = ResLoader::LoadAndInstantiate(PathUtil::GetModelPath(unit.ModelName));
    Monster& m = object->AddComponent<Monster>();
    m.SetMonsterID(unitId);
    m.OnInit();
    m.GetTransform().SetPosition(at);
    arena.Frames(1);  // the physics scene sees it from the next frame
    return m;
  }
  // One that stands and waits: it looks for no one.
  Monster& Dummy(glm::vec3 at, std::int32_t unitId = 1010) {
    Monster& m = Spawn(at, unitId);
    m.searchRange = 0.f;
    return m;
  }

  Arena arena;
  GameController* controller = nullptr;
  Hero* hero = nullptr;
};

}  // namespace riftguard::testing
