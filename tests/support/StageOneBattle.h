#pragma once
#include <cstdint>
#include <memory>

#include <glm/vec3.hpp>

#include "combat/BattleScene.h"
#include "combat/GameController.h"
#include "combat/Monster.h"
#include "engine/core/object/GameObject.h"
#include "combat/BattleTemplates.h"
#include "presentation/ModelController.h"
#include "data/save/PlayerDataClass.h"
#include "base/PathUtil.h"
#include "base/ResLoader.h"
#include "base/Util.h"
#include "data/tables/TableDataClassCode.h"
#include "tests/support/HeadlessApp.h"

namespace riftguard::testing {

// Stage 1 of the shipped tables set up on the app, without an automatic
// player and without writing the save; the first frame has not run yet.
// Call EndBattleTables() when done (the fixtures' destructors do).
inline GameController& SetUpStageOne(HeadlessApp& app, std::uint64_t seed) {
  Util::SetSeed(seed);
  TableDataClassCode::InitTablesData();
  if (auto table = AnimDataClass::Load()) ModelController::SetAnimData(std::make_shared<AnimDataClass>(*table));
  RegisterBattleTemplates(app.App().Resources());
  PlayerDataClass::Singleton().settings.isSaveData = false;
  PlayerDataClass::Singleton().InitData();
  GameController& controller = BuildBattleScene(app.World());
  controller.levels = 1;
  return controller;
}
inline void EndBattleTables() { ModelController::SetAnimData(nullptr); }

// A first-stage grunt standing at `at`, counted among the living monsters.
inline Monster& PlaceMonster(GameController& controller, glm::vec3 at) {
  engine::GameObject* object = ResLoader::LoadAndInstantiate(PathUtil::GetModelPath("Monster_1010"));
  Monster& m = object->GetOrAddComponent<Monster>();
  m.SetMonsterID(1010);
  m.OnInit();
  m.GetTransform().SetPosition(at);
  controller.monsterPoolList.emplace_back(&m);
  return m;
}

}  // namespace riftguard::testing
