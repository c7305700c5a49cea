/*
 * Routes requests for rewarded videos and banners to the network adapter and turns the results
 * that come back on the message bus into rewards, counters and cleanup. The static entry points
 * forward to the current instance and do no ad work without one. A bus listener is registered only
 * while a request of its kind is pending, so each path that ends a request must clear the pending
 * space and remove the listener together. Banner spaces form a stack whose last entry is the one
 * loaded, and removing that entry loads the one below it.
 */
#include "services/ads/SDKManager.h"

#include <algorithm>
#include <utility>

#include "services/ads/AdMediationManager.h"
#include "services/ads/AdNetworkManager.h"
#include "services/ads/PlatformSdkManager.h"
#include "data/save/LocalDBCtrl.h"
#include "base/DLog.h"
#include "base/MessageType.h"

namespace riftguard {
namespace {

void Count(std::string_view key) {
  // Counters start at 1, so the first counted ad stores 2. A stored value below 1 is treated as 1.
  LocalDBCtrl::SetInt(key, std::max(LocalDBCtrl::GetInt(key), 1) + 1);
  LocalDBCtrl::Save();
}

void NoFacade(const std::string& what) { DLog::L("no ad service here: " + what + " is not shown", LogLevel::Module); }

template <class Arg>
const Arg* ArgAt(const MessageData& data, std::size_t index) {
  // The pointer form of any_cast gives null on a type mismatch instead of throwing, so a short or
  // differently typed message reads as a missing argument. The type must match exactly.
  return index < data.size() ? std::any_cast<Arg>(&data[index]) : nullptr;
}

}  // namespace

SDKManager::SDKManager() = default;
SDKManager::~SDKManager() = default;

void SDKManager::Configure(const AdSettings& settings) { s_settings = settings; }

void SDKManager::OnCreate() {
  Instance = this;
  m_network = std::make_unique<AdNetworkManager>(MakeAdNetworkSdk(s_settings), s_settings);
  m_platform = std::make_unique<PlatformSdkManager>(s_settings);
  m_mediation = std::make_unique<AdMediationManager>(s_settings);
  m_network->Init();
  m_platform->Init();
  m_mediation->Init();
  // Only missing counters are seeded, so totals from earlier runs survive.
  for (std::string_view key : {PreferenceKeys::kRewardVideoCount, PreferenceKeys::kBannerCount})
    if (!LocalDBCtrl::HasKey(key)) LocalDBCtrl::SetInt(key, 1);
}

void SDKManager::Update() {
  m_network->OnUpdate();
  m_platform->OnUpdate();
  m_mediation->OnUpdate();
}

void SDKManager::OnDestroy() {
  OnRelease();
  // A request may still be pending at this point, so both handlers are taken off the bus before
  // the object goes away.
  EventManager::Instance().RemoveListener<&SDKManager::HandleRewardFinished>(MessageType::HANDLE_REWARD_FINISHED, this);
  EventManager::Instance().RemoveListener<&SDKManager::HandleBannerFinished>(MessageType::HANDLE_BANNER_FINISHED, this);
  // A newer facade may already have taken the slot; it is left in place.
  if (Instance == this) Instance = nullptr;
}

void SDKManager::OnRelease() {
  m_network->OnRelease();
  m_platform->OnRelease();
  m_mediation->OnRelease();
}

int SDKManager::GetRewardVideoCount() const {
  return LocalDBCtrl::HasKey(PreferenceKeys::kRewardVideoCount) ? LocalDBCtrl::GetInt(PreferenceKeys::kRewardVideoCount) : 1;
}

int SDKManager::GetBannerCount() const {
  return LocalDBCtrl::HasKey(PreferenceKeys::kBannerCount) ? LocalDBCtrl::GetInt(PreferenceKeys::kBannerCount) : 1;
}

// --- Rewarded videos ---

void SDKManager::PlayRewardVideoAd(const std::string& space) {
  if (Instance)
    Instance->RequestRewardVideo(space);
  else
    NoFacade("the video for " + space);
}

void SDKManager::RequestRewardVideo(const std::string& space) {
  // A replacing request reuses the registered listener; adding it again would register the handler
  // twice.
  if (!m_pendingReward)
    EventManager::Instance().AddListener<&SDKManager::HandleRewardFinished>(MessageType::HANDLE_REWARD_FINISHED, this);
  // Set before the load starts, so even a result sent from inside that call finds its request.
  m_pendingReward = space;
  m_network->LoadRewardVideoAd(space);
}

void SDKManager::HandleRewardFinished(const MessageData& data) {
  const bool* verified = ArgAt<bool>(data, 0);
  const std::string* name = ArgAt<std::string>(data, 1);
  // Results are matched by space. If "revive" was replaced by "shop", a late result for "revive"
  // is ignored and "shop" stays pending.
  if (!m_pendingReward || !name || *name != *m_pendingReward) {
    DLog::L("a video result for no pending request is ignored", LogLevel::Module);
    return;
  }
  // The request is closed before the reward is announced, so a receiver can ask for another video
  // at once without this handler clearing the new request.
  m_pendingReward.reset();
  EventManager::Instance().RemoveListener<&SDKManager::HandleRewardFinished>(MessageType::HANDLE_REWARD_FINISHED, this);
  // A missing or false flag ends the request with no reward and no count.
  if (!verified || !*verified) return;
  const std::string space = *name;
  EventManager::Instance().SendMessage(MessageType::AD_REWARD_ISSUED, {space});
  Count(PreferenceKeys::kRewardVideoCount);
}

// --- Banners ---

void SDKManager::PlayBannerAd(const std::string& space) {
  if (Instance)
    Instance->RequestBanner(space);
  else
    NoFacade("the banner " + space);
}

void SDKManager::DisposeBannerAd(const std::string& space) {
  if (Instance) Instance->DropBanner(space);
}

void SDKManager::DisposeBannerAd() {
  if (Instance) Instance->DropAllBanners();
}

void SDKManager::RequestBanner(const std::string& space) {
  // Each space is listed once, and asking again moves it to the top: with [A, B], requesting A
  // gives [B, A].
  std::erase(m_bannerSpaces, space);
  m_bannerSpaces.push_back(space);
  LoadWantedBanner();
}

void SDKManager::LoadWantedBanner() {
  // The list must not be empty here, since back() is read below; both callers make sure of that.
  // The listener is added only when no banner request is already waiting.
  if (!m_pendingBanner)
    EventManager::Instance().AddListener<&SDKManager::HandleBannerFinished>(MessageType::HANDLE_BANNER_FINISHED, this);
  m_pendingBanner = m_bannerSpaces.back();
  m_network->LoadBannerAd(m_bannerSpaces.back(), 1, 0);
}

void SDKManager::EndBannerRequest() {
  if (!m_pendingBanner) return;
  m_pendingBanner.reset();
  EventManager::Instance().RemoveListener<&SDKManager::HandleBannerFinished>(MessageType::HANDLE_BANNER_FINISHED, this);
}

void SDKManager::HandleBannerFinished(const MessageData& data) {
  if (!m_pendingBanner) return;
  // Copied because EndBannerRequest resets the optional that holds it.
  const std::string space = *m_pendingBanner;
  EndBannerRequest();
  const bool* shown = ArgAt<bool>(data, 0);
  // A shown banner keeps its space in the list, so it can be taken down later or come back when a
  // newer one is dropped.
  if (shown && *shown) {
    Count(PreferenceKeys::kBannerCount);
    return;
  }
  // Nothing is retried: the space stops waiting for a banner.
  std::erase(m_bannerSpaces, space);
}

void SDKManager::DropBanner(const std::string& space) {
  const auto found = std::find(m_bannerSpaces.begin(), m_bannerSpaces.end(), space);
  if (found == m_bannerSpaces.end()) {
    DLog::L("no banner of " + space + " to take down", LogLevel::Detail);
    return;
  }
  // The last entry is the one up, and this must be worked out before erase invalidates the
  // iterator. With [A, B], dropping A only shortens the list, while dropping B takes the banner
  // down and loads A again.
  const bool wasUp = found + 1 == m_bannerSpaces.end();
  m_bannerSpaces.erase(found);
  if (!wasUp) return;
  EndBannerRequest();
  m_network->DisposeBannerAd();
  m_mediation->DisposeBannerAd();
  // The view still open below gets its banner back.
  if (!m_bannerSpaces.empty()) LoadWantedBanner();
}

void SDKManager::DropAllBanners() {
  // Read before the list is cleared: the network adapter is called only if some space wanted a
  // banner, the mediation adapter in either case.
  const bool any = !m_bannerSpaces.empty();
  m_bannerSpaces.clear();
  EndBannerRequest();
  if (any) m_network->DisposeBannerAd();
  m_mediation->DisposeBannerAd();
}

// --- The rest ---

void SDKManager::RequestPermission() {
  if (Instance)
    Instance->m_network->RequestPermission();
  else
    NoFacade("the permission request");
}

void SDKManager::UploadUserAction() {
  if (Instance) Instance->m_network->OnClickUserActionButton();
}

}  // namespace riftguard
