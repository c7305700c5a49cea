/*
 * Measures battle speed in two ways: single frames of a crowded field, and whole stages played
 * without a display. The frame benchmark builds a headless game by hand, fills its pools with
 * units that have huge health, and times RunFrame alone. Along the way it replaces process-wide
 * state, namely the log sinks, the attached application and the animation data, and sets these to
 * null at the end. The stage benchmark hands everything to PlayStage and adds up the times it
 * reports.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include <unistd.h>

#include "combat/BattleScene.h"
#include "combat/GameController.h"
#include "app/StageRun.h"
#include "engine/backends/headless/HeadlessPlatform.h"
#include "engine/core/app/Application.h"
#include "engine/core/app/Log.h"
#include "engine/core/object/World.h"
#include "combat/BattleTemplates.h"
#include "presentation/ModelController.h"
#include "data/save/PlayerDataClass.h"
#include "base/DLog.h"
#include "base/GameHost.h"
#include "base/PathUtil.h"
#include "base/ResLoader.h"
#include "base/Util.h"
#include "data/tables/TableDataClassCode.h"

namespace riftguard {
namespace {

constexpr double kFrameBudgetMs = 1000.0 / 60.0;

// One battle frame with `count` live monsters spread over the field, the
// hero and two beasts fighting among them; the second argument builds the
// frame's draw lists too (1) or leaves drawing off like batch runs (0).
void BM_BattleFrame(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  const bool draw = state.range(1) != 0;
  DLog::SetSink([](LogLevel, const std::string&) {});
  engine::SetLogSink([](engine::LogSeverity, std::string_view) {});
  // The process id keeps benchmarks running side by side from sharing, and at the end deleting,
  // one directory.
  const auto dataDir = std::filesystem::temp_directory_path() / ("rg-bench-battle-" + std::to_string(::getpid()));
  engine::HeadlessPlatform platform{engine::HeadlessConfig{}};
  engine::ApplicationConfig config;
  config.dataDirectory = dataDir.string();
  config.assetRoot = "assets";
  config.draw = draw;
  {
    auto app = std::make_unique<engine::Application>(platform, config);
    GameHost::Attach(app.get());
    Util::SetSeed(7);
    TableDataClassCode::InitTablesData();
    if (auto table = AnimDataClass::Load()) ModelController::SetAnimData(std::make_shared<AnimDataClass>(*table));
    RegisterBattleTemplates(app->Resources());
    PlayerDataClass::Singleton().settings.isSaveData = false;
    PlayerDataClass::Singleton().InitData();
    GameController& controller = BuildBattleScene(app->GetWorld());
    controller.levels = 1;
    app->RunFrame();
    for (int i = 0; i < count; ++i) {
      engine::GameObject* object = ResLoader::LoadAndInstantiate(PathUtil::GetModelPath("Monster_1010"));
      Monster& m = object->GetOrAddComponent<Monster>();
      m.SetMonsterID(1010);
      m.OnInit();
      m.SetMaxHp(1e9f);  // nobody dies or teleports away during the measurement
      m.teleportTime = 1 << 30;
      // Each monster is turned 2.39996 radians further than the last while the radius cycles from
      // 6 to 25, so they spread round the origin instead of lining up; monster 21 is back at
      // radius 7.
      const float angle = static_cast<float>(i) * 2.39996f;
      const float radius = 6.f + static_cast<float>(i % 20);
      m.GetTransform().SetPosition({radius * std::cos(angle), radius * std::sin(angle), 0.f});
      controller.monsterPoolList.emplace_back(&m);
    }
    for (int i = 0; i < 2; ++i) {
      engine::GameObject* object = ResLoader::LoadAndInstantiate(PathUtil::GetModelPath("Creature_101"));
      Beast& beast = object->GetOrAddComponent<Beast>();
      beast.SetMaxHp(1e9f);
      beast.blockNum = 2;
      beast.GetTransform().SetPosition({i == 0 ? 6.f : -6.f, 0.f, 0.f});
      controller.beastPoolList.emplace_back(&beast);
    }
    for (auto _ : state) app->RunFrame();
    state.counters["live_monsters"] = static_cast<double>(controller.monsterPoolList.size());
    // Time per frame is the benchmark's own time; this is its share of a 60 Hz frame.
    state.counters["pct_of_16.7ms"] = benchmark::Counter(static_cast<double>(state.iterations()) * kFrameBudgetMs * 1e-5,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // The application is destroyed while GameHost still points to it, and before the platform it
    // was built on, which outlives this block.
    app.reset();
    GameHost::Attach(nullptr);
  }
  ModelController::SetAnimData(nullptr);
  DLog::SetSink(nullptr);
  engine::SetLogSink(nullptr);
  std::filesystem::remove_all(dataDir);
}
// ArgsProduct crosses the two lists, giving eight runs: each monster count with and without draw
// lists.
BENCHMARK(BM_BattleFrame)
    ->ArgNames({"monsters", "draw"})
    ->ArgsProduct({{50, 200, 1000, 2000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// Every stage played whole, headless, by the automatic player: simulated
// seconds per real second.
void BM_HeadlessStageRun(benchmark::State& state) {
  // Seed and hero level are fixed, so runs differ only by stage.
  StageRunOptions options;
  options.stage = static_cast<std::int32_t>(state.range(0));
  options.seed = 3;
  options.heroLevel = 20;
  double simulated = 0.0, real = 0.0;
  for (auto _ : state) {
    const StageRunResult result = PlayStage(options);
    simulated += result.simSeconds;
    real += result.realSeconds;
  }
  // Total simulated over total real time, not a mean of rates: 60 s played in 2 s and again in 1 s
  // gives 40, not 45.
  state.counters["sim_s_per_real_s"] = real > 0.0 ? simulated / real : 0.0;
}
BENCHMARK(BM_HeadlessStageRun)->DenseRange(1, 14)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace riftguard
