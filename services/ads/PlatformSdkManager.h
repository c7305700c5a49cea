#pragma once
#include <string>

#include "services/ads/AdSettings.h"
#include "services/ads/IGameManager.h"

namespace riftguard {

// The adapter of the platform core. Its user event service is the game's
// analytics (analytics/UserEvents), which screens call directly.
class PlatformSdkManager : public IGameManager {
 public:
  explicit PlatformSdkManager(const AdSettings& settings) : m_settings(settings) {}
  void Init() override;
  // Its options and state, for the loading scene's log (no secret in it).
  std::string Describe() const;

 private:
  AdSettings m_settings;
  bool m_initialized = false;
};

}  // namespace riftguard
