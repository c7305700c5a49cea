#include "services/ads/AdMediationManager.h"


namespace riftguard {

void AdMediationManager::Init() {
  MainThreadId = std::this_thread::get_id();
}

std::string AdMediationManager::Describe() const {
  return "[Mediation] start: false, message: no mediation network in this build (app id " +
         (m_settings.account.mediationAppId.empty() ? std::string("not set") : m_settings.account.mediationAppId) +
         "), ready: false";
}

void AdMediationManager::DisposeBannerAd() {
  // Without a mediation network it never holds a banner.
}

}  // namespace riftguard
