#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "base/ExitCode.h"
#include "base/InstanceLock.h"

namespace riftguard {

// The data folder a run uses (`dataDir`, else the per-user one), created if
// need be and held for the life of the lock; nullopt after printing the one
// line of why not (the exit code is in `code`).
std::optional<InstanceLock> LockDataFolder(const std::string& dataDir, std::filesystem::path& folder, ExitCode& code);

// The exit status of a run that went through the save: a save that could
// not be read or written says so in one line.
int SaveOutcome(int code);

}  // namespace riftguard
