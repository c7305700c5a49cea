#include <atomic>
#include <csignal>
#include <cstdio>
#include <tuple>
#include <memory>
#include <string>
#include <vector>

#include "app/DemoScene.h"
#include "app/Options.h"
#include "app/Validate.h"
#include "app/WindowPlacement.h"
#include "battle/StageRun.h"
#include "battle_ui/BattleGameScene.h"
#include "engine/backends/headless/HeadlessPlatform.h"
#ifdef __EMSCRIPTEN__
#include "engine/backends/sdl/BrowserLoop.h"
#endif
#include "engine/core/app/Application.h"
#include "engine/core/app/Log.h"
#include "engine/core/files/PreferenceStore.h"
#include "localization/LanguageType.h"
#include "screens/ScreensGallery.h"
#include "shell/DLog.h"
#include "shell/GameHost.h"
#include "shell/GameScenes.h"
#include "shell/ModuleTemplate.h"
#include "skills/Util.h"
#include "ui/UIGallery.h"

namespace {

std::atomic<bool> g_quitSignal{false};

void OnQuitSignal(int) { g_quitSignal = true; }

// SIGINT and SIGTERM take the normal quit path, so the game saves.
void InstallQuitSignals() {
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

std::string DefaultAssetRoot() { return "assets"; }

// Engine diagnostics go through the game's logger.
void RouteEngineLogs() {
  engine::SetLogSink([](engine::LogSeverity severity, std::string_view message) {
    const std::string text(message);
    switch (severity) {
      case engine::LogSeverity::Error: riftguard::DLog::Error(text); break;
      case engine::LogSeverity::Warning: riftguard::DLog::L(text, riftguard::LogLevel::warning); break;
      case engine::LogSeverity::Info: riftguard::DLog::L(text, riftguard::LogLevel::Detail); break;
    }
  });
}

// Opens a page of the screens gallery once the gallery has been built.
class GalleryPageOpener : public engine::Component {
 public:
  int page = 0;  // 0-based

 protected:
  void Update() override {
    if (GetWorld().ActiveScene().Name() != riftguard::kScreensGalleryScene) return;
    // The gallery waits for the save before it builds; half a second is plenty.
    if (++m_frames < 30) return;
    riftguard::ShowScreensGalleryPage(GetWorld(), page);
    GetWorld().Destroy(GetGameObject());
  }

 private:
  int m_frames = 0;
};

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const riftguard::ParseResult parsed = riftguard::ParseOptions(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "riftguard: %s\n", parsed.error.c_str());
    return 2;
  }
  const riftguard::Options& options = parsed.options;
  if (options.help) {
    std::fputs(riftguard::UsageText().c_str(), stdout);
    return 0;
  }
  if (options.validate) return riftguard::ValidateContentAt(options.assetsDir.empty() ? DefaultAssetRoot() : options.assetsDir);
  if (options.autoPlay && options.headless) {
    riftguard::StageRunOptions run;
    run.stage = options.stage.value_or(1);
    run.seed = options.seed.value_or(1);
    run.heroLevel = options.heroLevel;
    run.loadout = options.loadout;
    run.dataDir = options.dataDir;
    run.assetsDir = options.assetsDir.empty() ? DefaultAssetRoot() : options.assetsDir;
    return riftguard::RunStageHeadless(run);
  }

  std::unique_ptr<engine::IPlatform> platform;
#ifdef RG_HAS_SDL
  engine::SdlPlatform* window = nullptr;
#endif
  if (options.headless) {
    platform = std::make_unique<engine::HeadlessPlatform>();
  } else {
#ifdef RG_HAS_SDL
    engine::SdlConfig sdlConfig;
    if (!options.language.empty()) sdlConfig.language = options.language;
    if (options.windowSize) std::tie(sdlConfig.width, sdlConfig.height) = *options.windowSize;
#ifdef __EMSCRIPTEN__
    sdlConfig.frameCap = 0;  // the browser paces the frames
#endif
    std::string error;
    auto sdl = engine::SdlPlatform::Open(sdlConfig, &error);
    if (!sdl) {
      std::fprintf(stderr, "riftguard: %s; run with --headless to play without a window\n", error.c_str());
      return 1;
    }
    window = sdl.get();
    if (!options.screenshot.empty()) window->RequestScreenshot(options.screenshot);
    platform = std::move(sdl);
#else
    std::fprintf(stderr, "riftguard: this build has no windowed backend; run with --headless\n");
    return 1;
#endif
  }
  if (options.headless && !options.screenshot.empty()) {
    std::fprintf(stderr, "riftguard: --screenshot needs the windowed backend (try SDL_VIDEODRIVER=offscreen)\n");
    return 2;
  }

  if (!options.view.empty() && !riftguard::IsStartView(options.view)) {
    std::fprintf(stderr, "riftguard: unknown view '%s' (MainUI, HeroUI or AdUI)\n", options.view.c_str());
    return 2;
  }
  riftguard::SetStartView(options.view);

  InstallQuitSignals();
  engine::ApplicationConfig config;
  config.dataDirectory = options.dataDir;
  config.assetRoot = options.assetsDir.empty() ? DefaultAssetRoot() : options.assetsDir;
  auto ownedApp = std::make_unique<engine::Application>(*platform, config);
  engine::Application& app = *ownedApp;
  app.SetExternalQuitCheck([] { return g_quitSignal.load(); });

#ifdef RG_HAS_SDL
  if (window) {
    window->SetResources(&app.Resources(), &app.Files());
    // A size asked for on the command line wins over the one the player left.
    if (!options.windowSize)
      if (const auto saved = riftguard::LoadWindowState(app.Preferences())) window->ApplyWindowState(*saved);
  }
#endif
  riftguard::GameHost::Attach(&app);
  RouteEngineLogs();
  if (options.seed) riftguard::Util::SetSeed(*options.seed);

  riftguard::ShellSettings settings;
  settings.isDebugModel = options.debug;
  if (!options.language.empty()) settings.languageType = *riftguard::LanguageFromCode(options.language);
  riftguard::RegisterModuleTemplate(app.Resources(), settings);

  engine::World& world = app.GetWorld();
  riftguard::RegisterGameScenes(world);
  world.RegisterScene(riftguard::kDemoSceneName, riftguard::BuildDemoScene);
  world.RegisterScene(riftguard::kUIGalleryScene, riftguard::BuildUIGalleryScene);
  riftguard::RegisterScreensGallery(world);
  // Asking for a stage (or the automatic player) in a window opens the battle.
  const bool battle =
      options.autoPlay || options.stage || options.heroLevel || !options.loadout.Empty() || options.showcase != 0;
  const std::string scene = !options.scene.empty() ? options.scene : battle ? riftguard::kGameScene : riftguard::kLoadingScene;
  if (battle) riftguard::SetBattleLaunch({options.stage, options.heroLevel, options.autoPlay, options.loadout, options.showcase});
  if (!world.HasScene(scene)) {
    std::fprintf(stderr, "riftguard: unknown scene '%s'\n", scene.c_str());
    return 2;
  }
  if (options.galleryPage > 0) {
    engine::GameObject& opener = world.CreateGameObject("GalleryPageOpener");
    opener.AddComponent<GalleryPageOpener>().page = options.galleryPage - 1;
    world.KeepAcrossLoads(opener);
  }
  world.LoadSceneAsync(scene);
#ifdef __EMSCRIPTEN__
  // The page's own loop runs the frames; the game outlives main.
  engine::BrowserLoop loop;
  loop.persistentDirectory = options.dataDir;
  engine::Application* const running = ownedApp.release();
  engine::IPlatform* const runningPlatform = platform.release();
  loop.frame = [running, frames = options.frames, done = std::int64_t{0}]() mutable {
    if (running->QuitRequested() || (frames && done >= *frames)) return false;
    running->RunFrame();
    ++done;
    return true;
  };
  loop.scene = [running] { return running->GetWorld().ActiveScene().Name(); };
  loop.finish = [running, runningPlatform] {
    running->Shutdown();
    riftguard::GameHost::Attach(nullptr);
    delete running;
    delete runningPlatform;
  };
  loop.suspend = [running](bool hidden) {
    running->GetWorld().BroadcastPause(hidden);
    if (hidden && !running->Preferences().Save()) engine::LogError("the preferences could not be saved");
  };
  engine::RunBrowserLoop(std::move(loop));
#endif
  const int code = app.Run(options.frames);
#ifdef RG_HAS_SDL
  if (window && !options.windowSize) riftguard::SaveWindowState(app.Preferences(), window->CurrentWindowState());
#endif
  riftguard::GameHost::Attach(nullptr);
  if (!options.screenshot.empty() && !platform->SaveScreenshot(options.screenshot)) {
    engine::LogError("could not write the screenshot " + options.screenshot);
    return 1;
  }
  return code;
}
