/*
 * Runs one rewarded-video request and one banner request side by side through an ad source, from
 * load to show to a result sent as a message. A load call stores a request with a deadline and
 * asks the source at once if it is up; otherwise OnUpdate asks when it comes up. The source's
 * callbacks carry the request's id and move it on: a loaded ad is shown straight away, and an
 * ending clears the request before its message goes out. OnUpdate has to run regularly, since it
 * drives the source and fails requests past their deadline.
 */
#include "services/ads/AdNetworkManager.h"

#include <ctime>
#include <utility>

#include "services/ads/AdPositionID.h"
#include "services/ads/SDKManager.h"
#include "base/DLog.h"
#include "base/EventManager.h"
#include "base/GameHost.h"
#include "base/MessageType.h"

namespace riftguard {
namespace {

// The general short date and time, in local time: "12/24/2026 15:04".
std::string LocalShortTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%m/%d/%Y %H:%M", &local);
  return text;
}

// Compares with the thread that last ran Init, which the load calls may run again.
std::string OnMainThread() {
  return std::this_thread::get_id() == AdNetworkManager::mainThreadId ? "on the main thread" : "off the main thread";
}

std::string UserId() { return SDKManager::Instance ? SDKManager::Instance->userid : std::string(); }

}  // namespace

AdNetworkManager::AdNetworkManager(std::unique_ptr<AdNetworkSdk> sdk, const AdSettings& settings)
    : m_sdk(std::move(sdk)), m_settings(settings) {}

std::string AdNetworkManager::LogLine(const std::string& text) {
  return "[AdNetwork] " + text + " | Time: " + LocalShortTime();
}

void AdNetworkManager::Log(const std::string& text) const { DLog::L(LogLine(text), LogLevel::Module); }
void AdNetworkManager::LogError(const std::string& text) const { DLog::Error(LogLine(text)); }

// Without an attached host the clock stands at 0, so a request with a positive timeout never
// expires.
double AdNetworkManager::Now() const { return GameHost::IsAttached() ? GameHost::Time().UnscaledTime() : 0.0; }

void AdNetworkManager::Init() {
  mainThreadId = std::this_thread::get_id();
  AdNetworkSdk::Config config;
  config.account = &m_settings.account;
  AdNetworkSdk::Permissions permissions;
  if (SDKManager::Instance) {
    permissions.imei = SDKManager::Instance->imei;
    permissions.oaid = SDKManager::Instance->oaid;
  }
  m_sdk->Init(config, permissions);
  // Quiet when it comes up: the loading scene reports the state (Describe).
  if (!m_sdk->IsInitialized()) Log("initialising: the network is not ready yet");
}

std::string AdNetworkManager::Describe() const {
  const AdAccount& account = m_settings.account;
  return "media " + std::to_string(account.mediaId) + " \"" + account.mediaName + "\", key " +
         account.mediaKey.Describe() + ", channel " + account.channel + ", ready: " +
         (m_sdk->IsInitialized() ? "yes" : "no");
}

void AdNetworkManager::RequestPermission() {
  if (!m_sdk->IsInitialized()) {
    Log("initialise the network before asking for permissions");
    return;
  }
  m_sdk->RequestPermissionIfNecessary();
  Log("asked for the permissions the network still needs (none on this platform)");
}

void AdNetworkManager::LoadRewardVideoAd(const std::string& space) {
  if (m_video) {
    Log("a new video request replaces the one for " + m_video->space);
    // The replaced request ends without a result message.
    m_sdk->DisposeRewardVideo();
  }
  m_video = Request{space, Stage::WaitingForInit, Now() + m_settings.initTimeoutSeconds, m_nextId++};
  if (!m_sdk->IsInitialized()) {
    Log("not initialised yet: initialising now");
    Init();
  }
  // If the source is still not up, the request stays in WaitingForInit and OnUpdate starts the
  // load later.
  if (m_sdk->IsInitialized()) StartVideoLoad();
}

// Needs a request in m_video and an initialised source; both callers check this first.
void AdNetworkManager::StartVideoLoad() {
  Request& request = *m_video;
  request.stage = Stage::Loading;
  // The load gets its own full time, whatever the start-up took: with timeouts of 10 s and 15 s, a
  // request made at 100 first has until 110, and if the network is up at 104 the deadline becomes
  // 119.
  request.deadline = Now() + m_settings.loadTimeoutSeconds;
  AdNetworkSdk::VideoRequest ask;
  // An unknown space gives slot 0, and the request is still sent with it.
  ask.slotId = AdPositionID::NetworkGetPositionId(request.space);
  ask.rewardName = request.space;
  ask.rewardCount = 9;
  ask.userId = UserId();
  // The callbacks capture the id by value, because by the time they run m_video may be empty or
  // hold a newer request.
  const std::uint64_t id = request.id;
  AdNetworkSdk::VideoListener listener;
  listener.onError = [this, id](std::int32_t code, const std::string& message) {
    if (!IsCurrentVideo(id)) return;
    LogError("加载激励视频错误! 错误 code: " + std::to_string(code) + " message: " + (message.empty() ? "NULL" : message));
    EndVideo(false, m_video->space);
  };
  listener.onLoaded = [this, id] {
    if (!IsCurrentVideo(id)) return;
    Log("rewarded video loaded, " + OnMainThread());
    PlayRewardVideoAd();
  };
  listener.onShow = [this, id] {
    if (!IsCurrentVideo(id)) return;
    Log("rewarded video showing");
    m_video->stage = Stage::Showing;  // no time limit while the player watches
  };
  // When a verification came first, EndVideo has already cleared the request and the id check
  // drops this call, so one video sends a single result.
  listener.onClose = [this, id] {
    if (!IsCurrentVideo(id)) return;
    Log("rewarded video closed before its end: no reward");
    EndVideo(false, m_video->space);
  };
  listener.onRewardVerify = [this, id](bool verified, std::int32_t amount, const std::string& name) {
    if (!IsCurrentVideo(id)) return;
    Log(std::string("reward verified: ") + (verified ? "true" : "false") + ", amount " + std::to_string(amount) +
        ", name " + name);
    // The name is the one the source reports; the failed endings pass the request's own space.
    EndVideo(verified, name);
  };
  Log("loading a rewarded video for " + request.space + " (slot " + std::to_string(ask.slotId) + ")");
  m_sdk->LoadRewardVideo(ask, std::move(listener));
}

// An early return here sends no result: a request still in the Loading stage stays pending until
// OnUpdate fails it at its deadline.
void AdNetworkManager::PlayRewardVideoAd() {
  if (!m_sdk->IsInitialized()) {
    Log("not initialised: no video to play");
    return;
  }
  if (!m_sdk->HasLoadedVideo()) {
    LogError("no rewarded video is loaded");
    return;
  }
  m_sdk->ShowRewardVideo();
}

void AdNetworkManager::EndVideo(bool verified, std::string name) {
  // Cleared before the message goes out, so a handler that asks for another video finds none
  // pending.
  m_video.reset();
  EventManager::Instance().SendMessage(MessageType::HANDLE_REWARD_FINISHED, {verified, std::move(name)});
}

void AdNetworkManager::LoadBannerAd(const std::string& space, std::int32_t base, std::int32_t distance) {
  if (m_banner || m_bannerShown) m_sdk->DisposeBanner();
  m_bannerShown = false;
  m_banner = Request{space, Stage::WaitingForInit, Now() + m_settings.initTimeoutSeconds, m_nextId++};
  // Kept until the load is done, when onLoaded passes them to PlayBannerAd.
  baseLine = base;
  offset = distance;
  if (!m_sdk->IsInitialized()) {
    Log("not initialised yet: initialising now");
    Init();
  }
  if (m_sdk->IsInitialized()) StartBannerLoad();
}

void AdNetworkManager::StartBannerLoad() {
  Request& request = *m_banner;
  request.stage = Stage::Loading;
  request.deadline = Now() + m_settings.loadTimeoutSeconds;
  AdNetworkSdk::BannerRequest ask;
  ask.slotId = AdPositionID::NetworkGetPositionId(request.space);
  ask.userId = UserId();
  const std::uint64_t id = request.id;
  AdNetworkSdk::BannerListener listener;
  listener.onError = [this, id](std::int32_t code, const std::string& message) {
    if (!IsCurrentBanner(id)) return;
    LogError("加载Banner错误! 错误 code: " + std::to_string(code) + " message: " + (message.empty() ? "NULL" : message));
    EndBanner(false);
  };
  listener.onLoaded = [this, id] {
    if (!IsCurrentBanner(id)) return;
    Log("banner loaded, " + OnMainThread());
    PlayBannerAd(baseLine, offset);
  };
  listener.onShow = [this, id] {
    if (!IsCurrentBanner(id)) return;
    Log("banner showing");
    // Unlike a video, a banner's request ends as soon as it shows; this flag then remembers that
    // there is a banner to dispose.
    m_bannerShown = true;
    EndBanner(true);
  };
  Log("loading a banner for " + request.space + " (slot " + std::to_string(ask.slotId) + ")");
  m_sdk->LoadBanner(ask, std::move(listener));
}

void AdNetworkManager::PlayBannerAd(std::int32_t base, std::int32_t distance) {
  if (!m_sdk->IsInitialized()) {
    Log("not initialised: no banner to play");
    return;
  }
  if (!m_sdk->HasLoadedBanner()) {
    LogError("no banner is loaded");
    return;
  }
  if (base != 0 && base != 1) LogError("Banner Baseline 只能设置成 0 或者 1");
  m_sdk->ShowBanner(base, distance);
}

void AdNetworkManager::EndBanner(bool shown) {
  m_banner.reset();
  EventManager::Instance().SendMessage(MessageType::HANDLE_BANNER_FINISHED, {shown});
}

void AdNetworkManager::DisposeBannerAd() {
  if (!m_sdk->IsInitialized()) {
    Log("not initialised: no banner to dispose");
    return;
  }
  // m_banner stands for a banner still on its way, m_bannerShown for one whose request has already
  // ended.
  if (!m_banner && !m_bannerShown) {
    LogError("no banner was played");
    return;
  }
  m_sdk->DisposeBanner();
  m_bannerShown = false;
  // A banner still loading is dropped without a result: its asker is gone.
  m_banner.reset();
}

void AdNetworkManager::OnClickUserActionButton() { Log("user action uploaded"); }

void AdNetworkManager::OnUpdate() {
  const double now = Now();
  // Comes before the deadline checks, so an answer delivered during this update still counts on
  // the frame the deadline falls.
  m_sdk->Update(now);
  // Each request waits a bounded time for the network to come up and to
  // answer a load; past it the request ends as failed.
  for (std::optional<Request>* request : {&m_video, &m_banner}) {
    if (!*request || (*request)->stage == Stage::Showing) continue;
    // A copy, because ending the request destroys the original while its space is still needed.
    const Request r = **request;
    const bool isVideo = request == &m_video;
    // Tested before the deadline, so a network that comes up on the very last frame still gets its
    // load.
    if (r.stage == Stage::WaitingForInit && m_sdk->IsInitialized()) {
      Log("initialised");
      isVideo ? StartVideoLoad() : StartBannerLoad();
      continue;
    }
    // The deadline itself is already too late: with 110, a request waits at 109.9 and fails at
    // 110.
    if (now < r.deadline) continue;
    const std::string what = isVideo ? "rewarded video" : "banner";
    LogError(r.stage == Stage::WaitingForInit
                 ? "the network did not come up in " + std::to_string(static_cast<int>(m_settings.initTimeoutSeconds)) +
                       " s: the " + what + " for " + r.space + " failed"
                 : "the " + what + " for " + r.space + " did not load in " +
                       std::to_string(static_cast<int>(m_settings.loadTimeoutSeconds)) + " s");
    if (isVideo) {
      // Dropped before the result goes out, since a handler may load another video, which a later
      // dispose would throw away.
      m_sdk->DisposeRewardVideo();
      EndVideo(false, r.space);
    } else {
      m_sdk->DisposeBanner();
      EndBanner(false);
    }
  }
}

// Ends both requests without messages; a callback that still arrives finds no current request and
// does nothing.
void AdNetworkManager::OnRelease() {
  m_sdk->DisposeRewardVideo();
  m_sdk->DisposeBanner();
  m_video.reset();
  m_banner.reset();
  m_bannerShown = false;
}

}  // namespace riftguard
