#include "services/ads/AdNetworkSdk.h"

#include "services/ads/LocalAdSource.h"

namespace riftguard {

// The one place that knows which source runs; a network's SDK wrapper
// would be chosen here from the settings.
std::unique_ptr<AdNetworkSdk> MakeAdNetworkSdk(const AdSettings& settings) {
  return std::make_unique<LocalAdSource>(settings);
}

}  // namespace riftguard
