#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "combat/BattleStats.h"
#include "combat/TrialLoadout.h"

namespace riftguard {

class GameController;

struct StageRunOptions {
  std::int32_t stage = 1;
  bool endless = false;  // the endless rift instead of `stage` (it opens once stage 7 is cleared);
                         // `stage` is then the wave it starts at, and a start past 1 is a trial
  std::uint64_t seed = 1;
  // Set: the run's save has the current hero at this level and the stages
  // before `stage` cleared.
  std::optional<std::int32_t> heroLevel;
  TrialLoadout loadout;
  bool autoPlayer = true;
  bool buyPicks = true;            // the automatic player buys roguelike offers
  std::string dataDir;             // empty: a temporary folder, removed afterwards
  std::string assetsDir = "assets";
  double maxSimSeconds = 3600.0;   // a run that never ends stops here, stalled
  // Runs once after the battle has set up (tests weaken the hero here).
  std::function<void(GameController&)> onStarted;
  // Runs after every frame (tests watch the battle here).
  std::function<void(GameController&)> onFrame;
};

struct StageRunResult {
  bool victory = false;
  bool stalled = false;  // the game-time cap came before the end of the battle
  bool endless = false;  // a rift run: `wave` is the wave it reached
  std::int32_t stage = 0;
  std::int32_t wave = 0;
  std::int32_t maxWave = 0;
  std::int32_t kills = 0;
  float heroHp = 0.f;
  float arrayHp = 0.f;
  std::int32_t xp = 0;
  std::int32_t gold = 0;  // what the battle paid into the save
  std::int64_t frames = 0;
  double simSeconds = 0.0;
  std::map<std::int32_t, BattleStats::SkillStats> skills;  // by skill id, for every skill that fired
  std::uint64_t hash = 0;  // of positions, health and wave, sampled every simulated second
  double realSeconds = 0.0;
  bool trial = false;        // a tried level, loadout or unreached stage: the save was not written
  bool saveFailed = false;   // the disk refused the save after the battle
  std::string refused;       // not played: the stage or level does not exist
  std::string loadProblem;   // not played: the save exists but cannot be read
  std::string unplayable;    // not played: a wave cannot be fought, or no folder of its own
  std::vector<std::string> reports;  // the game's errors and warnings in the run
};

// Puts the save's current hero at `level` (runs that try a level).
void SetCurrentHeroLevel(std::int32_t level);

// Plays one stage headless at the fixed frame time, as fast as possible.
StageRunResult PlayStage(const StageRunOptions& options);
// The one JSON line of a run.
std::string ResultLine(const StageRunResult& result);
// Plays, prints the line on standard output and returns the exit code
// (shell/ExitCode.h); any failure is one line on standard error instead.
int RunStageHeadless(const StageRunOptions& options);

}  // namespace riftguard
