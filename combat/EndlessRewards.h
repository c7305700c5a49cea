#pragma once
#include <cstdint>

namespace riftguard {

// What a run of the endless rift paid and kept.
struct EndlessPayout {
  std::int32_t wavesReached = 0;
  std::int32_t bestWave = 0;   // the save's best after this run
  bool newBest = false;        // this run went further than any before
  std::int32_t earned = 0;     // the gold of the waves reached, by the rift's table
  std::int32_t paid = 0;       // what of it today's limit let through
  std::int32_t paidToday = 0;  // the rift gold of today, this run's included
};

// Writes a rift run's end into the save: the best wave, and the gold of the
// waves reached up to what is left of today's limit (Config::EndlessDailyGoldLimit).
EndlessPayout PayEndlessRewards(std::int32_t wavesReached);

}  // namespace riftguard
