#pragma once
#include <cstdint>

namespace riftguard {

// What a victory paid: `getGoldCount` is the stage's gold after the repeat
// reduction; the first win of the day pays it twice.
struct VictoryPayout {
  std::int32_t getGoldCount = 0;
  bool firstWinOfDay = false;
  std::int32_t paid = 0;
  std::int32_t newChapter = 0;  // the "chapter" a first clear raised it to; 0 for a replay
};

// The gold and progress a victory writes into the save: the stage's gold, a
// fifth of it for a stage cleared before, twice it for the first win of the
// day; "chapter" rises on a first clear.
VictoryPayout PayVictoryRewards(std::int32_t stageId);

}  // namespace riftguard
