/*
 * Works out the gold a stage's mine has made, either in one step from the seconds since its record
 * date or frame by frame from an earlier state. Both take and return plain values, so the caller
 * keeps the state.
 */
#include "meta/GoldMine.h"

#include <algorithm>
#include <cmath>

#include "data/tables/StageData.h"

namespace riftguard {

bool HasWorkingGoldMine(const StageData& stage) {
  return stage.HasGoldMine == 1 && stage.GoldOutput > 0 && stage.GoldCycle > 0;
}

GoldMineState GoldMineAfter(const StageData& stage, float elapsed) {
  GoldMineState state;
  if (!HasWorkingGoldMine(stage) || elapsed <= 0.f) return state;
  const float cycle = static_cast<float>(stage.GoldCycle);
  // With output 20, limit 100 and a 60 second cycle the mine is full at 300 seconds; at 130 it
  // holds 40 gold and is 10 seconds into its third cycle.
  const float full = cycle * static_cast<float>(stage.GoldLimit / stage.GoldOutput);
  if (full <= elapsed) {
    state.gold = stage.GoldLimit;
    return state;
  }
  // Measured from the record date, so a cycle that has just ended starts
  // the next one at 0 instead of being counted twice.
  state.t = std::fmod(elapsed, cycle);
  state.gold = stage.GoldOutput * static_cast<std::int32_t>(std::trunc(elapsed / cycle));
  return state;
}

GoldMineState GoldMineTick(const StageData& stage, GoldMineState state, float deltaTime) {
  if (!HasWorkingGoldMine(stage) || state.gold >= stage.GoldLimit) return state;
  const float cycle = static_cast<float>(stage.GoldCycle);
  state.t += deltaTime;
  // A long frame can finish several cycles, so each is paid in turn.
  while (state.t >= cycle && state.gold < stage.GoldLimit) {
    state.t -= cycle;
    state.gold = std::min(stage.GoldLimit, state.gold + stage.GoldOutput);
  }
  return state;
}

}  // namespace riftguard
