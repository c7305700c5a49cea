#pragma once
#include <functional>
#include <string>

namespace riftguard {

// The advertising entry point. This build has no ad network: a rewarded
// video counts as watched the moment it is asked for, so its reward is
// granted before PlayRewardVideoAd returns. Set the reward callback first.
class SDKManager {
 public:
  SDKManager() = delete;

  // Grants the space's reward: "RoguelikeXP" runs GameManager's
  // OnSelectedRogueLikeEvent, "DoubleGold" its OnGameVictoryEvent, any other
  // space the callback of SetRewardCallback; each is cleared before it runs,
  // so one video pays once. Then "AD_REWARD_ISSUED" goes out with the space.
  static void PlayRewardVideoAd(const std::string& space);
  // One-shot reward of the next video of a space other than the two above.
  static void SetRewardCallback(std::function<void()> callback);

  // Banners are only logged.
  static void PlayBannerAd(const std::string& space);
  static void DisposeBannerAd();
};

}  // namespace riftguard
