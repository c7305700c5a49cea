#pragma once
#include "ads/AdSettings.h"
#include "localization/LanguageType.h"
#include "shell/DLog.h"

namespace riftguard {

// The values the module template gives the shell's components: the
// display language, the log level, the debug and save switches and how the
// ad source answers. A build that keeps the player's progress saves and does
// not clear.
struct ShellSettings {
  LanguageType languageType = LanguageType::CN;
  LogLevel logLevel = LogLevel::Test;
  bool isDebugModel = false;
  bool isSaveData = true;
  bool isClearData = false;
  AdSettings ads;
};

}  // namespace riftguard
