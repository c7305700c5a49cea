#include <filesystem>
#include <optional>

#include "app/StageRun.h"
#include "app/modes/DataFolder.h"
#include "app/modes/Modes.h"

namespace riftguard {

int RunHeadlessBattle(const Options& options) {
  // Without --data-dir the battle plays in a folder of its own; a given one
  // is held like the game's.
  std::optional<InstanceLock> lock;
  if (!options.dataDir.empty()) {
    std::filesystem::path folder;
    ExitCode code = kExitOk;
    lock = LockDataFolder(options.dataDir, folder, code);
    if (!lock) return code;
  }
  StageRunOptions run;
  run.stage = options.stage.value_or(1);
  run.endless = options.endless;
  run.seed = options.seed.value_or(1);
  run.heroLevel = options.heroLevel;
  run.loadout = options.loadout;
  run.buyPicks = !options.noPicks;
  run.dataDir = options.dataDir;
  run.assetsDir = options.AssetFolder();
  return RunStageHeadless(run);
}

}  // namespace riftguard
