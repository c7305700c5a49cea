#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <tuple>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/BattleHashWatcher.h"
#include "app/DemoScene.h"
#include "app/Options.h"
#include "app/Validate.h"
#include "app/WindowPlacement.h"
#include "app/StageRun.h"
#include "app/BattleGameScene.h"
#include "engine/backends/headless/HeadlessPlatform.h"
#include "engine/backends/headless/InputScriptFile.h"
#ifdef RG_BROWSER_PAGE  // the page's build (web/), not the node one
#include "engine/backends/sdl/BrowserLoop.h"
#endif
#include "engine/core/app/Application.h"
#include "engine/core/app/Log.h"
#include "engine/core/files/FileSystem.h"
#include "engine/core/files/PreferenceStore.h"
#include "services/localization/LanguageChoice.h"
#include "services/localization/LanguageManager.h"
#include "base/LanguageType.h"
#include "views/battle_ui/ScreensGallery.h"
#include "data/save/PlayerDataClass.h"
#include "base/DLog.h"
#include "app/FloorHooks.h"
#include "base/ExitCode.h"
#include "base/GameHost.h"
#include "base/InstanceLock.h"
#include "app/GameScenes.h"
#include "app/ModuleTemplate.h"
#include "base/Util.h"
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

// The running executable, so batch battles run the very same build.
std::string ThisProgram(const char* argv0) {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string(argv0) : self.string();
}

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

// --switch-lang: a live switch once the scene has settled, to look at every
// label following it (the choice is not kept).
class LanguageSwitchLater : public engine::Component {
 public:
  riftguard::LanguageType language = riftguard::LanguageType::EN;

 protected:
  void Update() override {
    if (++m_frames < 60 || !riftguard::LanguageManager::Instance) return;
    riftguard::LanguageManager::Instance->SwitchLanguage(language);
    GetWorld().Destroy(GetGameObject());
  }

 private:
  int m_frames = 0;
};

// The data folder this run will use, created if need be, and held for the
// life of the process; nullopt after printing the one line of why not (the
// exit code is in `code`).
std::optional<riftguard::InstanceLock> LockDataFolder(const std::string& dataDir, std::filesystem::path& folder,
                                                      int& code) {
  engine::FileSystem probe;
  probe.SetDataDirectory(dataDir);
  if (dataDir.empty()) {
    const auto env = [](const char* name) { return std::getenv(name); };
    folder = engine::FileSystem::DefaultDataDirectory(env).value_or(std::filesystem::path("riftguard-data"));
  } else {
    folder = dataDir;
  }
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (!std::filesystem::is_directory(folder, error)) {
    std::fprintf(stderr, "riftguard: the data folder '%s' cannot be used: it is not a folder and cannot be made one\n",
                 folder.c_str());
    code = riftguard::kExitSaveFailed;
    return std::nullopt;
  }
  std::string problem;
  std::optional<riftguard::InstanceLock> lock = riftguard::InstanceLock::Acquire(folder, problem);
  if (!lock) {
    std::fprintf(stderr, "riftguard: %s\n", problem.c_str());
    code = problem.find("already running") != std::string::npos ? riftguard::kExitAlreadyRunning
                                                                 : riftguard::kExitSaveFailed;
  }
  return lock;
}

// The exit status of a run that went through the save: a save that could
// not be read or written says so in one line.
int SaveOutcome(int code) {
  const riftguard::PlayerDataClass& store = riftguard::PlayerDataClass::Singleton();
  if (!store.LoadProblem().empty()) {
    std::fprintf(stderr, "riftguard: %s\n", store.LoadProblem().c_str());
    return riftguard::kExitSaveUnreadable;
  }
  if (store.LastSaveFailed()) {
    std::fprintf(stderr, "riftguard: the progress could not be saved (see the log above)\n");
    return riftguard::kExitSaveFailed;
  }
  return code;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The script of --input or --replay; nullopt after printing why not.
std::optional<engine::ScriptFile> LoadScript(const std::string& path) {
  const std::optional<std::string> text = ReadWholeFile(path);
  if (!text) {
    std::fprintf(stderr, "riftguard: cannot read the input file '%s'\n", path.c_str());
    return std::nullopt;
  }
  std::string problem;
  std::optional<engine::ScriptFile> script = engine::ParseScriptFile(*text, problem);
  if (!script) std::fprintf(stderr, "riftguard: %s, %s\n", path.c_str(), problem.c_str());
  return script;
}

void PrintBattleHash(const riftguard::WatchedBattles& watched) {
  std::printf("{\"frames\":%lld,\"battles\":%d,\"hash\":\"%s\"}\n", static_cast<long long>(watched.frames),
              watched.battles, riftguard::BattleHash::Hex(watched.hash.Value()).c_str());
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  riftguard::ConnectFloors();
  const std::vector<std::string> args(argv + 1, argv + argc);
  const riftguard::ParseResult parsed = riftguard::ParseOptions(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "riftguard: %s\n", parsed.error.c_str());
    return riftguard::kExitBadUsage;
  }
  riftguard::Options options = parsed.options;
  if (options.help) {
    std::fputs(riftguard::UsageText().c_str(), stdout);
    return 0;
  }
  if (options.validate) return riftguard::ValidateContentAt(options.assetsDir.empty() ? DefaultAssetRoot() : options.assetsDir);
  if (options.balance) {
#ifdef __EMSCRIPTEN__
    // The browser's runtime starts no processes; the native build does.
    std::fprintf(stderr, "riftguard: --balance plays its battles in child processes, which this build cannot start; "
                         "run it with the native build (scripts/balance)\n");
    return riftguard::kExitBadUsage;
#endif
    riftguard::BalanceOptions balance = options.balanceRun;
    balance.program = ThisProgram(argv[0]);
    balance.runArgs = options.battleArgs;
    return riftguard::RunBalance(balance);
  }
  // A script drives a headless run; a recording also says how its run began.
  std::optional<engine::ScriptFile> script;
  std::filesystem::path replayFolder;
  if (!options.inputFile.empty() || !options.replayFile.empty()) {
    const std::string& file = options.replayFile.empty() ? options.inputFile : options.replayFile;
    script = LoadScript(file);
    if (!script) return riftguard::kExitBadUsage;
    const std::uint64_t last = script->header && script->header->endFrame ? script->header->endFrame : script->script.LastFrame();
    if (!options.frames) options.frames = static_cast<std::int64_t>(last);
  }
  if (!options.replayFile.empty()) {
    if (!script->header) {
      std::fprintf(stderr, "riftguard: %s is no recording: its first line is not a header\n", options.replayFile.c_str());
      return riftguard::kExitBadUsage;
    }
    const engine::ScriptHeader& header = *script->header;
    options.headless = true;
    options.seed = header.seed;
    options.scene = header.scene;
    options.stage = header.stage;
    options.autoPlay = header.autoPlay;
    replayFolder = engine::FileSystem::FreshTempFolder("rg-replay-");  // removed afterwards
    std::filesystem::remove_all(replayFolder);
    std::filesystem::create_directories(replayFolder);
    if (!header.save.empty()) std::ofstream(replayFolder / "PLAYER_DATA.txt", std::ios::binary) << header.save;
    options.dataDir = replayFolder.string();
  }
  if (!options.recordFile.empty() &&
      (options.heroLevel || !options.loadout.Empty() || options.showcase || options.guideStart)) {
    std::fprintf(stderr,
                 "riftguard: --record keeps the stage and --auto only; drop --hero-level, the skills, --showcase and --guide\n");
    return riftguard::kExitBadUsage;
  }

#ifdef RG_BROWSER_PAGE
  // The page keeps no files of its own but the save folder.
  if (!options.headless && (!options.recordFile.empty() || !options.screenshot.empty())) {
    std::fprintf(stderr, "riftguard: --record and --screenshot write files beside the game; the browser's page has none\n");
    return riftguard::kExitBadUsage;
  }
#endif
  std::filesystem::path dataFolder;
  std::optional<riftguard::InstanceLock> lock;
  // A headless battle without --data-dir plays in a folder of its own.
  // (A replay plays the recorded scenes, the automatic player's included.)
  const bool stageRun = options.autoPlay && options.headless && options.replayFile.empty();
  if (!(stageRun && options.dataDir.empty())) {
    int code = 0;
    lock = LockDataFolder(options.dataDir, dataFolder, code);
    if (!lock) return code;
  }
  if (stageRun) {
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
    engine::HeadlessConfig headlessConfig;
    if (script && script->header) {
      headlessConfig.screenSize = {static_cast<float>(script->header->width), static_cast<float>(script->header->height)};
      headlessConfig.startUnixSeconds = script->header->start;
    }
    auto headless = std::make_unique<engine::HeadlessPlatform>(headlessConfig);
    if (script) headless->SetScript(std::move(script->script));
    platform = std::move(headless);
  } else {
#ifdef RG_HAS_SDL
    engine::SdlConfig sdlConfig;
    if (!options.language.empty()) sdlConfig.language = options.language;
    if (options.windowSize) std::tie(sdlConfig.width, sdlConfig.height) = *options.windowSize;
    if (!options.recordFile.empty()) sdlConfig.fixedFrameSeconds = 1.0 / 60.0;  // replayable frame for frame
#ifdef RG_BROWSER_PAGE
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
    std::fprintf(stderr, "riftguard: unknown view '%s' (see --help)\n", options.view.c_str());
    return 2;
  }
  riftguard::SetStartView(options.view);

  InstallQuitSignals();
  engine::ApplicationConfig config;
  config.dataDirectory = dataFolder.string();
  config.assetRoot = options.assetsDir.empty() ? DefaultAssetRoot() : options.assetsDir;
  auto ownedApp = std::make_unique<engine::Application>(*platform, config);
  engine::Application& app = *ownedApp;
  // A save that cannot be read stops the game before anything is written.
  app.SetExternalQuitCheck(
      [] { return g_quitSignal.load() || !riftguard::PlayerDataClass::Singleton().LoadProblem().empty(); });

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
  // A recording needs its seed; one chosen here is written into it.
  if (!options.recordFile.empty() && !options.seed) options.seed = std::random_device{}();
  if (options.seed) riftguard::Util::SetSeed(*options.seed);

  riftguard::ShellSettings settings;
  settings.isDebugModel = options.debug;
  settings.guideStart = options.guideStart;
  settings.ads.outcome = options.ads;
  settings.ads.account = riftguard::AdAccount::FromEnvironment();
  // Debug and test lines (a trial's unsaved document among them) are for --debug.
  settings.logLevel = options.debug ? riftguard::LogLevel::Test : riftguard::LogLevel::Module;
  if (!options.language.empty())
    settings.languageType = *riftguard::LanguageFromCode(options.language);
  else if (const auto chosen = riftguard::StoredLanguage(app.Preferences()))
    settings.languageType = *chosen;  // the player's choice in the settings
  riftguard::RegisterModuleTemplate(app.Resources(), settings);

  engine::World& world = app.GetWorld();
  riftguard::RegisterGameScenes(world);
  std::shared_ptr<riftguard::WatchedBattles> watched;
  if (!options.inputFile.empty() || !options.replayFile.empty() || !options.recordFile.empty()) {
    engine::GameObject& watcher = world.CreateGameObject("BattleHashWatcher");
    watched = watcher.AddComponent<riftguard::BattleHashWatcher>().watched;
    world.KeepAcrossLoads(watcher);
  }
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
  if (!options.switchLanguage.empty()) {
    engine::GameObject& later = world.CreateGameObject("LanguageSwitchLater");
    later.AddComponent<LanguageSwitchLater>().language = *riftguard::LanguageFromCode(options.switchLanguage);
    world.KeepAcrossLoads(later);
  }
  if (options.galleryPage > 0) {
    engine::GameObject& opener = world.CreateGameObject("GalleryPageOpener");
    opener.AddComponent<GalleryPageOpener>().page = options.galleryPage - 1;
    world.KeepAcrossLoads(opener);
  }
  std::ofstream recording;
#ifdef RG_HAS_SDL
  if (window && !options.recordFile.empty()) {
    recording.open(options.recordFile, std::ios::binary | std::ios::trunc);
    if (!recording) {
      std::fprintf(stderr, "riftguard: cannot write the recording '%s'\n", options.recordFile.c_str());
      return riftguard::kExitBadUsage;
    }
    engine::ScriptHeader header;
    header.seed = *options.seed;
    const glm::vec2 size = window->ScreenSize();
    header.width = static_cast<int>(size.x);
    header.height = static_cast<int>(size.y);
    header.start = window->Clock().UnixSeconds();
    header.scene = scene;
    header.stage = options.stage;
    header.autoPlay = options.autoPlay;
    header.save = ReadWholeFile(dataFolder / "PLAYER_DATA.txt").value_or("");
    recording << engine::ScriptHeaderLine(header) << '\n' << std::flush;
    window->SetEventTap([&recording](std::uint64_t frame, const engine::PlatformEvent& event) {
      recording << engine::ScriptEventLine(frame, event) << '\n' << std::flush;  // a crash keeps what was played
    });
  }
#endif
  world.LoadSceneAsync(scene);
#ifdef RG_BROWSER_PAGE
  if (window) {
    // The page's own loop runs the frames and the game outlives main, whose
    // stack is gone once the loop starts: what the frames need is on the heap.
    engine::BrowserLoop loop;
    loop.persistentDirectory = dataFolder.string();
    engine::Application* const running = ownedApp.release();
    engine::IPlatform* const runningPlatform = platform.release();
    auto* const heldLock = new std::optional<riftguard::InstanceLock>(std::move(lock));
    loop.frame = [running, frames = options.frames, done = std::int64_t{0}]() mutable {
      if (running->QuitRequested() || (frames && done >= *frames)) return false;
      running->RunFrame();
      ++done;
      return true;
    };
    loop.scene = [running] { return running->GetWorld().ActiveScene().Name(); };
    loop.finish = [running, runningPlatform, heldLock] {
      running->Shutdown();
      SaveOutcome(0);  // says so when the progress could not be kept
      riftguard::GameHost::Attach(nullptr);
      delete running;
      delete runningPlatform;
      delete heldLock;
    };
    loop.suspend = [running](bool hidden) {
      running->GetWorld().BroadcastPause(hidden);
      if (hidden && !running->Preferences().Save()) engine::LogError("the preferences could not be saved");
    };
    engine::RunBrowserLoop(std::move(loop));
  }
#endif
  const int code = SaveOutcome(app.Run(options.frames));
  if (recording.is_open()) {
    recording << engine::ScriptEndLine(static_cast<std::uint64_t>(watched->frames)) << '\n';
    recording.close();
  }
  if (watched) PrintBattleHash(*watched);
  if (!replayFolder.empty()) {
    lock.reset();
    std::filesystem::remove_all(replayFolder);
  }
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
