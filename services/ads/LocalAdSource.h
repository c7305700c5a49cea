#pragma once
#include <optional>

#include "services/ads/AdNetworkSdk.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/Object.h"

namespace riftguard {

class AdScreen;

// An ad source inside the game, in place of a network: a "video" is a
// full-screen countdown with a close button, a banner a strip at a screen
// edge. Loads answer after a short wait; closing a video before its end
// closes it without a reward. The settings can make it fail or stall, so
// every answer a network can give is seen here too.
class LocalAdSource : public AdNetworkSdk {
 public:
  explicit LocalAdSource(const AdSettings& settings);
  ~LocalAdSource() override;

  void Init(const Config& config, const Permissions& permissions) override;
  bool IsInitialized() const override { return m_initialized; }
  void RequestPermissionIfNecessary() override {}

  void LoadRewardVideo(const VideoRequest& request, VideoListener listener) override;
  bool HasLoadedVideo() const override { return m_video && m_video->stage == VideoStage::Loaded; }
  void ShowRewardVideo() override;
  void DisposeRewardVideo() override;

  void LoadBanner(const BannerRequest& request, BannerListener listener) override;
  bool HasLoadedBanner() const override { return m_banner && m_banner->stage != BannerStage::Loading; }
  void ShowBanner(std::int32_t baseLine, std::int32_t offset) override;
  void DisposeBanner() override;

  void Update(double now) override;

  // What a player does: the video's close button.
  void CloseVideo();
  // How later loads answer (a test's or a menu's switch).
  void SetOutcome(LocalAdOutcome outcome) { m_settings.outcome = outcome; }

  static constexpr std::int32_t kNoFillCode = 20001;
  static constexpr float kRewardShownSeconds = 0.8f;  // the tick stays up before the video closes

 private:
  enum class VideoStage { Loading, Loaded, Playing, Rewarded };
  enum class BannerStage { Loading, Loaded, Shown };
  struct Video {
    VideoRequest request;
    VideoListener listener;
    VideoStage stage = VideoStage::Loading;
    double at = 0.0;  // when the load answers, the video started, or the tick closes
    bool showPending = false;
  };
  struct Banner {
    BannerListener listener;
    BannerStage stage = BannerStage::Loading;
    double at = 0.0;
    bool showPending = false;
  };

  void UpdateVideo();
  void UpdateBanner();
  // Null when the app set no screen: the video then plays unseen.
  AdScreen* Screen();
  AdScreen* ExistingScreen() const;

  AdSettings m_settings;
  bool m_initialized = false;
  double m_now = 0.0;
  std::optional<Video> m_video;
  std::optional<Banner> m_banner;
  engine::Handle<engine::Component> m_screen;
};

}  // namespace riftguard
