#pragma once
#include <string>
#include <thread>

#include "services/ads/AdSettings.h"
#include "services/ads/IGameManager.h"

namespace riftguard {

// The adapter of the ad-mediation network. No ad is ever asked of it: it
// is started with the others and told to drop its banner together with the
// direct network's. This build links no mediation network, so it has no
// banner, and its start result says so.
class AdMediationManager : public IGameManager {
 public:
  explicit AdMediationManager(const AdSettings& settings) : m_settings(settings) {}

  static inline std::thread::id MainThreadId;
  bool useMediation = false;  // true only with a mediation network behind it

  void Init() override;
  void DisposeBannerAd();
  // Its start result, for the loading scene's log.
  std::string Describe() const;

 private:
  AdSettings m_settings;
};

}  // namespace riftguard
