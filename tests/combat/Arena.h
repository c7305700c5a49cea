/*
 * Provides a battlefield for combat tests without a battle controller. Arena loads the tables,
 * registers the templates and creates the timer service; its Make methods then instantiate units
 * and give them their numbers. ArenaDriver lets the living units decide once a frame, while tests
 * move time on through Frames or Seconds. Units belong to the app's world, so references to them
 * must not be used after the arena is gone.
 */
#pragma once
#include <memory>
#include <string>

#include "combat/Beast.h"
#include "combat/Hero.h"
#include "combat/Monster.h"
#include "combat/WarningMarker.h"
#include "engine/core/object/World.h"
#include "combat/BattleTemplates.h"
#include "presentation/ModelController.h"
#include "base/PathUtil.h"
#include "base/ResLoader.h"
#include "base/TimerMgr.h"
#include "combat/Skill.h"
#include "data/tables/AnimDataClass.h"
#include "data/tables/TableDataClassCode.h"
#include "tests/support/HeadlessApp.h"

namespace riftguard::testing {

// Runs every unit's per-frame decision, as the battle controller will.
class ArenaDriver : public engine::Component {
 protected:
  void Update() override {
    for (BaseRole* role : GetWorld().FindObjectsOfType<BaseRole>()) {
      // A mirror image decides inside its hero's decision.
      if (auto* hero = dynamic_cast<Hero*>(role); hero && hero->isMirror) continue;
      // Checked at the unit's own turn, so one killed earlier in the same loop no longer acts.
      if (!role->IsDead()) role->CheckTargetUnit();
    }
  }
};

// A monster that counts the ends of its actions.
class CountingMonster : public Monster {
 public:
  int actionsFinished = 0;
  // Counts, then passes the call on, so the monster behaves as it would without the counter.
  void OnModelSkillActionFinished(std::int32_t skillID) override {
    ++actionsFinished;
    Monster::OnModelSkillActionFinished(skillID);
  }
};

// A small battlefield over the shipped tables: a timer service, the aim
// marker, code-built templates, and units placed by hand.
class Arena {
 public:
  // `draw` false: an arena whose frames are never drawn, as batch runs play.
  explicit Arena(bool draw = true) : app("assets", "arena", testing::HeadlessApp::FixedStart(), draw) {
    // The order matters: units read the tables, and ResLoader can only instantiate models whose
    // templates are registered, so both steps come before any Make method is called.
    TableDataClassCode::InitTablesData();
    // The animation data is held statically, outside the world. If loading fails nothing is set
    // and the arena goes on.
    if (auto table = AnimDataClass::Load()) ModelController::SetAnimData(std::make_shared<AnimDataClass>(*table));
    RegisterBattleTemplates(app.App().Resources());
    engine::GameObject& services = World().CreateGameObject("Services");
    services.AddComponent<TimerMgr>();
    services.AddComponent<ArenaDriver>();
    engine::GameObject& field = World().CreateGameObject("Field");
    WarningMarker::Set(&World().CreateGameObject("Warning", &field.GetTransform()));
  }
  // Clears the static animation data so that it does not carry over into the next test.
  ~Arena() { ModelController::SetAnimData(nullptr); }

  engine::World& World() { return app.World(); }
  void Frames(int n) { app.Frames(n); }
  // Sixty frames make a second, and adding 0.5 rounds to the nearest frame: 1.95 s gives 117
  // frames.
  void Seconds(float s) { Frames(static_cast<int>(s * 60.f + 0.5f)); }

  Hero& MakeHero(glm::vec3 position, float basicDamage = 50.f, float maxHp = 500.f) {
    engine::GameObject* object = ResLoader::LoadAndInstantiate(PathUtil::GetModelPath("Hero_1"));
    Hero& hero = object->AddComponent<Hero>();
    // The hero's visible body is the first child of the model, so the template needs at least one
    // child. Monsters and beasts use the object itself.
    hero.mainBody = &object->GetTransform().GetChild(0)->GetGameObject();
    hero.InitData();
    // Placed after InitData so that the values given by the test are the ones that stand.
    Place(hero, position, basicDamage, maxHp, 3);
    hero.Skills.push_back(Skill::Create(1, 1, &hero));
    hero.normalSkill = hero.Skills[0];
    return hero;
  }

  template <class T = Monster>
  T& MakeMonster(std::int32_t unitId, glm::vec3 position) {
    // The id must be in the unit table, which supplies the model, damage, health, block number and
    // starting skills.
    const UnitData& unit = TableDataClassCode::UnitDataTable().At(unitId);
    engine::GameObject* object = ResLoader::LoadAndInstantiate(PathUtil::GetModelPath(unit.ModelName));
    T& monster = object->AddComponent<T>();
    monster.mainBody = object;
    monster.InitData();
    Place(monster, position, static_cast<float>(unit.Damage), static_cast<float>(unit.Hp), unit.BlockNum);
    for (std::int32_t id : unit.InitSkillIds()) monster.Skills.push_back(Skill::Create(id, 1, &monster));
    return monster;
  }

  Beast& MakeBeast(std::int32_t unitId, glm::vec3 position, float maxHp = 100.f) {
    const UnitData& unit = TableDataClassCode::UnitDataTable().At(unitId);
    engine::GameObject* object = ResLoader::LoadAndInstantiate(PathUtil::GetModelPath(unit.ModelName));
    Beast& beast = object->AddComponent<Beast>();
    beast.mainBody = object;
    beast.InitData();
    // Health comes from the caller and base damage is 0; of the combat numbers, the table gives
    // just the block number.
    Place(beast, position, 0.f, maxHp, unit.BlockNum);
    return beast;
  }

  // An equipped skill of the hero, one of its own skills.
  static std::shared_ptr<Skill> Equip(Hero& hero, std::int32_t id, std::int32_t level = 1) {
    std::shared_ptr<Skill> skill = Skill::Create(id, level, &hero);
    hero.Skills.push_back(skill);
    return skill;
  }
  // A roguelike or talent skill bought during the run.
  static std::shared_ptr<Skill> Buy(Hero& hero, std::int32_t id, std::int32_t level = 1) {
    std::shared_ptr<Skill> skill = Skill::Create(id, level, &hero);
    // Applies the skill's effect at once. It is then stored by id, so buying the same id again
    // replaces the entry, not the effect already applied.
    skill->TriggerRogueSkillLogic(id);
    hero.RogueSkills[id] = skill;
    return skill;
  }

  HeadlessApp app;

 private:
  static void Place(BaseRole& role, glm::vec3 position, float basicDamage, float maxHp, std::int32_t blockNum) {
    role.GetTransform().SetPosition(position);
    role.SetBasicDamangeValue(basicDamage);
    // Setting the maximum also fills the health, so the unit starts at maxHp.
    role.SetMaxHp(maxHp);
    role.blockNum = blockNum;
  }
};

}  // namespace riftguard::testing
