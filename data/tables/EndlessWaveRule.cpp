/*
 * Works out single endless waves and a run's gold from the band table, keeping nothing between
 * calls. Both results rest on EndlessBandOf, which scans every row, so the table's rows may stand
 * in any order.
 */
#include "data/tables/EndlessWaveRule.h"

#include <algorithm>

#include "data/tables/TableDataClassCode.h"

namespace riftguard {
namespace {

constexpr std::int64_t kMostMonsters = 200;  // what a wave of the stage table may hold
constexpr std::int64_t kMostPercent = 1000000;

// The product is taken in 64 bits so that a very late wave cannot overflow before the clamp. A
// base of 20 with 5 per wave gives 40 after 4 steps; a negative sum becomes 0.
std::int32_t Grown(std::int32_t base, std::int32_t perWave, std::int32_t steps) {
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(base + static_cast<std::int64_t>(perWave) * steps, 0, kMostPercent));
}

}  // namespace

const EndlessWave* EndlessBandOf(std::int32_t wave) {
  const EndlessWave* band = nullptr;
  for (const EndlessWave& row : TableDataClassCode::EndlessWaveTable())
    if (row.FromWave <= wave && (!band || row.FromWave > band->FromWave)) band = &row;
  return band;
}

std::optional<WaveData> EndlessWaveRecord(std::int32_t wave) {
  const EndlessWave* band = wave >= 1 ? EndlessBandOf(wave) : nullptr;
  if (!band) return std::nullopt;
  const std::int32_t steps = wave - band->FromWave;
  WaveData record;
  record.StageID = 0;
  record.Wave = wave;
  record.IntervalTime = band->IntervalTime;
  record.MonsterPool = band->MonsterPool;
  // Whole division: with NumEvery 3, 7 steps add 2 monsters.
  const std::int64_t more = band->NumEvery > 0 ? steps / band->NumEvery : 0;
  record.MonsterNum = static_cast<std::int32_t>(std::clamp<std::int64_t>(band->MonsterNum + more, 0, kMostMonsters));
  // Counted by the run's wave number, not from the band's start: a band from wave 8 with BossEvery
  // 5 has its first bosses at wave 10.
  const bool bossWave = band->BossEvery > 0 && wave % band->BossEvery == 0;
  record.BossPool = bossWave ? band->BossPool : "";
  record.BossNum = bossWave ? band->BossNum : 0;
  record.Position = band->Position;
  record.HpBonus = Grown(band->HpBonus, band->HpPerWave, steps);
  record.DamageBonus = Grown(band->DamageBonus, band->DamagePerWave, steps);
  record.SpeedBonus = band->SpeedBonus;
  record.XpBonus = band->XpBonus;
  return record;
}

std::int32_t EndlessGoldFor(std::int32_t wavesReached) {
  std::int64_t gold = 0;
  // Reaching only wave 1 pays nothing, and a negative Gold counts as 0.
  for (std::int32_t wave = 2; wave <= wavesReached; ++wave)
    if (const EndlessWave* band = EndlessBandOf(wave)) gold += std::max(0, band->Gold);
  return static_cast<std::int32_t>(std::min<std::int64_t>(gold, INT32_MAX));
}

}  // namespace riftguard
