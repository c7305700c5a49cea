#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "app/FloorHooks.h"
#include "app/OptionContent.h"
#include "app/Options.h"
#include "app/modes/GameRun.h"
#include "app/modes/Modes.h"
#include "base/ExitCode.h"
#ifdef RG_HAS_SDL
#include "app/WindowPlacement.h"
#include "engine/backends/sdl/SdlPlatform.h"
#endif
#ifdef RG_BROWSER_PAGE  // the page's build (web/), not the node one
#include "app/modes/DataFolder.h"
#include "base/GameHost.h"
#include "base/InstanceLock.h"
#include "engine/backends/sdl/BrowserLoop.h"
#include "engine/core/app/Log.h"
#include "engine/core/files/PreferenceStore.h"
#include "base/GameManager.h"
#include "services/localization/LanguageManager.h"
#include "views/screens/TipsView.h"
#endif

// The windowed game lives here: this file alone is built with the window
// backend (and, for the page, the browser's loop); the other modes are in
// app/modes.
namespace riftguard {
namespace {

#ifdef RG_HAS_SDL
// The SDL window's part in a run: it draws from the game's resources and
// keeps its place in the preferences, unless --window gave the size.
class SdlGameWindow final : public GameWindow {
 public:
  SdlGameWindow(engine::SdlPlatform& sdl, bool sizeGiven) : m_sdl(sdl), m_sizeGiven(sizeGiven) {}

  void Attach(engine::Application& app) override {
    m_sdl.SetResources(&app.Resources(), &app.Files());
    // A size asked for on the command line wins over the one the player left.
    if (!m_sizeGiven)
      if (const auto saved = LoadWindowState(app.Preferences())) m_sdl.ApplyWindowState(*saved);
  }
  void TapEvents(EventTap tap) override { m_sdl.SetEventTap(std::move(tap)); }
  void Detach(engine::Application& app) override {
    if (!m_sizeGiven) SaveWindowState(app.Preferences(), m_sdl.CurrentWindowState());
  }

 private:
  engine::SdlPlatform& m_sdl;
  bool m_sizeGiven;
};

// The window, or nullptr after printing why there is none.
std::unique_ptr<engine::SdlPlatform> OpenWindow(const Options& options) {
  engine::SdlConfig sdlConfig;
  if (!options.language.empty()) sdlConfig.language = options.language;
  if (options.windowSize) std::tie(sdlConfig.width, sdlConfig.height) = *options.windowSize;
  if (!options.recordFile.empty()) sdlConfig.fixedFrameSeconds = 1.0 / 60.0;  // replayable frame for frame
#ifdef RG_BROWSER_PAGE
  sdlConfig.frameCap = 0;  // the browser paces the frames
#endif
  std::string error;
  auto sdl = engine::SdlPlatform::Open(sdlConfig, &error);
  if (!sdl) std::fprintf(stderr, "riftguard: %s; run with --headless to play without a window\n", error.c_str());
  return sdl;
}
#endif

#ifdef RG_BROWSER_PAGE
// The page's own loop runs the frames and the game outlives main, whose
// stack is gone once the loop starts: what the frames need is on the heap.
[[noreturn]] void RunInPage(GameRun& run) {
  engine::BrowserLoop loop;
  loop.persistentDirectory = run.dataFolder.string();
  engine::Application* const running = run.app.release();
  engine::IPlatform* const runningPlatform = run.platform.release();
  auto* const heldLock = new std::optional<InstanceLock>(std::move(run.lock));
  loop.frame = [running, frames = run.options.frames, done = std::int64_t{0}]() mutable {
    if (running->QuitRequested() || (frames && done >= *frames)) return false;
    running->RunFrame();
    ++done;
    return true;
  };
  loop.scene = [running] { return running->GetWorld().ActiveScene().Name(); };
  loop.language = [] { return LanguageManager::Instance ? LanguageCode(LanguageManager::Instance->languageType) : ""; };
  loop.finish = [running, runningPlatform, heldLock] {
    running->Shutdown();
    SaveOutcome(kExitOk);  // says so when the progress could not be kept
    GameHost::Attach(nullptr);
    delete running;
    delete runningPlatform;
    delete heldLock;
  };
  loop.storageFailed = [](bool blocked) {
    // As on the desktop when a save fails; blocked storage never keeps anything.
    engine::LogError(blocked ? "the browser blocks storage: progress will not be kept"
                             : "the progress could not be kept in the browser's storage");
    TipsView::ShowTipsView(
        LanguageManager::GetLanguage(blocked ? GameManager::kStorageBlockedLangID : GameManager::kSaveFailedLangID));
  };
  loop.suspend = [running](bool hidden) {
    running->GetWorld().BroadcastPause(hidden);
    if (hidden && !running->Preferences().Save()) engine::LogError("the preferences could not be saved");
  };
  engine::RunBrowserLoop(std::move(loop));
}
#endif

// The game in a window; --record writes what is played there.
int RunWindowed(Options options) {
  if (!options.recordFile.empty() &&
      (options.heroLevel || !options.loadout.Empty() || options.showcase || options.guideStart)) {
    std::fprintf(stderr, "riftguard: --record keeps the stage and --auto only; "
                         "drop --hero-level, the skills, --showcase and --guide\n");
    return kExitBadUsage;
  }
#ifdef RG_BROWSER_PAGE
  // The page keeps no files of its own but the save folder.
  if (!options.recordFile.empty() || !options.screenshot.empty()) {
    std::fprintf(stderr,
                 "riftguard: --record and --screenshot write files beside the game; the browser's page has none\n");
    return kExitBadUsage;
  }
#endif
  GameRun run;
  run.options = std::move(options);
  if (const int code = TakeDataFolder(run); code != kExitOk) return code;
#ifdef RG_HAS_SDL
  std::unique_ptr<engine::SdlPlatform> sdl = OpenWindow(run.options);
  if (!sdl) return kExitFailed;
  SdlGameWindow window(*sdl, run.options.windowSize.has_value());
  if (!run.options.screenshot.empty()) sdl->RequestScreenshot(run.options.screenshot);
  run.platform = std::move(sdl);
  if (const int code = StartGame(run, &window); code != kExitOk) return code;
#ifdef RG_BROWSER_PAGE
  RunInPage(run);
#else
  const int code = FinishGame(run, &window);
#if defined(__SANITIZE_ADDRESS__)
  return code;  // the sanitizer build closes everything, for the leak checker
#else
  // Saved and done: the window goes now and the sound with the process.
  static_cast<engine::SdlPlatform&>(*run.platform).EndProcess(code);
#endif
#endif
#else
  std::fprintf(stderr, "riftguard: this build has no windowed backend; run with --headless\n");
  return kExitFailed;
#endif
}

}  // namespace
}  // namespace riftguard

int main(int argc, char** argv) {
  using namespace riftguard;
  ConnectFloors();
  const ParseResult parsed = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "riftguard: %s\n", parsed.error.c_str());
    return kExitBadUsage;
  }
  const Options& options = parsed.options;
  if (options.help) return RunHelp();
  if (options.validate) return RunValidate(options);
  if (options.balance) return RunBalanceMatrix(options, argv[0]);  // every battle checks its own
  // Every mode below refuses what the content cannot serve, alike.
  if (const OptionRefusal refusal = CheckOptionsAgainstContent(options); refusal.code != 0) {
    std::fprintf(stderr, "riftguard: %s\n", refusal.error.c_str());
    return refusal.code;
  }
  if (!options.replayFile.empty()) return RunReplay(options);
  if (options.autoPlay && options.headless) return RunHeadlessBattle(options);
  if (!options.inputFile.empty()) return RunInputScript(options);
#ifdef RG_WINDOW_PROGRAM
  if (!options.headless) return RunWindowProgram(argv);
#endif
  if (!options.headless) return RunWindowed(options);
  return RunHeadlessGame(options);
}
