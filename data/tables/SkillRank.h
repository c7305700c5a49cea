#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

namespace riftguard {

// The price of the next skill level, by skill rank and level. A row of the table "SkillRank", keyed by Rank "_" Level.
struct SkillRank {
  using Key = std::string;
  static constexpr std::string_view kTableName = "SkillRank";

  std::int32_t Rank = 0;
  std::int32_t Level = 0;
  std::int32_t LevelStart = 0;
  std::int32_t LevelLimit = 0;
  std::int32_t UpgradeNeedDebris = 0;  // skill pieces
  std::int32_t UpgradeNeedGold = 0;    // 0 or less: no further level

  // The columns in cell order.
  static constexpr auto Columns() {
    return std::tuple{&SkillRank::Rank,
                      &SkillRank::Level,
                      &SkillRank::LevelStart,
                      &SkillRank::LevelLimit,
                      &SkillRank::UpgradeNeedDebris,
                      &SkillRank::UpgradeNeedGold};
  }
};

}  // namespace riftguard
