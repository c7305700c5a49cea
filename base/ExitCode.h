#pragma once

namespace riftguard {

// What the riftguard program's exit status means (the README lists them).
enum ExitCode : int {
  kExitOk = 0,
  kExitFailed = 1,           // the run itself failed: no window, content problems, a stage without waves
  kExitBadUsage = 2,         // an option, stage or level that cannot be used
  kExitAlreadyRunning = 3,   // another instance holds the data folder
  kExitSaveFailed = 4,       // the progress could not be written (or the data folder cannot be used)
  kExitSaveUnreadable = 5,   // the save exists but cannot be read; every file was left alone
};

}  // namespace riftguard
