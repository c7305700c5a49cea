#pragma once
#include <cstdint>
#include <optional>

#include "data/tables/EndlessWave.h"
#include "data/tables/WaveData.h"

namespace riftguard {

// The endless rift's waves come from the bands of the table "EndlessWave":
// wave w falls in the band with the highest FromWave not above w, and k =
// w - FromWave further waves of that band raise its figures: health by k x
// HpPerWave percent, damage by k x DamagePerWave percent and the count by
// k / NumEvery monsters; a wave whose number is a multiple of BossEvery
// brings BossNum bosses.

// The band wave `wave` (from 1) falls in; null before the first band.
const EndlessWave* EndlessBandOf(std::int32_t wave);
// Wave `wave` as a wave record (StageID 0), or nothing without a band.
std::optional<WaveData> EndlessWaveRecord(std::int32_t wave);
// The gold of a run that reached wave `wavesReached`: each wave reached
// after the first pays its band's Gold.
std::int32_t EndlessGoldFor(std::int32_t wavesReached);

}  // namespace riftguard
