#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

namespace riftguard {

// The price of the next hero level, by hero rank and level. A row of the table "HeroRank", keyed by Rank "_" Level.
struct HeroRank {
  using Key = std::string;
  static constexpr std::string_view kTableName = "HeroRank";

  std::int32_t Rank = 0;
  std::int32_t Level = 0;
  std::int32_t LevelStart = 0;
  std::int32_t LevelLimit = 0;
  std::int32_t UpgradeNeedGold = 0;  // 0 or less: no further level

  // The columns in cell order.
  static constexpr auto Columns() {
    return std::tuple{&HeroRank::Rank, &HeroRank::Level, &HeroRank::LevelStart, &HeroRank::LevelLimit,
                      &HeroRank::UpgradeNeedGold};
  }
};

}  // namespace riftguard
