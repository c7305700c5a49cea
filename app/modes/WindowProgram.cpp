/*
 * Replaces this process with the windowed program that lies in the same folder as the running
 * executable, found through /proc or, failing that, through argv[0].
 */
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <unistd.h>

#include "app/modes/Modes.h"
#include "base/ExitCode.h"

namespace riftguard {

std::filesystem::path WindowProgramPath(const char* argv0) {
  std::error_code error;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) self = std::filesystem::absolute(argv0, error);
  return self.parent_path() / kWindowProgramName;
}

int RunWindowProgram(char** argv) {
  const std::filesystem::path program = WindowProgramPath(argv[0]);
  ::execv(program.c_str(), argv);
  // Only a failed execv gets here, as a successful one never returns; errno still holds its
  // reason.
  std::fprintf(stderr, "riftguard: the windowed game (%s) could not start: %s\n", program.c_str(), std::strerror(errno));
  return kExitFailed;
}

}  // namespace riftguard
