#pragma once
#include <string_view>

namespace riftguard {

// Names of the messages sent on the EventManager bus.
struct MessageType {
  // The display language changed; no arguments.
  static constexpr std::string_view LOCAL_LANGUAGE_SWITCH = "LOCAL_LANGUAGE_SWITCH";
  // Results of the ad network, passed on from its callbacks.
  static constexpr std::string_view HANDLE_REWARD_FINISHED = "HANDLE_REWARD_FINISHED";
  static constexpr std::string_view HANDLE_BANNER_FINISHED = "HANDLE_BANNER_FINISHED";
  // A rewarded video granted its reward.
  static constexpr std::string_view AD_REWARD_ISSUED = "AD_REWARD_ISSUED";
};

}  // namespace riftguard
