#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>

#include "app/BattleHashWatcher.h"
#include "app/Options.h"
#include "base/InstanceLock.h"
#include "engine/backends/headless/InputScriptFile.h"
#include "engine/core/app/Application.h"
#include "engine/core/app/Platform.h"

namespace riftguard {

// One run of the game itself, headless or in a window, and what it holds
// until it ends. Members go in reverse: what was played is closed first,
// the application before its platform, the data folder's lock last.
struct GameRun {
  Options options;
  std::optional<InstanceLock> lock;          // the data folder, held for the run
  std::filesystem::path dataFolder;
  std::filesystem::path replayFolder;        // a recording's own save, removed once it has played
  std::unique_ptr<engine::IPlatform> platform;
  std::unique_ptr<engine::Application> app;
  std::shared_ptr<WatchedBattles> watched;   // with a script or a recording: the battles and their hash
  std::ofstream recording;                   // --record
};

// What a window adds to a run (main has the SDL one).
class GameWindow {
 public:
  using EventTap = std::function<void(std::uint64_t frame, const engine::PlatformEvent& event)>;
  virtual ~GameWindow() = default;
  // The application is up: the window draws from its resources and comes
  // back as the player left it.
  virtual void Attach(engine::Application& app) = 0;
  // Every event the window takes, with its frame (what a recording writes).
  virtual void TapEvents(EventTap tap) = 0;
  // The run is over: the window is kept as it is for the next one.
  virtual void Detach(engine::Application& app) = 0;
};

// Takes the run's data folder and holds it; kExitOk, or the exit code after
// one line of why not.
int TakeDataFolder(GameRun& run);

// On run.platform: the application, the shell and the first scene, up to
// its load; kExitOk, or the exit code after one line of why not.
int StartGame(GameRun& run, GameWindow* window);

// Plays the started game until it quits (or for --frames), then closes what
// it wrote; returns the exit code.
int FinishGame(GameRun& run, GameWindow* window);

// A run on the headless platform, fed the script's events when there is one.
int PlayHeadless(GameRun& run, std::optional<engine::ScriptFile> script);

}  // namespace riftguard
