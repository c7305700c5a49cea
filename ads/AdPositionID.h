/*
 * Names the ad spaces as compile-time strings; SDKManager::PlayRewardVideoAd compares the
 * requested space with two of them to pick the reward, and any other text falls to the general
 * callback.
 */
#pragma once
#include <string_view>

namespace riftguard {

// The ad spaces: what a rewarded video or a banner is shown for.
struct AdPositionID {
  static constexpr std::string_view SPACE_REWARD_ADDGOLD = "AddGold";
  static constexpr std::string_view SPACE_REWARD_RECOVERGOLD = "RecoverGold";
  static constexpr std::string_view SPACE_REWARD_RELIVEBASE = "ReliveBase";
  // This space and the next are the two matched by value, so a caller passing different text gets
  // the general callback instead.
  static constexpr std::string_view SPACE_RREWARD_ROGUELIKEXP = "RoguelikeXP";
  static constexpr std::string_view SPACE_RREWARD_DOUBLEGOLD = "DoubleGold";
  static constexpr std::string_view SPACE_BANNER_ADVERTISE = "Banner_Advertise";
  static constexpr std::string_view SPACE_BANNER_SETTING = "Banner_Setting";
  static constexpr std::string_view SPACE_BANNER_BATTLERESULT = "Banner_BattleResult";
  static constexpr std::string_view SPACE_BANNER_LEVELUP = "Banner_LevelUp";
};

}  // namespace riftguard
