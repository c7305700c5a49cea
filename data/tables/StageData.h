#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

namespace riftguard {

// A stage with its teleportation arrays, reward and gold mine. A row of the table "StageData", keyed by its Id.
struct StageData {
  using Key = std::int32_t;
  static constexpr std::string_view kTableName = "StageData";

  std::int32_t Id = 0;           // stage number, from 1
  float BaseRange = 0.0f;        // size of each teleportation array
  std::int32_t BaseHp = 0;       // health of each array
  std::int32_t BaseReadOut = 0;  // seconds a monster waits at an array before it teleports
  std::int32_t GoldBonus = 0;    // gold for winning
  std::int32_t HasGoldMine = 0;  // 1: the stage has a gold mine
  std::int32_t GoldOutput = 0;   // gold per cycle
  std::int32_t GoldCycle = 0;    // seconds per cycle
  std::int32_t GoldLimit = 0;    // most gold the mine holds

  // The columns in cell order.
  static constexpr auto Columns() {
    return std::tuple{&StageData::Id,          &StageData::BaseRange, &StageData::BaseHp,
                      &StageData::BaseReadOut, &StageData::GoldBonus, &StageData::HasGoldMine,
                      &StageData::GoldOutput,  &StageData::GoldCycle, &StageData::GoldLimit};
  }
};

}  // namespace riftguard
