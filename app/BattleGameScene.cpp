#include "app/BattleGameScene.h"

#include "base/Config.h"
#include "base/DLog.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "app/AutoPlayer.h"
#include "combat/BattleScene.h"
#include "combat/GameController.h"
#include "combat/SkillShowcase.h"
#include "app/StageRun.h"
#include "combat/TeleportationArray.h"
#include "combat/WarningMarker.h"
#include "views/battle_ui/BattleHudBuilder.h"
#include "views/battle_ui/BattleUiTemplates.h"
#include "views/battle_ui/BloodBar.h"
#include "views/battle_ui/WarningUI.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/World.h"
#include "engine/core/render/Renderer.h"
#include "engine/core/time/Routine.h"
#include "combat/BattleTemplates.h"
#include "data/save/PlayerDataClass.h"
#include "views/screens/SettingView.h"
#include "app/GameScenes.h"
#include "data/save/S.h"
#include "base/GameHost.h"
#include "base/DLog.h"
#include "base/Util.h"
#include "base/GameManager.h"
#include "base/ModuleRoot.h"
#include "base/PathUtil.h"
#include "base/ResLoader.h"

namespace riftguard {
namespace {

BattleLaunch& Launch() {
  static BattleLaunch launch;
  return launch;
}

// A level tried from the command line must not become the player's.
// The save and the selected stage as they were before a trial changed them.
struct SaveBeforeTrial {
  PlayerData data;
  bool isSaveData = true;
  std::int32_t selectedStage = 1;
};

std::optional<SaveBeforeTrial>& Snapshot() {
  static std::optional<SaveBeforeTrial> kept;
  return kept;
}

void KeepSaveBeforeTrial() {
  if (Snapshot()) return;  // the first trial's save is the player's
  PlayerDataClass& store = PlayerDataClass::Singleton();
  Snapshot() = SaveBeforeTrial{store.GetData(), store.settings.isSaveData,
                               GameManager::Instance ? GameManager::Instance->curSelectedLevel : 1};
}

void TryHeroLevel(std::int32_t level, std::int32_t stage) {
  PlayerDataClass::Singleton().settings.isSaveData = false;
  SetCurrentHeroLevel(level);
  if (PlayerDataClass::GetValueByKey<std::int32_t>(S::chapter) < stage) PlayerDataClass::SetValueByKey(S::chapter, stage);
}

constexpr float kArrayBarScale = 2.4f;  // the array is far bigger than a unit
constexpr int kArrayBarOrder = -8;      // over the array's look, under every unit

// The array's bar shows its health with the numbers and lies flat, under the
// units: a hero standing on the array is drawn over its numbers.
void AddArrayHealthBar(engine::World& world) {
  TeleportationArray* array = world.FindObjectOfType<TeleportationArray>();
  if (!array) return;
  engine::GameObject* made = ResLoader::LoadAndInstantiate(PathUtil::GetTemplatePath("BloodBar"), &array->GetTransform());
  BloodBar* bar = made ? made->GetComponent<BloodBar>() : nullptr;
  if (!bar) return;
  bar->Init(true);
  bar->isLookAt = false;
  made->GetTransform().SetLocalScale(glm::vec3(kArrayBarScale));
  // Keep the bar's own layering (track, fill, numbers) below the units.
  const std::vector<engine::Renderer*> parts = made->GetComponentsInChildren<engine::Renderer>(true);
  int lowest = std::numeric_limits<int>::max();
  for (const engine::Renderer* r : parts) lowest = std::min(lowest, r->sortingOrder);
  for (engine::Renderer* r : parts) r->sortingOrder = kArrayBarOrder + (r->sortingOrder - lowest);
  array->hpBar = engine::Handle<HealthBarView>(bar);
}

// Builds the battle once the shell has loaded the tables and the save (on a
// first launch the save is copied over a frame or two), applying the
// command line's choices first.
class BattleStarter : public engine::Component {
 public:
  BattleLaunch launch;

 protected:
  void OnStart() override { StartRoutine(Build()); }

 private:
  engine::Routine Build() {
    co_await engine::WaitUntil{[] { return !GameManager::Instance || GameManager::Instance->StoreReady(); }};
    if (launch.heroLevel || !launch.loadout.Empty() || launch.showcase) KeepSaveBeforeTrial();
    if (GameManager::Instance && launch.stage && !launch.endless) GameManager::Instance->curSelectedLevel = *launch.stage;
    if (GameManager::Instance && launch.endless) {
      GameManager::Instance->curSelectedEndless = true;
      GameManager::Instance->curSelectedLevel = Config::EndlessArenaStage;
    }
    // A tried level counts the stages before the battle's as cleared (for the rift: the one that opens it).
    if (launch.heroLevel)
      TryHeroLevel(*launch.heroLevel, launch.endless ? Config::EndlessUnlockStage + 1
                                                     : GameManager::Instance ? GameManager::Instance->curSelectedLevel : 1);
    if (launch.showcase) {
      const TrialLoadout shown = SkillShowcase::LoadoutFor(launch.showcase);
      if (!launch.loadout.bigMove) launch.loadout.bigMove = shown.bigMove;
      if (!launch.loadout.passive) launch.loadout.passive = shown.passive;
      if (!launch.loadout.equip) launch.loadout.equip = shown.equip;
    }
    if (!launch.loadout.Empty()) {
      PlayerDataClass::Singleton().settings.isSaveData = false;
      ApplyTrialLoadout(launch.loadout);
    }
    RegisterBattleTemplates(GameHost::Resources());
    RegisterBattleUiTemplates(GameHost::Resources());
    engine::World& world = GetWorld();
    GameController& controller = BuildBattleScene(world);
    // With the rift, --stage N starts the run at wave N, as a trial; so is a
    // run on a save that has not opened the rift yet.
    if (launch.endless && launch.stage) {
      controller.endlessStartWave = *launch.stage;
      PlayerDataClass::Singleton().settings.isSaveData = false;
    }
    if (launch.endless && PlayerDataClass::GetValueByKey<std::int32_t>(S::chapter) <= Config::EndlessUnlockStage) {
      DLog::L("the endless rift opens once stage " + std::to_string(Config::EndlessUnlockStage) +
                    " is cleared; this run is a trial and is not kept", LogLevel::warning);
      PlayerDataClass::Singleton().settings.isSaveData = false;
    }
    if (engine::Transform* marker = WarningMarker::InitWarningObj()) AddAimMarker(marker->GetGameObject());
    AddArrayHealthBar(world);
    BuildBattleHud(world, controller);
    if (StartViewName() == SettingView::kObjectName) {
      SetStartView("");  // only the first battle opens on it
      if (SettingView* settings = world.FindObjectOfType<SettingView>(true)) settings->Open();
    }
    if (launch.showcase) controller.GetGameObject().AddComponent<SkillShowcase>().skillID = launch.showcase;
    if (launch.autoPlayer || launch.showcase) controller.GetGameObject().AddComponent<AutoPlayer>();
  }
};

}  // namespace

void SetBattleLaunch(const BattleLaunch& launch) { Launch() = launch; }

void RestoreSaveAfterTrial() {
  std::optional<SaveBeforeTrial>& kept = Snapshot();
  if (!kept) return;
  PlayerDataClass& store = PlayerDataClass::Singleton();
  store.GetData() = std::move(kept->data);
  store.settings.isSaveData = kept->isSaveData;
  if (GameManager::Instance) GameManager::Instance->curSelectedLevel = kept->selectedStage;
  kept.reset();
  Util::GetCurHeroLvAndBasicDamage();  // descriptions quote the hero's own level again
  DLog::L("the trial is over: the home screen shows the save", LogLevel::Test);
}

void BuildGameScene(engine::World& world) {
  // The shell loads the tables and the save; a battle started straight from
  // the command line brings it up here.
  if (ModuleRoot* root = ModuleRoot::Singleton()) root->GetGameObject().SetActive(true);
  const BattleLaunch launch = Launch();
  Launch() = {};  // later battles are chosen in the game
  world.CreateGameObject("BattleStarter").AddComponent<BattleStarter>().launch = launch;
}

}  // namespace riftguard
