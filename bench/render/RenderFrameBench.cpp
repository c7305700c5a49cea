#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include <unistd.h>

#include "combat/BattleScene.h"
#include "combat/GameController.h"
#include "combat/Monster.h"
#include "engine/backends/headless/HeadlessPlatform.h"
#include "engine/core/app/Application.h"
#include "engine/core/app/Log.h"
#include "engine/core/object/World.h"
#include "engine/core/render/RenderSystem.h"
#include "engine/core/ui/CanvasSystem.h"
#include "combat/BattleTemplates.h"
#include "presentation/Battlefield.h"
#include "presentation/GroundPattern.h"
#include "presentation/ModelController.h"
#include "presentation/ParticleAutoDestruction.h"
#include "data/save/PlayerDataClass.h"
#include "base/DLog.h"
#include "base/GameHost.h"
#include "base/PathUtil.h"
#include "base/ResLoader.h"
#include "base/Util.h"
#include "data/tables/TableDataClassCode.h"
#ifdef RG_HAS_SDL
#include "engine/backends/sdl/SdlPlatform.h"
#endif

namespace riftguard {
namespace {

constexpr double kFrameBudgetMs = 1000.0 / 60.0;
constexpr glm::vec2 kScreen{1280.f, 720.f};
constexpr const char* kMonsterModels[] = {"Monster_1010", "Monster_1011", "Monster_1012", "Monster_1020", "Monster_1021"};
constexpr const char* kAreaEffects[] = {"MistPoint", "StrikePoint", "RingAura", "ToxicBurstPoint", "SummonPoint"};
constexpr const char* kBuffEffects[] = {"PoisonBuff", "StunBuff", "SlowBuff"};

// A crowded battle on screen: the dressed field, `count` monsters of every
// kind packed round the array in view, two bosses, two beasts, ground
// areas, buff effects on every fifth monster and a bullet in the air for
// every tenth, posed by one frame.
class CrowdedBattle {
 public:
  explicit CrowdedBattle(int count)
      : m_dataDir(std::filesystem::temp_directory_path() / ("rg-bench-render-" + std::to_string(::getpid()))),
        m_platform(engine::HeadlessConfig{}) {
    DLog::SetSink([](LogLevel, const std::string&) {});
    engine::SetLogSink([](engine::LogSeverity, std::string_view) {});
    engine::ApplicationConfig config;
    config.dataDirectory = m_dataDir.string();
    config.assetRoot = "assets";
    m_app = std::make_unique<engine::Application>(m_platform, config);
    GameHost::Attach(m_app.get());
    Util::SetSeed(7);
    TableDataClassCode::InitTablesData();
    if (auto table = AnimDataClass::Load()) ModelController::SetAnimData(std::make_shared<AnimDataClass>(*table));
    RegisterBattleTemplates(m_app->Resources());
    PlayerDataClass::Singleton().settings.isSaveData = false;
    PlayerDataClass::Singleton().InitData();
    GameController& controller = BuildBattleScene(World());
    controller.levels = 7;
    engine::Transform* field = &World().Find("Field")->GetTransform();
    BuildBattlefieldLook(World(), *field);
    m_app->RunFrame();
    controller.Pause(PauseOwner::Script);  // the picture stays still: nothing moves, dies or spawns

    for (int i = 0; i < count + 2; ++i) {
      const bool boss = i >= count;
      const char* model = boss ? (i == count ? "Monster_2010" : "Monster_2020") : kMonsterModels[i % 5];
      engine::GameObject* object = ResLoader::LoadAndInstantiate(PathUtil::GetModelPath(model), field);
      const float angle = static_cast<float>(i) * 2.39996f;
      const float radius = boss ? 10.f : 5.f + static_cast<float>(i % 17);
      object->GetTransform().SetPosition({radius * std::cos(angle) * 1.6f, radius * std::sin(angle) * 0.85f, 0.f});
      if (i % 5 == 0) Effect(PathUtil::GetBuffEffectPath(kBuffEffects[(i / 5) % 3]), &object->GetTransform().GetChild(0)->GetTransform());
      if (i % 10 == 0) Effect(PathUtil::GetSkillEffectPath("ArrowBullet"), field)->GetTransform().SetPosition(object->GetTransform().Position() + glm::vec3(1.f, 1.f, 0.f));
    }
    for (int i = 0; i < 2; ++i)
      ResLoader::LoadAndInstantiate(PathUtil::GetModelPath(i == 0 ? "Creature_101" : "Creature_102"), field)
          ->GetTransform()
          .SetPosition({i == 0 ? 6.f : -6.f, -3.f, 0.f});
    for (int i = 0; i < 5; ++i) {
      engine::GameObject* area = Effect(PathUtil::GetSkillEffectPath(kAreaEffects[i]), field);
      area->GetTransform().SetPosition({-16.f + 8.f * static_cast<float>(i), -9.f, 0.f});
      area->GetTransform().SetLocalScale(glm::vec3(3.f));
    }
    controller.Resume(PauseOwner::Script);
    m_app->RunFrame();  // poses, fades and orientations settle
    controller.Pause(PauseOwner::Script);
  }
  ~CrowdedBattle() {
    m_app.reset();
    GameHost::Attach(nullptr);
    ModelController::SetAnimData(nullptr);
    DLog::SetSink(nullptr);
    engine::SetLogSink(nullptr);
    std::filesystem::remove_all(m_dataDir);
  }

  engine::World& World() { return m_app->GetWorld(); }
  engine::Application& App() { return *m_app; }
  // What the frame loop's draw step does.
  void BuildDrawLists(engine::FrameDrawData& frame) {
    frame.Clear();
    m_app->Rendering().Draw(World(), frame, kScreen);
    engine::CanvasSystem::Draw(World(), frame, kScreen);
  }

 private:
  engine::GameObject* Effect(const std::string& path, engine::Transform* parent) {
    engine::GameObject* effect = ResLoader::LoadAndInstantiate(path, parent);
    effect->GetOrAddComponent<ParticleAutoDestruction>().duration = 1e6f;  // lasts the measurement
    return effect;
  }

  std::filesystem::path m_dataDir;
  engine::HeadlessPlatform m_platform;
  std::unique_ptr<engine::Application> m_app;
};

void FrameCounters(benchmark::State& state, const engine::FrameDrawData& frame) {
  std::size_t vertices = 0;
  for (const auto& entry : frame.world.Commands()) vertices += entry.command.vertices.size();
  state.counters["world_commands"] = static_cast<double>(frame.world.Commands().size());
  state.counters["world_vertices"] = static_cast<double>(vertices);
  // Time per frame is the benchmark's own time; this is its share of a 60 Hz frame.
  state.counters["pct_of_16.7ms"] = benchmark::Counter(static_cast<double>(state.iterations()) * kFrameBudgetMs * 1e-5,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The draw step of one frame: every renderer and canvas into the lists.
void BM_DrawListBuild(benchmark::State& state) {
  CrowdedBattle battle(static_cast<int>(state.range(0)));
  engine::FrameDrawData frame;
  for (auto _ : state) {
    battle.BuildDrawLists(frame);
    benchmark::DoNotOptimize(frame.world.Commands().data());
  }
  FrameCounters(state, frame);
}
BENCHMARK(BM_DrawListBuild)->Arg(0)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

// Painting the battlefield's ground image, once at the start of a battle.
void BM_GroundBake(benchmark::State& state) {
  CrowdedBattle battle(0);
  const auto* ground = battle.World().Find("Ground")->GetComponent<GroundPattern>();
  for (auto _ : state) {
    GroundBake bake = ground->Bake();
    benchmark::DoNotOptimize(bake.Pixels().data());
  }
}
BENCHMARK(BM_GroundBake)->Unit(benchmark::kMillisecond);

#ifdef RG_HAS_SDL
// The same frame rasterised by SDL's software renderer offscreen at 1280x720,
// with the game's textures (the baked ground) and fonts. With
// RG_BENCH_FRAME_DIR set, the last frame is also written there as
// software-N.png, to compare pictures between builds.
void BM_SoftwareRender(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  CrowdedBattle battle(static_cast<int>(state.range(0)));
  engine::FrameDrawData frame;
  battle.BuildDrawLists(frame);
  engine::SdlConfig config;
  config.vsync = false;
  config.frameCap = 0;
  std::string error;
  auto sdl = engine::SdlPlatform::Open(config, &error);
  if (!sdl) {
    state.SkipWithError(error.c_str());
    return;
  }
  sdl->SetResources(&battle.App().Resources(), &battle.App().Files());
  sdl->Present(frame);  // textures upload and glyphs rasterise once, outside the measurement
  for (auto _ : state) {
    sdl->Present(frame);
    sdl->EndFrame();
  }
  FrameCounters(state, frame);
  state.counters["software"] = sdl->SoftwareRendering() ? 1.0 : 0.0;
  if (const char* dir = std::getenv("RG_BENCH_FRAME_DIR")) {
    const std::string path = std::string(dir) + "/software-" + std::to_string(state.range(0)) + ".png";
    sdl->RequestScreenshot(path);
    sdl->Present(frame);
    sdl->SaveScreenshot(path);
  }
}
BENCHMARK(BM_SoftwareRender)->Arg(0)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);
#endif

}  // namespace
}  // namespace riftguard
