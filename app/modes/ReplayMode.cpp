#include <cstdio>
#include <filesystem>
#include <optional>

#include "app/OptionContent.h"
#include "app/modes/GameRun.h"
#include "app/modes/Modes.h"
#include "app/modes/ScriptFiles.h"
#include "base/ExitCode.h"
#include "engine/core/files/FileSystem.h"

namespace riftguard {

int RunReplay(Options options) {
  std::optional<engine::ScriptFile> script = LoadScript(options.replayFile);
  if (!script) return kExitBadUsage;
  if (!script->header) {
    std::fprintf(stderr, "riftguard: %s is no recording: its first line is not a header\n", options.replayFile.c_str());
    return kExitBadUsage;
  }
  // The run begins as the recording did, on the save it started from, in a
  // folder of its own that goes once it has played.
  const engine::ScriptHeader& header = *script->header;
  if (!options.frames) options.frames = static_cast<std::int64_t>(LastFrameOf(*script));
  options.headless = true;
  options.seed = header.seed;
  options.scene = header.scene;
  options.stage = header.stage;
  options.autoPlay = header.autoPlay;
  // The recording's own stage is checked like --stage.
  if (const OptionRefusal refusal = CheckOptionsAgainstContent(options); refusal.code != 0) {
    std::fprintf(stderr, "riftguard: %s, %s\n", options.replayFile.c_str(), refusal.error.c_str());
    return refusal.code;
  }
  GameRun run;
  const std::optional<std::filesystem::path> folder = engine::FileSystem::FreshTempFolder("rg-replay-");
  if (!folder) return kExitFailed;
  run.replayFolder = *folder;
  // Into the folder as mkdtemp made it; the write follows no link.
  if (!header.save.empty() && !engine::FileSystem().WriteAtomic(run.replayFolder / "PLAYER_DATA.txt", header.save)) {
    std::filesystem::remove_all(run.replayFolder);
    return kExitFailed;
  }
  options.dataDir = run.replayFolder.string();
  run.options = std::move(options);
  return PlayHeadless(run, std::move(script));
}

}  // namespace riftguard
