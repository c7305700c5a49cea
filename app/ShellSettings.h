#pragma once
#include <cstdint>
#include <optional>
#include <utility>

#include "services/ads/AdSettings.h"
#include "base/LanguageType.h"
#include "base/DLog.h"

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
  bool isOpenGuide = true;  // false: the tutorial never opens (tests of other screens)
  // A look at one tutorial step: the guide starts at this guide and step on
  // a copy of the save that is never written.
  std::optional<std::pair<std::int32_t, std::int32_t>> guideStart;
  AdSettings ads;
};

}  // namespace riftguard
