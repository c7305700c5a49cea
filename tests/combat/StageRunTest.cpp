/*
 * Plays whole stages through PlayStage and checks the outcome, the printed result line and what
 * happens to the save. The StageRun tests set no data folder, while those on the SavedRun fixture
 * point the run at a temporary folder holding a known save. Outcomes covered are won, lost,
 * stalled by the time cap, played as a trial, refused before play, and stopped by an unreadable
 * save. Zero frames is how the tests tell that no battle was played.
 */
#include <gtest/gtest.h>

#include "combat/GameController.h"
#include "app/StageRun.h"
#include "data/save/DefaultPlayerData.h"
#include "data/save/PlayerDataJson.h"
#include "data/tables/TableDataClassCode.h"
#include "tests/support/TempPath.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace riftguard {
namespace {

// Leaving `level` out keeps heroLevel unset, which is different from passing 0: an unset level
// plays the stage, while 0 is refused in a later test.
StageRunOptions Stage(std::int32_t stage, std::uint64_t seed, std::optional<std::int32_t> level = std::nullopt) {
  StageRunOptions options;
  options.stage = stage;
  options.seed = seed;
  options.heroLevel = level;
  return options;
}

TEST(StageRun, TheSameSeedGivesTheSameLine) {
  // Two full runs are compared through their text, so any value in the line that depended on the
  // clock or on state left by the first run would fail here.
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
  // The hook is handed the running controller, which lets the test weaken the hero after the
  // battle is set up. The hero is looked up through a reference that may be empty, hence the check
  // before use.
  options.onStarted = [](GameController& c) {
    if (Hero* hero = c.hero.Get()) hero->SetBasicDamangeValue(0.01f);
  };
  const StageRunResult result = PlayStage(options);
  EXPECT_FALSE(result.victory);
  EXPECT_EQ(result.arrayHp, 0.f);
  EXPECT_EQ(result.gold, 0);
}

// A battle cut off by the game-time cap has no outcome: it is neither won
// nor lost, and pays nothing.
TEST(StageRun, ABattleCutOffByTheCapIsStalledNotLost) {
  StageRunOptions options = Stage(1, 1);
  options.maxSimSeconds = 5.0;
  const StageRunResult result = PlayStage(options);
  EXPECT_TRUE(result.stalled);
  EXPECT_FALSE(result.victory);
  EXPECT_EQ(result.gold, 0);
  // rfind with position 0 can only match at the very start, so this is a prefix test on the line.
  EXPECT_EQ(ResultLine(result).rfind("{\"result\":\"stalled\"", 0), 0u) << ResultLine(result);
  // The same stage and seed without the short cap must finish, which shows that the five seconds
  // caused the stall.
  EXPECT_FALSE(PlayStage(Stage(1, 1)).stalled);
}

// The data folder of a run, holding a save with `chapter` and some gold.
class SavedRun : public ::testing::Test {
 protected:
  SavedRun() {
    std::filesystem::create_directories(m_dir);
    std::string ignored;
    PlayerData data = *ParseSaveText(kDefaultPlayerDataText, ignored);
    data.gold = 100;
    // Chapter 3 makes stage 1 a reached stage and leaves stages 4 and 5 unreached, which the trial
    // cases below depend on.
    data.chapter = 3;
    // Kept as the exact bytes written to disk, so later tests can compare the file as text instead
    // of parsing it.
    m_before = ToSaveText(data);
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // a test starts a run that reads the file.
    std::ofstream(SavePath(), std::ios::binary) << m_before;
  }
  ~SavedRun() override { std::filesystem::remove_all(m_dir); }

  // Works on its own copy of the options, so the shared case arrays keep their original data
  // folder.
  StageRunOptions In(StageRunOptions options) const {
    options.dataDir = m_dir.string();
    return options;
  }
  std::filesystem::path SavePath() const { return m_dir / "PLAYER_DATA.txt"; }
  std::string SaveText() const {
    std::ifstream in(SavePath(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  std::filesystem::path m_dir = testing::UniqueTempPath("rg-saved-run");
  std::string m_before;
};

TEST_F(SavedRun, AReachedStageKeepsItsOutcome) {
  const StageRunResult result = PlayStage(In(Stage(1, 1)));
  ASSERT_TRUE(result.victory);
  EXPECT_FALSE(result.trial);
  std::string ignored;
  // The save started with 100 gold, so a run that earned 40 must leave 140: the reward is added
  // once, on top of what was there.
  EXPECT_EQ(ParseSaveText(SaveText(), ignored)->gold, 100 + result.gold);
}

// A tried level, a tried loadout or a stage not reached yet plays in memory:
// the save stays byte for byte, won or lost.
TEST_F(SavedRun, ATrialNeverWritesTheSave) {
  struct Case {
    const char* name;
    StageRunOptions options;
  };
  StageRunOptions withLoadout = Stage(1, 1);
  withLoadout.loadout.equip = std::vector<std::int32_t>{1058};
  // The second case is a trial for two reasons at once, level and stage; the others have one
  // reason each, so every reason is also tested alone.
  const Case cases[] = {
      {"a tried hero level", Stage(1, 1, 5)},
      {"a tried level on a stage not reached", Stage(5, 1, 12)},
      {"a stage not reached", Stage(4, 1)},
      {"a tried loadout", withLoadout},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const StageRunResult result = PlayStage(In(c.options));
    EXPECT_TRUE(result.trial);
    EXPECT_GT(result.frames, 0) << "the battle was played";
    EXPECT_EQ(SaveText(), m_before);
  }
}

TEST_F(SavedRun, AStageOrLevelOutsideTheTablesIsRefusedUnplayed) {
  // Two stages and two levels outside the tables. Level 0 is a set value, so it must be refused
  // rather than taken as no level given.
  const StageRunOptions cases[] = {Stage(999999, 1), Stage(22, 1), Stage(1, 1, 1000), Stage(1, 1, 0)};
  for (const StageRunOptions& options : cases) {
    // The -1 only labels a case without a level in the trace; it is not passed to the run.
    SCOPED_TRACE("stage " + std::to_string(options.stage) + " level " + std::to_string(options.heroLevel.value_or(-1)));
    const StageRunResult result = PlayStage(In(options));
    EXPECT_FALSE(result.refused.empty());
    EXPECT_EQ(result.frames, 0);
    EXPECT_EQ(SaveText(), m_before);
  }
}

TEST_F(SavedRun, ASaveThatCannotBeReadIsNeitherPlayedNorReplaced) {
  std::filesystem::remove(SavePath());
  std::filesystem::create_directory(SavePath());  // the OS refuses to read it
  const StageRunResult result = PlayStage(In(Stage(1, 1)));
  EXPECT_FALSE(result.loadProblem.empty());
  EXPECT_EQ(result.frames, 0);
  EXPECT_TRUE(std::filesystem::is_directory(SavePath()));
  // No backup either: a failed read must not move the unreadable entry aside and start afresh.
  EXPECT_FALSE(std::filesystem::exists(SavePath().string() + ".bak"));
}

}  // namespace
}  // namespace riftguard
