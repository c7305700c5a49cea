#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/Balance.h"
#include "app/BalanceShares.h"
#include "app/modes/Modes.h"
#include "base/ExitCode.h"

namespace riftguard {
namespace {

// The running executable, so batch battles run the very same build.
std::string ThisProgram(const char* argv0) {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string(argv0) : self.string();
}

}  // namespace

int RunBalanceMatrix(const Options& options, const char* argv0) {
#ifdef __EMSCRIPTEN__
  // The browser's runtime starts no processes; the native build does.
  std::fprintf(stderr, "riftguard: --balance plays its battles in child processes, which this build cannot start; "
                       "run it with the native build (scripts/balance)\n");
  return kExitBadUsage;
#endif
  BalanceOptions balance = options.balanceRun;
  balance.program = ThisProgram(argv0);
  balance.runArgs = options.battleArgs;
  balance.endless = options.endless;
  if (!options.shares) return RunBalance(balance);
  // A loadout given on the command line is the report's only one.
  const bool given = !options.loadout.Empty();
  const std::vector<ShareLoadout> loadouts = given ? std::vector<ShareLoadout>{{"given", {}}} : StandardLoadouts();
  return RunShareReport(balance, loadouts, options.AssetFolder());
}

}  // namespace riftguard
