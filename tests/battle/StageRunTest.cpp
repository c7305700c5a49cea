/*
 * Plays stage 1 from start to result through PlayStage and checks the outcome: repeatable for a
 * seed, won with the hero as set up, lost with a hero whose damage is almost nothing.
 */
#include <gtest/gtest.h>

#include "battle/GameController.h"
#include "battle/StageRun.h"
#include "tables/TableDataClassCode.h"

namespace riftguard {
namespace {

StageRunOptions Stage(std::int32_t stage, std::uint64_t seed, std::optional<std::int32_t> level = std::nullopt) {
  StageRunOptions options;
  options.stage = stage;
  options.seed = seed;
  options.heroLevel = level;
  return options;
}

TEST(StageRun, TheSameSeedGivesTheSameLine) {
  EXPECT_EQ(ResultLine(PlayStage(Stage(1, 1))), ResultLine(PlayStage(Stage(1, 1))));
}

TEST(StageRun, StageOneIsWonWithEveryWave) {
  const StageRunResult result = PlayStage(Stage(1, 1));
  EXPECT_TRUE(result.victory) << ResultLine(result);
  EXPECT_EQ(result.wave, result.maxWave);
  EXPECT_GT(result.gold, 0);
}

TEST(StageRun, ATinyHeroLosesTheArrayAndIsPaidNothing) {
  StageRunOptions options = Stage(1, 1);
  options.onStarted = [](GameController& c) {
    // The onStarted hook changes the hero once the battle has its controller. At 0.01 damage the
    // waves get through, the array falls to 0 and the defeat pays no gold.
    if (Hero* hero = c.hero.Get()) hero->SetBasicDamangeValue(0.01f);
  };
  const StageRunResult result = PlayStage(options);
  EXPECT_FALSE(result.victory);
  EXPECT_EQ(result.arrayHp, 0.f);
  EXPECT_EQ(result.gold, 0);
}

}  // namespace
}  // namespace riftguard
