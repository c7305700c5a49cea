#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "services/ads/AdSettings.h"

namespace riftguard {

// What the direct ad network's adapter asks of an ad source: the calls a
// network SDK offers for rewarded videos and banners. The local source
// implements it; a real network's SDK would be wrapped behind it the same
// way. Listener calls may come on any frame after the request (never
// inside it), each at most once per load or show.
class AdNetworkSdk {
 public:
  struct Config {
    const AdAccount* account = nullptr;  // the adapter's; outlives the SDK
    std::string mediaVersion = "1";
    bool debugLog = false;
    bool shake = true;
  };
  // The answers the adapter gives when the SDK asks what it may use.
  struct Permissions {
    bool location = true, phoneState = true, wifiState = true, writeExternal = true, appList = true,
         androidId = true;
    std::string imei, oaid;
  };
  struct VideoRequest {
    std::int32_t slotId = 0;
    std::string rewardName;  // the space
    std::int32_t rewardCount = 9;
    std::string userId;
  };
  struct BannerRequest {
    std::int32_t slotId = 0;
    std::string userId;
  };
  struct VideoListener {
    std::function<void(std::int32_t code, const std::string& message)> onError;
    std::function<void()> onLoaded;
    std::function<void()> onShow;
    // The video closed; after a verification or without one (skipped early).
    std::function<void()> onClose;
    std::function<void(bool verified, std::int32_t amount, const std::string& name)> onRewardVerify;
  };
  struct BannerListener {
    std::function<void(std::int32_t code, const std::string& message)> onError;
    std::function<void()> onLoaded;
    std::function<void()> onShow;
  };

  virtual ~AdNetworkSdk() = default;

  // Starts the SDK; it may report itself initialised on a later frame.
  virtual void Init(const Config& config, const Permissions& permissions) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void RequestPermissionIfNecessary() = 0;

  // One video and one banner at a time: a new load replaces the old one.
  virtual void LoadRewardVideo(const VideoRequest& request, VideoListener listener) = 0;
  virtual bool HasLoadedVideo() const = 0;
  virtual void ShowRewardVideo() = 0;
  virtual void DisposeRewardVideo() = 0;

  virtual void LoadBanner(const BannerRequest& request, BannerListener listener) = 0;
  virtual bool HasLoadedBanner() const = 0;
  // baseLine 0 is the top edge, 1 the bottom; offset is the distance from it.
  virtual void ShowBanner(std::int32_t baseLine, std::int32_t offset) = 0;
  virtual void DisposeBanner() = 0;

  // Once a frame with the unscaled time in seconds.
  virtual void Update(double now) = 0;
};

// The ad source this build runs; the facade alone calls it.
std::unique_ptr<AdNetworkSdk> MakeAdNetworkSdk(const AdSettings& settings);

}  // namespace riftguard
