/*
 * Simulates an ad network with timers: a load only records a request and a due time, and Update
 * later moves the request through its stages and calls its listener. At most one video and one
 * banner exist at once, and a new load or a dispose drops the earlier one without telling its
 * listener. The clock is the time given to the last Update, so nothing advances between updates.
 * Drawing is optional: stages and rewards run the same when no screen can be made.
 */
#include "services/ads/LocalAdSource.h"

#include <algorithm>
#include <utility>

#include "services/ads/AdScreen.h"
#include "base/DLog.h"
#include "base/GameHost.h"

namespace riftguard {

LocalAdSource::LocalAdSource(const AdSettings& settings) : m_settings(settings) {}

LocalAdSource::~LocalAdSource() {
  // The close callback captures this, so it must not outlive the source. Only an existing screen
  // is looked up; teardown never creates one.
  if (AdScreen* screen = ExistingScreen()) screen->onCloseClick = nullptr;
}

void LocalAdSource::Init(const Config&, const Permissions&) {
  // Nothing to sign in to; a source told never to come up stays down.
  m_initialized = m_settings.outcome != LocalAdOutcome::NeverInitialise;
}

void LocalAdSource::LoadRewardVideo(const VideoRequest& request, VideoListener listener) {
  DisposeRewardVideo();
  // With loadSeconds at 0.5 and a last update at 12.0, the first Update at 12.5 or later answers.
  // The outcome is read then, not here, so SetOutcome also affects a load already waiting.
  m_video = Video{request, std::move(listener), VideoStage::Loading, m_now + m_settings.loadSeconds};
}

void LocalAdSource::ShowRewardVideo() {
  if (!HasLoadedVideo()) return;
  m_video->stage = VideoStage::Playing;
  m_video->at = m_now;
  // onShow waits for the next Update, so the listener is never called from inside this method.
  m_video->showPending = true;
  if (AdScreen* screen = Screen()) {
    screen->onCloseClick = [this] { CloseVideo(); };
    screen->ShowVideo(m_settings.videoSeconds);
  }
}

void LocalAdSource::DisposeRewardVideo() {
  // Relies on the order of VideoStage: Playing and Rewarded are the stages with something on
  // screen.
  if (m_video && m_video->stage >= VideoStage::Playing)
    if (AdScreen* screen = ExistingScreen()) screen->HideVideo();
  m_video.reset();
}

void LocalAdSource::CloseVideo() {
  if (!m_video || m_video->stage < VideoStage::Playing) return;
  // Disposing destroys the stored video, so the listener is moved out first. By the time onClose
  // runs the slot is empty, and the callback can load the next video.
  VideoListener listener = std::move(m_video->listener);
  DisposeRewardVideo();
  if (listener.onClose) listener.onClose();
}

void LocalAdSource::LoadBanner(const BannerRequest&, BannerListener listener) {
  DisposeBanner();
  m_banner = Banner{std::move(listener), BannerStage::Loading, m_now + m_settings.loadSeconds};
}

void LocalAdSource::ShowBanner(std::int32_t baseLine, std::int32_t offset) {
  // A banner already shown passes this test too, so a second call can move it to the other edge,
  // and onShow is reported again.
  if (!HasLoadedBanner()) return;
  m_banner->stage = BannerStage::Shown;
  m_banner->showPending = true;
  if (AdScreen* screen = Screen())
    screen->ShowBanner(baseLine == 0 ? AdScreen::Edge::Top : AdScreen::Edge::Bottom,
                       static_cast<float>(std::max(offset, 0)));
}

void LocalAdSource::DisposeBanner() {
  if (m_banner && m_banner->stage == BannerStage::Shown)
    if (AdScreen* screen = ExistingScreen()) screen->HideBanner();
  m_banner.reset();
}

void LocalAdSource::Update(double now) {
  m_now = now;
  UpdateVideo();
  UpdateBanner();
}

// Each listener call may start or drop a request, so the state is looked
// at afresh after every one.
void LocalAdSource::UpdateVideo() {
  if (!m_video) return;
  Video& video = *m_video;
  switch (video.stage) {
    case VideoStage::Loading: {
      if (m_now < video.at || m_settings.outcome == LocalAdOutcome::NeverLoad) return;
      if (m_settings.outcome == LocalAdOutcome::FailToLoad) {
        // The slot is emptied before the error is reported, so a listener that starts a new load
        // from onError does not have it wiped afterwards.
        VideoListener listener = std::move(video.listener);
        m_video.reset();
        if (listener.onError) listener.onError(kNoFillCode, "no fill: the local source is set to fail");
        return;
      }
      video.stage = VideoStage::Loaded;
      if (video.listener.onLoaded) video.listener.onLoaded();
      return;
    }
    case VideoStage::Loaded: return;
    case VideoStage::Playing: {
      if (video.showPending) {
        video.showPending = false;
        if (video.listener.onShow) video.listener.onShow();
        // onShow may have disposed the video or replaced it with one that is still loading;
        // carrying on would play and reward the wrong request.
        if (!m_video || m_video->stage != VideoStage::Playing) return;
      }
      const double elapsed = m_now - video.at;
      if (AdScreen* screen = ExistingScreen())
        screen->SetVideoTime(static_cast<float>(elapsed), m_settings.videoSeconds);
      // Only a video that runs its full length gets past here. One started at 10.0 with
      // videoSeconds at 5 is rewarded at 15.0 and closes itself on the first update from about
      // 15.8; closing it at 13.0 gives onClose with no onRewardVerify.
      if (elapsed < m_settings.videoSeconds) return;
      video.stage = VideoStage::Rewarded;
      // From this stage on, at holds the closing time instead of the start time.
      video.at = m_now + kRewardShownSeconds;
      if (AdScreen* screen = ExistingScreen()) screen->ShowRewarded();
      if (video.listener.onRewardVerify)
        video.listener.onRewardVerify(true, video.request.rewardCount, video.request.rewardName);
      return;
    }
    case VideoStage::Rewarded:
      if (m_now >= video.at) CloseVideo();
      return;
  }
}

void LocalAdSource::UpdateBanner() {
  if (!m_banner) return;
  Banner& banner = *m_banner;
  if (banner.stage == BannerStage::Loading) {
    if (m_now < banner.at || m_settings.outcome == LocalAdOutcome::NeverLoad) return;
    if (m_settings.outcome == LocalAdOutcome::FailToLoad) {
      // As with the video, the listener outlives the slot so that onError can request another
      // banner.
      BannerListener listener = std::move(banner.listener);
      m_banner.reset();
      if (listener.onError) listener.onError(kNoFillCode, "no fill: the local source is set to fail");
      return;
    }
    banner.stage = BannerStage::Loaded;
    if (banner.listener.onLoaded) banner.listener.onLoaded();
    return;
  }
  if (banner.stage == BannerStage::Shown && banner.showPending) {
    banner.showPending = false;
    if (banner.listener.onShow) banner.listener.onShow();
  }
}

// Looks the screen up without making one, which keeps the hide and update paths from opening a
// screen.
AdScreen* LocalAdSource::ExistingScreen() const {
  engine::Component* screen = m_screen.Get();
  return screen ? screen->As<AdScreen>() : nullptr;
}

AdScreen* LocalAdSource::Screen() {
  if (AdScreen* screen = ExistingScreen()) return screen;
  if (!AdScreen::create) {
    DLog::L("the local ad source has no screen to show its ads on", LogLevel::warning);
    return nullptr;
  }
  // The screen is made on the first show and reused while its handle still resolves.
  m_screen = engine::Handle<engine::Component>(&AdScreen::create(GameHost::World()));
  return ExistingScreen();
}

}  // namespace riftguard
