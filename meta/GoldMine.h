#pragma once
#include <cstdint>

namespace riftguard {

struct StageData;

// What a cleared stage's mine holds: gold waiting and seconds into the
// cycle that is running.
struct GoldMineState {
  std::int32_t gold = 0;
  float t = 0.f;
};

// A stage mines only with output and a cycle: a zero in either would never
// fill (and divide by zero).
bool HasWorkingGoldMine(const StageData& stage);

// The mine after `elapsed` seconds since its record date: full once every
// cycle up to the limit has run, else GoldOutput per finished cycle. A
// negative time (a date in the future) counts as none.
GoldMineState GoldMineAfter(const StageData& stage, float elapsed);

// One frame of production on the open screen: a finished cycle adds
// GoldOutput, never past GoldLimit. A full mine stands still.
GoldMineState GoldMineTick(const StageData& stage, GoldMineState state, float deltaTime);

}  // namespace riftguard
