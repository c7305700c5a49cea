#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace riftguard {

// The four skill ranks; indexes Config::RankLangID and Config::rankImgName.
enum class Quality : std::int32_t { Common = 0, Rare = 1, Epic = 2, Legendary = 3 };

// Game constants shared by the battle, the meta screens and the texts, and
// the two number readers of the data tables. Never instantiated.
class Config {
 public:
  Config() = delete;

  static constexpr float AutoReplayTime = 3.0f;     // seconds between regeneration ticks
  static constexpr float RecoveryPercent = 100.0f;  // health and energy back on relive
  static constexpr std::int32_t PassiveSkillUnlockLevel = 3;
  static constexpr std::int32_t DefaultSkillCount = 4;
  static constexpr std::int32_t SkillUnlockLevel = 5;
  static constexpr std::int32_t RefreshRoguelikeXP = 10;
  static constexpr std::int32_t LevelCountDown = 10;
  static constexpr std::int32_t SingleDrawNeedGoldCount = 150;
  static constexpr std::int32_t TenDrawNeedGoldCount = 1350;
  static constexpr std::int32_t SingleDrawFreeTimes = 5;
  static constexpr std::int32_t RepeatLevelGoldPercent = 20;
  static constexpr std::int32_t TimeSpeedUnlockStage = 3;
  static constexpr std::int32_t LevelLangID = 124;
  static constexpr std::int32_t FreeLangID = 132;
  static constexpr std::int32_t FreeTimeLangID = 133;
  static constexpr std::int32_t WaveLangID = 104;
  static constexpr std::int32_t ReliveLangID = 105;
  static constexpr std::int32_t AddGoldCount = 500;
  static constexpr std::int32_t HarvestPercent = 20;
  static constexpr std::int32_t BaseRecoveryPercent = 25;
  static constexpr std::int32_t AddXPCount = 60;
  // The endless rift opens once this stage is cleared and is fought on its
  // stage's field; what it pays a day stays below the gold mines' output.
  static constexpr std::int32_t EndlessUnlockStage = 7;
  static constexpr std::int32_t EndlessArenaStage = 21;
  static constexpr std::int32_t EndlessDailyGoldLimit = 1200;
  // The privacy policy the settings link to.
  static constexpr std::string_view PrivacyPolicyUrl = "https://riftguard.example.com/privacy";

  // Text ids by skill rank, by skill property and by attack-range shape.
  static constexpr std::array<std::int32_t, 4> RankLangID = {1, 2, 3, 4};
  static constexpr std::array<std::int32_t, 3> PropertyLangID = {5, 6, 7};
  static constexpr std::array<std::int32_t, 3> RangLangID = {125, 126, 127};
  // Display of a sector's (angle, radius) and a rectangle's two sides, by shape - 1.
  static constexpr std::array<std::string_view, 2> rangTextStr = {"{0}°,{1}", "{0}x{1}"};
  // Name part of the rank images, by rank.
  static constexpr std::array<std::string_view, 4> rankImgName = {"common", "rare", "epic", "legendary"};

  // Table cell readers. Surrounding white space and a sign are allowed; an
  // empty cell or one that is not a number reads 0. Independent of the
  // process locale: "." is always the decimal point.
  static std::int32_t SetIntValue(std::string_view text);
  // Also takes an exponent; only finite values count as numbers.
  static float SetFloatValue(std::string_view text);

  // The same readers for cells where a malformed number is a data error:
  // nothing instead of 0 when the cell is empty or not a number.
  static std::optional<std::int32_t> TryIntValue(std::string_view text);
  static std::optional<float> TryFloatValue(std::string_view text);
};

}  // namespace riftguard
