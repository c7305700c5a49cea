#include "app/StageRun.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>

#include "app/AutoPlayer.h"
#include "combat/BattleHash.h"
#include "combat/BattleScene.h"
#include "combat/GameController.h"
#include "combat/TeleportationArray.h"
#include "engine/backends/headless/HeadlessPlatform.h"
#include "engine/core/app/Application.h"
#include "engine/core/app/Log.h"
#include "engine/core/files/FileSystem.h"
#include "engine/core/object/World.h"
#include "combat/BattleTemplates.h"
#include "presentation/ModelController.h"
#include "data/save/PlayerDataClass.h"
#include "data/save/S.h"
#include "base/Config.h"
#include "base/DLog.h"
#include "base/ExitCode.h"
#include "base/GameHost.h"
#include "base/Util.h"
#include "data/tables/Table.h"
#include "data/tables/TableDataClassCode.h"

namespace riftguard {
namespace {

bool IsTrial(const StageRunOptions& options);

// Why the run cannot be played as asked (a bad stage or level), or "".
// Without a stage table there is nothing to check against: the run then
// ends as a stage without waves.
std::string RefusalOf(const StageRunOptions& options) {
  const TableOf<StageData>& stages = TableDataClassCode::StageDataTable();
  if (options.endless) {
    if (!IsTrial(options) &&
        PlayerDataClass::GetValueByKey<std::int32_t>(S::chapter) <= Config::EndlessUnlockStage)
      return "the endless rift opens once stage " + std::to_string(Config::EndlessUnlockStage) + " is cleared";
  } else if (!stages.Empty() && !stages.Contains(options.stage))
    return "stage " + std::to_string(options.stage) + " is not in the stage table";
  if (options.heroLevel) {
    const auto heroId = PlayerDataClass::GetValueByKey<std::int32_t>(S::current_heroid);
    if (!TableDataClassCode::HeroLevelTable().Contains(TableKey(heroId, *options.heroLevel)))
      return "hero " + std::to_string(heroId) + " has no level " + std::to_string(*options.heroLevel);
  }
  return "";
}

// A trial (a tried level or loadout, or a stage not reached yet) plays on a
// copy of the progress in memory: its outcome is never written.
bool IsTrial(const StageRunOptions& options) {
  if (options.endless) return options.heroLevel || !options.loadout.Empty() || options.stage > 1;
  return options.heroLevel || !options.loadout.Empty() ||
         options.stage > PlayerDataClass::GetValueByKey<std::int32_t>(S::chapter);
}

void PrepareTrial(const StageRunOptions& options) {
  ApplyTrialLoadout(options.loadout);
  if (!options.heroLevel) return;
  SetCurrentHeroLevel(*options.heroLevel);
  // The stages before it (for the rift: the one that opens it) count as cleared for this battle only.
  const std::int32_t cleared = options.endless ? Config::EndlessUnlockStage + 1 : options.stage;
  if (PlayerDataClass::GetValueByKey<std::int32_t>(S::chapter) < cleared)
    PlayerDataClass::SetValueByKey(S::chapter, cleared);
}

}  // namespace

void SetCurrentHeroLevel(std::int32_t level) {
  const auto heroId = PlayerDataClass::GetValueByKey<std::int32_t>(S::current_heroid);
  if (HerosData* hero = PlayerDataClass::GetOneHerosData(heroId)) {
    HerosData changed = *hero;
    changed.hero_level = level;
    PlayerDataClass::ChangeHerosData(changed);
  }
}

StageRunResult PlayStage(const StageRunOptions& options) {
  const auto started = std::chrono::steady_clock::now();
  const bool temporary = options.dataDir.empty();
  const std::filesystem::path dataDir = temporary ? engine::FileSystem::FreshTempFolder("rg-stage-run-") : std::filesystem::path(options.dataDir);
  if (temporary) std::filesystem::remove_all(dataDir);

  // The result line is the run's only output.
  DLog::SetSink([](LogLevel, const std::string&) {});
  engine::SetLogSink([](engine::LogSeverity, std::string_view) {});

  engine::HeadlessConfig platformConfig;
  engine::HeadlessPlatform platform(platformConfig);
  engine::ApplicationConfig config;
  config.dataDirectory = dataDir.string();
  config.assetRoot = options.assetsDir;
  config.draw = false;
  StageRunResult result;
  result.endless = options.endless;
  result.stage = options.endless ? Config::EndlessArenaStage : options.stage;
  {
    auto app = std::make_unique<engine::Application>(platform, config);
    GameHost::Attach(app.get());
    Util::SetSeed(options.seed);
    TableDataClassCode::InitTablesData();
    if (auto table = AnimDataClass::Load()) ModelController::SetAnimData(std::make_shared<AnimDataClass>(*table));
    RegisterBattleTemplates(app->Resources());
    PlayerDataClass& store = PlayerDataClass::Singleton();
    store.settings.isSaveData = !temporary;
    if (!store.InitData()) {
      result.loadProblem = store.LoadProblem();
    } else if (result.refused = RefusalOf(options); result.refused.empty()) {
      result.trial = IsTrial(options);
      if (result.trial) store.settings.isSaveData = false;
      PrepareTrial(options);
    }
    if (!result.loadProblem.empty() || !result.refused.empty()) {
      app.reset();
      GameHost::Attach(nullptr);
      DLog::SetSink(nullptr);
      engine::SetLogSink(nullptr);
      if (temporary) std::filesystem::remove_all(dataDir);
      return result;
    }

    engine::World& world = app->GetWorld();
    GameController& built = BuildBattleScene(world);
    built.levels = result.stage;
    built.endless = options.endless;
    if (options.endless) built.endlessStartWave = options.stage;
    if (options.autoPlayer) built.GetGameObject().AddComponent<AutoPlayer>().buysPicks = options.buyPicks;
    const engine::Handle<GameController> controller(&built);
    const engine::Handle<TeleportationArray> array(world.FindObjectOfType<TeleportationArray>());

    BattleHash hash;
    double nextSample = 1.0;
    bool started_ = false;
    while (GameController* c = controller.Get()) {
      app->RunFrame();
      if (!started_ && c->hero) {
        started_ = true;
        if (options.onStarted) options.onStarted(*c);
      }
      if (options.onFrame) options.onFrame(*c);
      const double now = world.GetTime().GameTime();
      while (now >= nextSample) {
        hash.Sample(*c, array.Get());
        nextSample += 1.0;
      }
      if (c->resultShown || now >= options.maxSimSeconds) break;
    }
    if (GameController* c = controller.Get()) {
      // A stage without waves (no tables found) is no victory.
      result.victory = c->isGameOver && c->isVictory && c->maxWave > 0;
      result.stalled = !c->isGameOver && c->maxWave > 0;
      result.wave = c->wave;
      result.maxWave = c->maxWave;
      result.kills = c->kills;
      result.skills = c->stats.Skills();
      result.heroHp = c->hero ? c->hero->Hp() : 0.f;
      result.xp = c->XpValue;
      result.gold = c->goldPaid;
      result.frames = c->framesRun;
    }
    result.arrayHp = array ? array->Hp() : 0.f;
    result.simSeconds = world.GetTime().GameTime();
    result.hash = hash.Value();
    // A stage without waves is an error, not a battle: nothing to keep.
    if (!temporary && !result.trial && result.maxWave > 0) result.saveFailed = !store.SaveData();
    app.reset();
    GameHost::Attach(nullptr);
  }
  ModelController::SetAnimData(nullptr);
  DLog::SetSink(nullptr);
  engine::SetLogSink(nullptr);
  if (temporary) std::filesystem::remove_all(dataDir);
  result.realSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  return result;
}

std::string ResultLine(const StageRunResult& r) {
  const std::string hash = BattleHash::Hex(r.hash);
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.2f", r.simSeconds);
  std::ostringstream line;
  line << "{\"result\":\"" << (r.victory ? "victory" : r.stalled ? "stalled" : "defeat") << "\",";
  if (r.endless) line << "\"endless\":true,";
  line << "\"stage\":" << r.stage << ",\"wave\":" << r.wave
       << ",\"maxWave\":" << r.maxWave << ",\"kills\":" << r.kills << ",\"heroHp\":" << static_cast<std::int64_t>(r.heroHp)
       << ",\"arrayHp\":" << static_cast<std::int64_t>(r.arrayHp) << ",\"xp\":" << r.xp << ",\"gold\":" << r.gold
       << ",\"frames\":" << r.frames << ",\"simSeconds\":" << seconds << ",\"skills\":{";
  const char* separator = "";
  for (const auto& [id, s] : r.skills) {
    line << separator << "\"" << id << "\":{\"casts\":" << s.casts << ",\"damage\":" << std::llround(s.damage)
         << ",\"kills\":" << s.kills << "}";
    separator = ",";
  }
  line << "},\"hash\":\"" << hash << "\"}";
  return line.str();
}

int RunStageHeadless(const StageRunOptions& options) {
  const StageRunResult result = PlayStage(options);
  if (!result.loadProblem.empty()) {
    std::fprintf(stderr, "riftguard: %s\n", result.loadProblem.c_str());
    return kExitSaveUnreadable;
  }
  if (!result.refused.empty()) {
    std::fprintf(stderr, "riftguard: %s\n", result.refused.c_str());
    return kExitBadUsage;
  }
  if (result.maxWave == 0) {
    if (options.endless)
      std::fprintf(stderr, "riftguard: the endless rift has no waves; are the tables under '%s'?\n",
                   options.assetsDir.c_str());
    else
      std::fprintf(stderr, "riftguard: stage %d has no waves; are the tables under '%s'?\n", options.stage,
                   options.assetsDir.c_str());
    return kExitFailed;
  }
  if (result.saveFailed) {
    std::fprintf(stderr, "riftguard: the battle was played but its progress could not be saved\n");
    return kExitSaveFailed;
  }
  std::printf("%s\n", ResultLine(result).c_str());
  std::fflush(stdout);
  return kExitOk;
}

}  // namespace riftguard
