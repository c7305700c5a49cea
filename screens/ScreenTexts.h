/*
 * Compile-time integer constants, inline so that all source files including them share one
 * definition. Each number is a key into a table kept elsewhere, so a changed value picks another
 * text without a compile error.
 */
#pragma once
#include <cstdint>

// Text-table ids of the battle screens' labels.
namespace riftguard::text {

inline constexpr std::int32_t kContinue = 409;
inline constexpr std::int32_t kVictory = 410;
inline constexpr std::int32_t kDefeat = 411;
inline constexpr std::int32_t kRefresh = 412;
// The ids have gaps (412 is followed by 432), so one can't be worked out from its neighbour.
inline constexpr std::int32_t kGiveUp = 432;
inline constexpr std::int32_t kDoubleReward = 433;
inline constexpr std::int32_t kBuy = 435;
inline constexpr std::int32_t kRoguelikeTitle = 470;
inline constexpr std::int32_t kRunXp = 471;
inline constexpr std::int32_t kVideoXp = 472;  // {0}: the experience a video grants
inline constexpr std::int32_t kGoldEarned = 473;
inline constexpr std::int32_t kFirstWinTip = 474;
inline constexpr std::int32_t kArrayFallen = 476;
inline constexpr std::int32_t kWatchVideo = 477;
inline constexpr std::int32_t kNotEnoughXp = 850;
inline constexpr std::int32_t kReliveTitle = 864;
inline constexpr std::int32_t kReliveDetail = 865;

}  // namespace riftguard::text
