/*
 * Settles a rewarded video at once: the space picks one of three callback slots, RunOnce empties
 * and runs it, and only then is the message sent. Two of the slots belong to GameManager, the
 * third is kept here.
 */
#include "ads/SDKManager.h"

#include <utility>

#include "ads/AdPositionID.h"
#include "shell/DLog.h"
#include "shell/EventManager.h"
#include "shell/GameManager.h"
#include "shell/MessageType.h"

namespace riftguard {
namespace {

std::function<void()>& OtherReward() {
  static std::function<void()> callback;
  return callback;
}

// Taken out of its slot before it runs: the callback may set the next one.
void RunOnce(std::function<void()>& slot) {
  std::function<void()> callback = std::move(slot);
  // A moved-from std::function is left in an unspecified state, so it is emptied explicitly;
  // otherwise a later video might pay again.
  slot = nullptr;
  if (callback) callback();
}

}  // namespace

void SDKManager::PlayRewardVideoAd(const std::string& space) {
  DLog::L("ad stand-in: " + space, LogLevel::Module);
  if (space == AdPositionID::SPACE_RREWARD_ROGUELIKEXP)
    RunOnce(GameManager::OnSelectedRogueLikeEvent);
  else if (space == AdPositionID::SPACE_RREWARD_DOUBLEGOLD)
    RunOnce(GameManager::OnGameVictoryEvent);
  else
    RunOnce(OtherReward());
  // Sent even when the slot was empty and no reward ran.
  EventManager::Instance().SendMessage(MessageType::AD_REWARD_ISSUED, {space});
}

void SDKManager::SetRewardCallback(std::function<void()> callback) { OtherReward() = std::move(callback); }

void SDKManager::PlayBannerAd(const std::string& space) { DLog::L("ad stand-in: " + space, LogLevel::Detail); }

void SDKManager::DisposeBannerAd() {}

}  // namespace riftguard
