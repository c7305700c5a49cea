/*
 * Keeps whether the platform core was initialised and builds a one-line state text for the log;
 * the token enters it only through its own Describe, and an empty client id reads "not set".
 */
#include "services/ads/PlatformSdkManager.h"


namespace riftguard {

void PlatformSdkManager::Init() { m_initialized = true; }

std::string PlatformSdkManager::Describe() const {
  const AdAccount& account = m_settings.account;
  return "[Platform] initialised: " + std::string(m_initialized ? "yes" : "no") + ", client " +
         (account.clientId.empty() ? std::string("not set") : account.clientId) + ", token " +
         account.clientToken.Describe() + ", region CN, channel " + account.channel +
         ", user events go to the local analytics file";
}

}  // namespace riftguard
