#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "data/tables/CellLists.h"

namespace riftguard {

// The skills a draw can give, by kind and rank, and the rank weights. A row of the table "DrawPool", keyed by its Id.
struct DrawPool {
  using Key = std::int32_t;
  static constexpr std::string_view kTableName = "DrawPool";

  std::int32_t Id = 0;
  std::string SkillRank0Pool;  // ordinary skill ids of rank 0, separated by ";"
  std::string SkillRank1Pool;
  std::string SkillRank2Pool;
  std::string SkillRank3Pool;
  std::string SkillRate;             // four rank weights separated by ","
  std::string SkillTalentRank0Pool;  // talent skill ids of rank 0
  std::string SkillTalentRank1Pool;
  std::string SkillTalentRank2Pool;
  std::string SkillTalentRank3Pool;
  std::string SkillTalentRate;

  // The columns in cell order.
  static constexpr auto Columns() {
    return std::tuple{&DrawPool::Id,
                      &DrawPool::SkillRank0Pool,
                      &DrawPool::SkillRank1Pool,
                      &DrawPool::SkillRank2Pool,
                      &DrawPool::SkillRank3Pool,
                      &DrawPool::SkillRate,
                      &DrawPool::SkillTalentRank0Pool,
                      &DrawPool::SkillTalentRank1Pool,
                      &DrawPool::SkillTalentRank2Pool,
                      &DrawPool::SkillTalentRank3Pool,
                      &DrawPool::SkillTalentRate};
  }

  // Skill ids of one rank (0 to 3); nothing for another rank.
  std::vector<std::int32_t> SkillRankPool(std::int32_t rank) const {
    return PoolOf(rank, SkillRank0Pool, SkillRank1Pool, SkillRank2Pool, SkillRank3Pool);
  }
  std::vector<std::int32_t> SkillTalentRankPool(std::int32_t rank) const {
    return PoolOf(rank, SkillTalentRank0Pool, SkillTalentRank1Pool, SkillTalentRank2Pool, SkillTalentRank3Pool);
  }
  // The four weights, ranks 0 to 3.
  std::vector<float> SkillRates() const { return ParseFloatList(SkillRate, ','); }
  std::vector<float> SkillTalentRates() const { return ParseFloatList(SkillTalentRate, ','); }

 private:
  static std::vector<std::int32_t> PoolOf(std::int32_t rank, const std::string& rank0, const std::string& rank1,
                                          const std::string& rank2, const std::string& rank3) {
    switch (rank) {
      case 0:
        return ParseIntList(rank0);
      case 1:
        return ParseIntList(rank1);
      case 2:
        return ParseIntList(rank2);
      case 3:
        return ParseIntList(rank3);
      default:
        return {};
    }
  }
};

}  // namespace riftguard
