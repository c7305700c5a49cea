#include "app/modes/GameRun.h"
#include "app/modes/Modes.h"
#include "app/modes/ScriptFiles.h"
#include "base/ExitCode.h"

namespace riftguard {

int RunInputScript(Options options) {
  std::optional<engine::ScriptFile> script = LoadScript(options.inputFile);
  if (!script) return kExitBadUsage;
  // The run quits after the script's last frame unless --frames says otherwise.
  if (!options.frames) options.frames = static_cast<std::int64_t>(LastFrameOf(*script));
  GameRun run;
  run.options = std::move(options);
  return PlayHeadless(run, std::move(script));
}

}  // namespace riftguard
