#pragma once
#include <string>

namespace riftguard {

// Loads the content under `assetRoot`, prints every violation on its own
// line and a count; returns the process exit code (0: no violation).
int ValidateContentAt(const std::string& assetRoot);

}  // namespace riftguard
