#pragma once
#include <cstdint>
#include <string>

namespace riftguard {

// Why stage `stage` cannot be fought as the tables stand, or "" when it can:
// one of its waves has a negative count, spawns nothing, or draws from an
// empty pool or from units that the unit table lacks. Such a battle could
// only be "won" with no monster killed; it is a content error, like a stage
// without waves.
std::string UnplayableWaveOf(std::int32_t stage);

}  // namespace riftguard
