#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "services/ads/AdNetworkSdk.h"
#include "services/ads/IGameManager.h"

namespace riftguard {

// The adapter of the direct ad network: loads a rewarded video or a banner
// for a space and shows it once loaded, and passes the results on as
// messages: "HANDLE_REWARD_FINISHED" [verified, space] when a video ends
// (false for a load error, a video closed early or a request that timed
// out, so the facade never waits on a dead request) and
// "HANDLE_BANNER_FINISHED" [shown]. One video and one banner at a time.
class AdNetworkManager : public IGameManager {
 public:
  AdNetworkManager(std::unique_ptr<AdNetworkSdk> sdk, const AdSettings& settings);

  std::int32_t baseLine = 1;  // the banner's edge: 0 top, 1 bottom
  std::int32_t offset = 0;    // its distance from that edge
  static inline std::thread::id mainThreadId;

  void Init() override;
  void OnUpdate() override;
  void OnRelease() override;

  void RequestPermission();
  void LoadRewardVideoAd(const std::string& space);
  void PlayRewardVideoAd();
  void LoadBannerAd(const std::string& space, std::int32_t baseLine, std::int32_t offset);
  void PlayBannerAd(std::int32_t baseLine, std::int32_t offset);
  void DisposeBannerAd();
  void OnClickUserActionButton();

  // The account and state, as a log may show them (no secret in it).
  std::string Describe() const;
  bool VideoPending() const { return m_video.has_value(); }
  bool BannerPending() const { return m_banner.has_value(); }
  AdNetworkSdk& Sdk() { return *m_sdk; }

  // A line of this adapter's log, as written: tag, text, local time.
  static std::string LogLine(const std::string& text);

 private:
  enum class Stage { WaitingForInit, Loading, Showing };
  struct Request {
    std::string space;
    Stage stage = Stage::WaitingForInit;
    double deadline = 0.0;
    std::uint64_t id = 0;  // callbacks of an older request are ignored
  };

  void StartVideoLoad();
  void StartBannerLoad();
  void EndVideo(bool verified, std::string name);  // by value: it outlives the request
  void EndBanner(bool shown);
  bool IsCurrentVideo(std::uint64_t id) const { return m_video && m_video->id == id; }
  bool IsCurrentBanner(std::uint64_t id) const { return m_banner && m_banner->id == id; }
  double Now() const;
  void Log(const std::string& text) const;
  void LogError(const std::string& text) const;

  std::unique_ptr<AdNetworkSdk> m_sdk;
  AdSettings m_settings;
  std::optional<Request> m_video, m_banner;
  std::uint64_t m_nextId = 1;
  bool m_bannerShown = false;
};

}  // namespace riftguard
