#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "data/tables/CellLists.h"

namespace riftguard {

// One band of the endless rift's waves, from wave FromWave up to the next
// band's first wave; the last band goes on without end. Within a band each
// wave adds its per-wave steps to the band's figures. A row of the table
// "EndlessWave", keyed by FromWave.
struct EndlessWave {
  using Key = std::int32_t;
  static constexpr std::string_view kTableName = "EndlessWave";

  std::int32_t FromWave = 0;       // the band's first wave; the first band starts at 1
  float IntervalTime = 0.0f;       // seconds each wave of the band has before the next one comes
  std::string MonsterPool;         // unit ids separated by ";"
  std::int32_t MonsterNum = 0;     // monsters of the band's first wave
  std::int32_t NumEvery = 0;       // one monster more every this many waves; 0: never more
  std::string BossPool;            // unit ids separated by ";"
  std::int32_t BossNum = 0;        // bosses of a boss wave, spawned after the monsters
  std::int32_t BossEvery = 0;      // a wave whose number is a multiple of it is a boss wave; 0: none
  std::string Position;            // spawn area indexes 0 to 3, separated by ";"
  std::int32_t HpBonus = 0;        // percent, at the band's first wave
  std::int32_t HpPerWave = 0;      // percent added by every further wave of the band
  std::int32_t DamageBonus = 0;    // percent, at the band's first wave
  std::int32_t DamagePerWave = 0;  // percent added by every further wave of the band
  std::int32_t SpeedBonus = 0;     // percent
  std::int32_t XpBonus = 0;        // experience added to each drop
  std::int32_t Gold = 0;           // paid for reaching each wave of the band

  // The columns in cell order.
  static constexpr auto Columns() {
    return std::tuple{&EndlessWave::FromWave,    &EndlessWave::IntervalTime, &EndlessWave::MonsterPool,
                      &EndlessWave::MonsterNum,  &EndlessWave::NumEvery,     &EndlessWave::BossPool,
                      &EndlessWave::BossNum,     &EndlessWave::BossEvery,    &EndlessWave::Position,
                      &EndlessWave::HpBonus,     &EndlessWave::HpPerWave,    &EndlessWave::DamageBonus,
                      &EndlessWave::DamagePerWave, &EndlessWave::SpeedBonus, &EndlessWave::XpBonus,
                      &EndlessWave::Gold};
  }

  std::vector<std::int32_t> MonsterPoolIds() const { return ParseIntList(MonsterPool); }
  std::vector<std::int32_t> BossPoolIds() const { return ParseIntList(BossPool); }
};

}  // namespace riftguard
