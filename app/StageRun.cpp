#include "app/StageRun.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <system_error>

#include "app/AutoPlayer.h"
#include "base/ConsoleReport.h"
#include "combat/StageContent.h"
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
#include "data/save/SaveFile.h"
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

// Why the battle cannot be fought, or "": a table or the animation data
// that did not load, or a wave that cannot be fought. (The battle's views
// are not built here, so their templates are not looked for.)
std::string ContentProblem(const StageRunOptions& options, bool animDataLoaded) {
  std::string missing;
  for (const std::string_view name : TableDataClassCode::tableName)
    if (!TableDataClassCode::AllTablesData().contains(std::string(name)))
      missing += (missing.empty() ? "Tables/" : ", Tables/") + std::string(name);
  if (!animDataLoaded) missing += missing.empty() ? "Data/ANIMDATA" : ", Data/ANIMDATA";
  if (!missing.empty())
    return "cannot be played: the content under '" + options.assetsDir + "' is incomplete (" + missing + ")";
  return UnplayableWaveOf(options.stage);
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
  // A temporary folder is used as mkdtemp made it, never made again by name.
  const std::optional<std::filesystem::path> folder =
      temporary ? engine::FileSystem::FreshTempFolder("rg-stage-run-") : std::filesystem::path(options.dataDir);
  StageRunResult result;
  result.endless = options.endless;
  result.stage = options.endless ? Config::EndlessArenaStage : options.stage;
  if (!folder) {
    result.unplayable = "no temporary folder could be made for the battle";
    return result;
  }
  const std::filesystem::path dataDir = *folder;

  // The result line is the run's only output (the battle's views, and the
  // templates they would load, are not built here).
  DLog::SetSink([](LogLevel, const std::string&) {});
  engine::SetLogSink([](engine::LogSeverity, std::string_view) {});

  engine::HeadlessConfig platformConfig;
  engine::HeadlessPlatform platform(platformConfig);
  engine::ApplicationConfig config;
  config.dataDirectory = dataDir.string();
  config.assetRoot = options.assetsDir;
  config.draw = false;
  {
    auto app = std::make_unique<engine::Application>(platform, config);
    if (temporary) app->Preferences().KeepInMemory();  // the folder goes with the run
    GameHost::Attach(app.get());
    Util::SetSeed(options.seed);
    TableDataClassCode::InitTablesData();
    const auto animData = AnimDataClass::Load();
    if (animData) ModelController::SetAnimData(std::make_shared<AnimDataClass>(*animData));
    RegisterBattleTemplates(app->Resources());
    PlayerDataClass& store = PlayerDataClass::Singleton();
    store.settings.isSaveData = !temporary;
    // What the save's load went through (a damaged save recovered, a value
    // fitted to the tables) is kept for standard error; a folder of the
    // run's own, or a new one, has no save to recover.
    const std::filesystem::path savePath = dataDir / PlayerDataClass::kFileName;
    std::error_code noFile;
    const bool firstStart = !std::filesystem::exists(std::filesystem::symlink_status(savePath, noFile)) &&
                            !std::filesystem::exists(savePath.string() + std::string(SaveFile::kBackupSuffix), noFile);
    if (!temporary && !firstStart)
      DLog::SetSink([&reports = result.reports](LogLevel level, const std::string& text) {
        if (IsReported(level)) reports.push_back(text);
      });
    const bool loaded = store.InitData();
    DLog::SetSink([](LogLevel, const std::string&) {});
    if (!loaded) {
      result.loadProblem = store.LoadProblem();
    } else {
      result.refused = RefusalOf(options);
      if (result.refused.empty()) result.unplayable = ContentProblem(options, animData.has_value());
    }
    if (loaded && result.refused.empty() && result.unplayable.empty()) {
      result.trial = IsTrial(options);
      if (result.trial) store.settings.isSaveData = false;
      PrepareTrial(options);
    }
    if (!result.loadProblem.empty() || !result.refused.empty() || !result.unplayable.empty()) {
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
  // A run that fails says why in its one line; one that plays tells the
  // trouble it went through first.
  const bool played = result.loadProblem.empty() && result.refused.empty() && result.unplayable.empty() &&
                      result.maxWave > 0 && !result.saveFailed;
  if (played)
    for (const std::string& report : result.reports) ReportOnStderr(report);
  if (!result.loadProblem.empty()) {
    std::fprintf(stderr, "riftguard: %s\n", result.loadProblem.c_str());
    return kExitSaveUnreadable;
  }
  if (!result.refused.empty()) {
    std::fprintf(stderr, "riftguard: %s\n", result.refused.c_str());
    return kExitBadUsage;
  }
  if (!result.unplayable.empty()) {
    std::fprintf(stderr, "riftguard: stage %d: %s\n", options.stage, result.unplayable.c_str());
    return kExitFailed;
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
