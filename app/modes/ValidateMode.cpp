/*
 * Runs the content check on the asset folder; its result is the exit code.
 */
#include "app/Validate.h"
#include "app/modes/Modes.h"

namespace riftguard {

int RunValidate(const Options& options) { return ValidateContentAt(options.AssetFolder()); }

}  // namespace riftguard
