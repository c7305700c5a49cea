#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace riftguard {

// The ad spaces: what a rewarded video or a banner is shown for, and the
// slot each ad network books it under.
struct AdPositionID {
  static constexpr std::string_view SPACE_REWARD_ADDGOLD = "AddGold";
  static constexpr std::string_view SPACE_REWARD_RECOVERGOLD = "RecoverGold";
  static constexpr std::string_view SPACE_REWARD_RELIVEBASE = "ReliveBase";
  static constexpr std::string_view SPACE_RREWARD_ROGUELIKEXP = "RoguelikeXP";
  static constexpr std::string_view SPACE_RREWARD_DOUBLEGOLD = "DoubleGold";
  static constexpr std::string_view SPACE_BANNER_ADVERTISE = "Banner_Advertise";
  static constexpr std::string_view SPACE_BANNER_SETTING = "Banner_Setting";
  static constexpr std::string_view SPACE_BANNER_BATTLERESULT = "Banner_BattleResult";
  static constexpr std::string_view SPACE_BANNER_LEVELUP = "Banner_LevelUp";

  // The direct network's slot of a space (seven digits); 0 for a text that
  // is not one of the nine spaces. The text is compared exactly.
  static std::int32_t NetworkGetPositionId(std::string_view space);
  // The mediation network's slot (nine digits); empty for an unknown space.
  static std::string MediationGetPositionId(std::string_view space);
};

}  // namespace riftguard
