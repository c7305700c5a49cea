/*
 * Plays the game on the headless platform with no scripted input.
 */
#include "app/modes/GameRun.h"
#include "app/modes/Modes.h"

namespace riftguard {

int RunHeadlessGame(Options options) {
  GameRun run;
  run.options = std::move(options);
  return PlayHeadless(run, std::nullopt);
}

}  // namespace riftguard
