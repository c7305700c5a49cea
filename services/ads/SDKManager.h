#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/ads/AdSettings.h"
#include "engine/core/object/Component.h"
#include "base/EventManager.h"

namespace riftguard {

class AdMediationManager;
class AdNetworkManager;
class PlatformSdkManager;

// The advertising entry point, a component of the module root. Screens ask
// it for a rewarded video or a banner by ad space; it passes the request to
// the direct network's adapter, hears the result on the message bus, counts
// granted videos and shown banners in the preferences, and announces a
// granted reward as "AD_REWARD_ISSUED" [space]. The asking screen pays.
//
// One request of each kind is pending at a time: a new one replaces it, and
// a failed, closed or timed-out one ends it, so a later video is announced
// once. Banners are wanted by space: hiding one space leaves another
// space's banner up (the newest wanted one shows).
class SDKManager : public engine::Component {
 public:
  static inline SDKManager* Instance = nullptr;

  SDKManager();
  ~SDKManager() override;

  // What the next facade is made with; the module template sets it.
  static void Configure(const AdSettings& settings);

  std::string userid;  // the game's user id; the loading scene sets it
  std::string oaid;    // the device's advertising id; empty off the phone
  std::string imei;    // never set

  // Without a facade these log and do nothing.
  static void PlayRewardVideoAd(const std::string& space);
  static void PlayBannerAd(const std::string& space);
  // Takes down the banner of this space, if it is the one up; another
  // space's banner stays.
  static void DisposeBannerAd(const std::string& space);
  // Takes down every banner.
  static void DisposeBannerAd();
  static void RequestPermission();
  static void UploadUserAction();

  // 1 + rewards granted, 1 + banners shown; kept in the preferences.
  int GetRewardVideoCount() const;
  int GetBannerCount() const;

  const std::optional<std::string>& PendingReward() const { return m_pendingReward; }
  const std::vector<std::string>& WantedBanners() const { return m_bannerSpaces; }

  AdNetworkManager& Network() { return *m_network; }
  PlatformSdkManager& Platform() { return *m_platform; }
  AdMediationManager& Mediation() { return *m_mediation; }

 protected:
  void OnCreate() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void RequestRewardVideo(const std::string& space);
  void HandleRewardFinished(const MessageData& data);
  void RequestBanner(const std::string& space);
  void HandleBannerFinished(const MessageData& data);
  void DropBanner(const std::string& space);
  void DropAllBanners();
  void LoadWantedBanner();
  void EndBannerRequest();
  void OnRelease();

  static inline AdSettings s_settings;
  std::unique_ptr<AdNetworkManager> m_network;
  std::unique_ptr<PlatformSdkManager> m_platform;
  std::unique_ptr<AdMediationManager> m_mediation;
  std::optional<std::string> m_pendingReward;
  std::optional<std::string> m_pendingBanner;
  std::vector<std::string> m_bannerSpaces;  // oldest first; the last one is up
};

}  // namespace riftguard
