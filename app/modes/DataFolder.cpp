/*
 * Settles which folder a run saves in and how its save went. LockDataFolder picks the path, makes
 * the folder and takes the lock that the caller must keep; SaveOutcome is asked once play is over
 * and reads what the save store has recorded.
 */
#include "app/modes/DataFolder.h"

#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "data/save/PlayerDataClass.h"
#include "engine/core/files/FileSystem.h"

namespace riftguard {

std::optional<InstanceLock> LockDataFolder(const std::string& dataDir, std::filesystem::path& folder, ExitCode& code) {
  engine::FileSystem probe;
  probe.SetDataDirectory(dataDir);
  if (dataDir.empty()) {
    const auto env = [](const char* name) { return std::getenv(name); };
    folder = engine::FileSystem::DefaultDataDirectory(env).value_or(std::filesystem::path("riftguard-data"));
  } else {
    folder = dataDir;
  }
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // The folder's state decides, not the error of the creation, so one that was there already
  // passes.
  if (!std::filesystem::is_directory(folder, error)) {
    std::fprintf(stderr, "riftguard: the data folder '%s' cannot be used: it is not a folder and cannot be made one\n",
                 folder.c_str());
    code = kExitSaveFailed;
    return std::nullopt;
  }
  std::string problem;
  std::optional<InstanceLock> lock = InstanceLock::Acquire(folder, problem);
  if (!lock) {
    std::fprintf(stderr, "riftguard: %s\n", problem.c_str());
    // The exit code hangs on the wording of the lock's message: changing "already running" there
    // changes the code here.
    code = problem.find("already running") != std::string::npos ? kExitAlreadyRunning : kExitSaveFailed;
  }
  return lock;
}

int SaveOutcome(int code) {
  const PlayerDataClass& store = PlayerDataClass::Singleton();
  // An unreadable save is reported ahead of a failed write, and either one replaces the code
  // passed in.
  if (!store.LoadProblem().empty()) {
    std::fprintf(stderr, "riftguard: %s\n", store.LoadProblem().c_str());
    return kExitSaveUnreadable;
  }
  if (store.LastSaveFailed()) {
    std::fprintf(stderr, "riftguard: the progress could not be saved (see the log above)\n");
    return kExitSaveFailed;
  }
  return code;
}

}  // namespace riftguard
