#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "data/tables/CellLists.h"

namespace riftguard {

// One wave of a stage. A row of the table "WaveData", keyed by StageID "_" Wave.
struct WaveData {
  using Key = std::string;
  static constexpr std::string_view kTableName = "WaveData";

  std::int32_t StageID = 0;
  std::int32_t Wave = 0;      // from 1, without gaps
  float IntervalTime = 0.0f;  // seconds after the previous wave started
  std::string MonsterPool;    // unit ids separated by ";"
  std::int32_t MonsterNum = 0;
  std::string BossPool;          // unit ids separated by ";"
  std::int32_t BossNum = 0;      // spawned after the monsters
  std::string Position;          // spawn area indexes 0 to 3, separated by ";"
  std::int32_t HpBonus = 0;      // percent
  std::int32_t DamageBonus = 0;  // percent
  std::int32_t SpeedBonus = 0;   // percent
  std::int32_t XpBonus = 0;      // experience added to each drop

  // The columns in cell order.
  static constexpr auto Columns() {
    return std::tuple{&WaveData::StageID,    &WaveData::Wave,        &WaveData::IntervalTime, &WaveData::MonsterPool,
                      &WaveData::MonsterNum, &WaveData::BossPool,    &WaveData::BossNum,      &WaveData::Position,
                      &WaveData::HpBonus,    &WaveData::DamageBonus, &WaveData::SpeedBonus,   &WaveData::XpBonus};
  }

  std::vector<std::int32_t> MonsterPoolIds() const { return ParseIntList(MonsterPool); }
  std::vector<std::int32_t> BossPoolIds() const { return ParseIntList(BossPool); }
  std::vector<std::int32_t> PositionIndexes() const { return ParseIntList(Position); }
};

}  // namespace riftguard
