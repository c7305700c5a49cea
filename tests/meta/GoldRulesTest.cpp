/*
 * Checks the gold mine's sums and the saturating gold addition on plain values, with no world
 * built. The mine is worked out two ways, once for a whole absence and once step by step on
 * screen; both give the gold held and the seconds already run in the current cycle.
 */
#include <gtest/gtest.h>

#include <limits>

#include "meta/GoldMine.h"
#include "base/GoldMath.h"
#include "data/tables/StageData.h"

namespace riftguard {
namespace {

StageData Mine(std::int32_t output, std::int32_t cycle, std::int32_t limit) {
  StageData stage;
  stage.HasGoldMine = 1;
  stage.GoldOutput = output;
  stage.GoldCycle = cycle;
  stage.GoldLimit = limit;
  return stage;
}

TEST(GoldMine, AfterTimeAway) {
  struct Case {
    const char* name;
    StageData stage;
    float elapsed;
    std::int32_t gold;
    float t;
  };
  // The full-time row is 7205 s: 120 cycles of 10 reach the limit of 1200, and the 5 s beyond them
  // are dropped, so t is 0.
  const Case cases[] = {
      {"half a cycle", Mine(10, 60, 1200), 30.f, 0, 30.f},
      {"a cycle and a half", Mine(10, 60, 1200), 90.f, 10, 30.f},
      {"exactly one cycle starts the next at 0", Mine(10, 60, 1200), 60.f, 10, 0.f},
      {"past the full time", Mine(10, 60, 1200), 60.f * 120 + 5, 1200, 0.f},
      {"a date in the future", Mine(10, 60, 1200), -500.f, 0, 0.f},
      {"no output", Mine(0, 60, 1200), 5000.f, 0, 0.f},
      {"no cycle", Mine(10, 0, 1200), 5000.f, 0, 0.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const GoldMineState state = GoldMineAfter(c.stage, c.elapsed);
    EXPECT_EQ(state.gold, c.gold);
    EXPECT_FLOAT_EQ(state.t, c.t);
  }
}

TEST(GoldMine, OnScreenACycleAddsTheOutputUpToTheLimit) {
  const StageData stage = Mine(15, 60, 40);
  // 59.5 s plus 1 s is 60.5 s: one cycle pays 15 and 0.5 s carries over.
  GoldMineState state{0, 59.5f};
  state = GoldMineTick(stage, state, 1.f);
  EXPECT_EQ(state.gold, 15);
  EXPECT_NEAR(state.t, 0.5f, 1e-4f);
  // 30 + 15 would be 45, over the limit of 40.
  state = GoldMineTick(stage, {30, 59.5f}, 1.f);
  EXPECT_EQ(state.gold, 40) << "capped at the limit";
  const GoldMineState full = GoldMineTick(stage, state, 30.f);
  EXPECT_EQ(full.gold, 40);
  EXPECT_FLOAT_EQ(full.t, state.t) << "a full mine stands still";
}

TEST(GoldMath, AddingGoldSaturates) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  EXPECT_EQ(AddGold(kMax - 10, 100), kMax);
  EXPECT_EQ(AddGold(kMax, kMax), kMax);
  // 5 - 10 would be -5; the result stops at 0.
  EXPECT_EQ(AddGold(5, -10), 0);
  EXPECT_EQ(AddGold(100, 23), 123);
}

}  // namespace
}  // namespace riftguard
