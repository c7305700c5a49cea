/*
 * Prints the usage text on standard output and reports success.
 */
#include <cstdio>

#include "app/modes/Modes.h"
#include "base/ExitCode.h"

namespace riftguard {

int RunHelp() {
  std::fputs(UsageText().c_str(), stdout);
  return kExitOk;
}

}  // namespace riftguard
