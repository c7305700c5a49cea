#pragma once
#include <cstdint>

namespace riftguard {

// The gold and progress a victory writes into the save: the stage's gold, a
// fifth of it for a stage cleared before, twice it for the first win of the
// day; "chapter" rises on a first clear. Returns the gold paid.
std::int32_t PayVictoryRewards(std::int32_t stageId);

}  // namespace riftguard
