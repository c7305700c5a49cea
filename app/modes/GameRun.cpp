/*
 * Carries a GameRun from its data folder to its exit code. The folder is locked first, the caller
 * then puts a platform in the run, StartGame builds the application on it and asks for the first
 * scene, and FinishGame plays the frames and closes what was written. PlayHeadless makes these
 * calls in order by itself; a windowed caller makes them with its own GameWindow. The steps share
 * their state through the GameRun, while SIGINT and SIGTERM reach the application through a flag
 * that its quit check polls.
 */
#include "app/modes/GameRun.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <random>
#include <string>

#include "app/BattleGameScene.h"
#include "app/DemoScene.h"
#include "app/GameScenes.h"
#include "app/ModuleTemplate.h"
#include "app/modes/DataFolder.h"
#include "app/modes/DelayedActions.h"
#include "app/modes/ScriptFiles.h"
#include "base/ContentFailures.h"
#include "base/DLog.h"
#include "base/ExitCode.h"
#include "base/GameHost.h"
#include "base/LanguageType.h"
#include "base/Util.h"
#include "data/save/PlayerDataClass.h"
#include "engine/backends/headless/HeadlessPlatform.h"
#include "engine/core/app/Log.h"
#include "engine/core/files/PreferenceStore.h"
#include "services/localization/LanguageChoice.h"
#include "ui/UIGallery.h"
#include "views/battle_ui/ScreensGallery.h"

namespace riftguard {
namespace {

std::atomic<bool> g_quitSignal{false};

// Only sets the flag, since very little may be done inside a signal handler; the saving happens
// later, on the normal quit path.
void OnQuitSignal(int) { g_quitSignal = true; }

// SIGINT and SIGTERM take the normal quit path, so the game saves.
void InstallQuitSignals() {
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

// Engine diagnostics go through the game's logger.
void RouteEngineLogs() {
  engine::SetLogSink([](engine::LogSeverity severity, std::string_view message) {
    const std::string text(message);
    switch (severity) {
      case engine::LogSeverity::Error: DLog::Error(text); break;
      case engine::LogSeverity::Warning: DLog::L(text, LogLevel::warning); break;
      case engine::LogSeverity::Info: DLog::L(text, LogLevel::Detail); break;
    }
  });
}

ShellSettings ShellSettingsOf(const Options& options, const engine::PreferenceStore& preferences) {
  ShellSettings settings;
  settings.isDebugModel = options.debug;
  settings.guideStart = options.guideStart;
  settings.ads.outcome = options.ads;
  settings.ads.account = AdAccount::FromEnvironment();
  // Debug and test lines (a trial's unsaved document among them) are for --debug.
  settings.logLevel = options.debug ? LogLevel::Test : LogLevel::Module;
  // The command line wins over the stored choice, and with neither the settings keep their default
  // language. The code is used unchecked, so it must be one that LanguageFromCode knows.
  if (!options.language.empty())
    settings.languageType = *LanguageFromCode(options.language);
  else if (const auto chosen = StoredLanguage(preferences))
    settings.languageType = *chosen;  // the player's choice in the settings
  return settings;
}

// The scene the run opens: --scene, else the battle when one was asked for
// (a stage or the automatic player, in a window too), else the loading one.
std::string FirstScene(const Options& options) {
  const bool battle = options.autoPlay || options.stage || options.heroLevel || !options.loadout.Empty() ||
                      options.showcase != 0 || options.endless;
  // An explicit scene wins, yet the battle launch is still set below: --scene together with a
  // stage opens the named scene with that stage's launch in place.
  const std::string scene = !options.scene.empty() ? options.scene : battle ? kGameScene : kLoadingScene;
  if (battle)
    SetBattleLaunch({options.stage, options.heroLevel, options.autoPlay, options.loadout, options.showcase, options.endless});
  return scene;
}

// --record: the header says how the run began (seed, screen, clock, scene
// and save), then every event the window takes follows as it comes.
int StartRecording(GameRun& run, GameWindow& window, const std::string& scene) {
  const Options& options = run.options;
  run.recording.open(options.recordFile, std::ios::binary | std::ios::trunc);
  if (!run.recording) {
    std::fprintf(stderr, "riftguard: cannot write the recording '%s'\n", options.recordFile.c_str());
    return kExitBadUsage;
  }
  engine::ScriptHeader header;
  // StartGame has made sure of a seed by now, choosing one if none was given.
  header.seed = *options.seed;
  const glm::vec2 size = run.platform->ScreenSize();
  header.width = static_cast<int>(size.x);
  header.height = static_cast<int>(size.y);
  header.start = run.platform->Clock().UnixSeconds();
  header.scene = scene;
  header.stage = options.stage;
  header.autoPlay = options.autoPlay;
  // Read before the first scene is asked for, so this is the save as the run found it; a file that
  // cannot be read leaves the field empty.
  header.save = ReadWholeFile(run.dataFolder / "PLAYER_DATA.txt").value_or("");
  run.recording << engine::ScriptHeaderLine(header) << '\n' << std::flush;
  // The tap refers to run.recording itself, so the GameRun must stay in place for as long as the
  // window delivers events.
  window.TapEvents([&recording = run.recording](std::uint64_t frame, const engine::PlatformEvent& event) {
    recording << engine::ScriptEventLine(frame, event) << '\n' << std::flush;  // a crash keeps what was played
  });
  return kExitOk;
}

void PrintBattleHash(const WatchedBattles& watched) {
  std::printf("{\"frames\":%lld,\"battles\":%d,\"hash\":\"%s\"}\n", static_cast<long long>(watched.frames),
              watched.battles, BattleHash::Hex(watched.hash.Value()).c_str());
  // Flushed here so the line is out before a windowed run reaches EndProcess in main.
  std::fflush(stdout);
}

}  // namespace

int TakeDataFolder(GameRun& run) {
  // LockDataFolder sets the code only when it fails, so it is looked at only when there is no
  // lock.
  ExitCode code = kExitOk;
  run.lock = LockDataFolder(run.options.dataDir, run.dataFolder, code);
  return run.lock ? kExitOk : code;
}

int StartGame(GameRun& run, GameWindow* window) {
  Options& options = run.options;
  if (options.headless && !options.screenshot.empty()) {
    std::fprintf(stderr, "riftguard: --screenshot needs the windowed backend (try SDL_VIDEODRIVER=offscreen)\n");
    return kExitBadUsage;
  }
  if (!options.view.empty() && !IsStartView(options.view)) {
    std::fprintf(stderr, "riftguard: unknown view '%s' (see --help)\n", options.view.c_str());
    return kExitBadUsage;
  }
  SetStartView(options.view);

  InstallQuitSignals();
  ContentFailures::Clear();
  engine::ApplicationConfig config;
  config.dataDirectory = run.dataFolder.string();
  config.assetRoot = options.AssetFolder();
  run.app = std::make_unique<engine::Application>(*run.platform, config);
  engine::Application& app = *run.app;
  // A save that cannot be read stops the game before anything is written.
  app.SetExternalQuitCheck([] { return g_quitSignal.load() || !PlayerDataClass::Singleton().LoadProblem().empty(); });
  if (window) window->Attach(app);
  GameHost::Attach(&app);
  RouteEngineLogs();
  // A recording needs its seed; one chosen here is written into it.
  if (!options.recordFile.empty() && !options.seed) options.seed = std::random_device{}();
  // Seeded before the shell and the scenes are registered, so that random draws from there on
  // follow the seed; without one, Util is left as it is.
  if (options.seed) Util::SetSeed(*options.seed);
  RegisterModuleTemplate(app.Resources(), ShellSettingsOf(options, app.Preferences()));

  engine::World& world = app.GetWorld();
  RegisterGameScenes(world);
  // Scripts, replays and recordings need the battle hash to compare runs. The watcher is kept
  // across loads because battles come in later scenes, and its results are shared with the run,
  // which reads them in FinishGame.
  if (!options.inputFile.empty() || !options.replayFile.empty() || !options.recordFile.empty()) {
    engine::GameObject& watcher = world.CreateGameObject("BattleHashWatcher");
    run.watched = watcher.AddComponent<BattleHashWatcher>().watched;
    world.KeepAcrossLoads(watcher);
  }
  world.RegisterScene(kDemoSceneName, BuildDemoScene);
  world.RegisterScene(kUIGalleryScene, BuildUIGalleryScene);
  RegisterScreensGallery(world);
  const std::string scene = FirstScene(options);
  // Tested after every registration above, as a scene registered later would be refused as
  // unknown.
  if (!world.HasScene(scene)) {
    std::fprintf(stderr, "riftguard: unknown scene '%s'\n", scene.c_str());
    return kExitBadUsage;
  }
  if (!options.switchLanguage.empty()) SwitchLanguageLater(world, *LanguageFromCode(options.switchLanguage));
  // Pages count from 1 in the options and from 0 in the gallery: page 3 is passed on as 2, and 0
  // asks for no page.
  if (options.galleryPage > 0) OpenGalleryPageLater(world, options.galleryPage - 1);
  // Begins before the scene is asked for, so the header is written ahead of the events and holds
  // the state the run starts from.
  if (window && !options.recordFile.empty())
    if (const int code = StartRecording(run, *window, scene); code != kExitOk) return code;
  world.LoadSceneAsync(scene);
  return kExitOk;
}

int FinishGame(GameRun& run, GameWindow* window) {
  const Options& options = run.options;
  engine::Application& app = *run.app;
  // Without --frames the game runs until it quits. A save that could not be read or written then
  // replaces the code that Run returned.
  int code = SaveOutcome(app.Run(options.frames));
  // Content that would not load, or a battle that could not be fought, was
  // logged (and told on standard error) as it happened; the run did not do
  // what it was asked.
  if (code == kExitOk && !ContentFailures::All().empty()) code = kExitFailed;
  // An open recording means StartGame also made the watcher, so run.watched is set here. The
  // closing line carries its frame count.
  if (run.recording.is_open()) {
    run.recording << engine::ScriptEndLine(static_cast<std::uint64_t>(run.watched->frames)) << '\n';
    run.recording.close();
  }
  if (run.watched) PrintBattleHash(*run.watched);
  // The lock is released first, so the run no longer holds it while the replay's folder is
  // removed.
  if (!run.replayFolder.empty()) {
    run.lock.reset();
    std::filesystem::remove_all(run.replayFolder);
  }
  // The window goes before the host and the application, since it may still store its place in the
  // application's preferences.
  if (window) window->Detach(app);
  GameHost::Attach(nullptr);
  if (!options.screenshot.empty() && !run.platform->SaveScreenshot(options.screenshot)) {
    engine::LogError("could not write the screenshot " + options.screenshot);
    return kExitFailed;
  }
  return code;
}

int PlayHeadless(GameRun& run, std::optional<engine::ScriptFile> script) {
  if (const int code = TakeDataFolder(run); code != kExitOk) return code;
  engine::HeadlessConfig config;
  // A recording's header brings back its screen size and starting clock, so the events meet the
  // same layout and time. A script without a header plays on the platform's defaults.
  if (script && script->header) {
    config.screenSize = {static_cast<float>(script->header->width), static_cast<float>(script->header->height)};
    config.startUnixSeconds = script->header->start;
  }
  auto headless = std::make_unique<engine::HeadlessPlatform>(config);
  // The events are moved out only now, after the header has been read.
  if (script) headless->SetScript(std::move(script->script));
  run.platform = std::move(headless);
  if (const int code = StartGame(run, nullptr); code != kExitOk) return code;
  return FinishGame(run, nullptr);
}

}  // namespace riftguard
