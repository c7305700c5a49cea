/*
 * Follows a balance run from its options to its reports without starting a battle. Matrix sets the
 * ranges, Played lays out the cells with BalanceMatrix and gives each one a made-up output through
 * ReadBattleOutput, and the tests compare the table and the JSON text character by character. The
 * range parser, the order of the matrix and the output reader also have tests of their own.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Balance.h"

namespace riftguard {
namespace {

BalanceOptions Matrix(NumberRange stages, NumberRange levels, NumberRange seeds) {
  BalanceOptions options;
  options.stages = stages;
  options.levels = levels;
  options.seeds = seeds;
  return options;
}

// Marks the given (stage, level, seed) wins, failures and stalls; every other cell is a defeat.
std::vector<BalanceCell> Played(const BalanceOptions& options, const std::vector<std::vector<int>>& wins,
                                const std::vector<std::vector<int>>& failures = {},
                                const std::vector<std::vector<int>>& stalls = {}) {
  // The cells come from BalanceMatrix, so their number and order are those of a real run with the
  // same options.
  std::vector<BalanceCell> cells = BalanceMatrix(options);
  for (BalanceCell& c : cells) {
    // Each entry is {stage, level, seed}, with the level before the seed, although the matrix
    // itself runs through the seeds before the levels.
    auto is = [&](const std::vector<std::vector<int>>& list) {
      for (const auto& w : list)
        if (w[0] == c.stage && w[1] == c.level && w[2] == c.seed) return true;
      return false;
    };
    // Failures are looked up first, then stalls, then wins, so a cell named in two lists takes the
    // earlier kind.
    if (is(failures)) {
      ReadBattleOutput(c, "", 1);
    } else if (is(stalls)) {
      ReadBattleOutput(c, "{\"result\":\"stalled\"}\n", 0);
    } else {
      ReadBattleOutput(c, is(wins) ? "{\"result\":\"victory\"}\n" : "{\"result\":\"defeat\"}\n", 0);
    }
  }
  return cells;
}

// Numbers start at 1, so "0-3" is refused while "3-3" and a bare "7" are spans of one. A span that
// runs backwards, lacks an end or has a third part gives no value.
TEST(BalanceTest, RangesReadAsInclusiveSpans) {
  struct Case {
    const char* text;
    bool good;
    int first, last;
  };
  for (const Case& c : {Case{"1-14", true, 1, 14}, Case{"7", true, 7, 7}, Case{"3-3", true, 3, 3},
                        Case{"4-2", false, 0, 0}, Case{"0-3", false, 0, 0}, Case{"", false, 0, 0},
                        Case{"1-", false, 0, 0}, Case{"-3", false, 0, 0}, Case{"1-2-3", false, 0, 0},
                        Case{"x", false, 0, 0}}) {
    const auto range = ParseNumberRange(c.text);
    ASSERT_EQ(range.has_value(), c.good) << c.text;
    // The range may only be read when it holds a value; the assertion above has already tied that
    // to c.good.
    if (c.good) {
      EXPECT_EQ(std::make_pair(range->first, range->last), std::make_pair(c.first, c.last)) << c.text;
    }
  }
}

// Two stages, two seeds and two levels give 8 cells. The level changes fastest: cells 0 and 1
// differ in level only, cell 2 moves on to seed 6, and cell 7 is the last of everything.
TEST(BalanceTest, TheMatrixRunsStageThenSeedThenLevel) {
  const auto cells = BalanceMatrix(Matrix({2, 3}, {1, 2}, {5, 6}));
  ASSERT_EQ(cells.size(), 8u);
  EXPECT_EQ((std::vector<int>{cells[0].stage, cells[0].seed, cells[0].level}), (std::vector<int>{2, 5, 1}));
  EXPECT_EQ((std::vector<int>{cells[1].stage, cells[1].seed, cells[1].level}), (std::vector<int>{2, 5, 2}));
  EXPECT_EQ((std::vector<int>{cells[2].stage, cells[2].seed, cells[2].level}), (std::vector<int>{2, 6, 1}));
  EXPECT_EQ((std::vector<int>{cells[7].stage, cells[7].seed, cells[7].level}), (std::vector<int>{3, 6, 2}));
}

TEST(BalanceTest, TheTableShowsTheLowestWinAndTheLowerMedian) {
  const BalanceOptions options = Matrix({1, 2}, {1, 4}, {1, 4});
  // Stage 1: seeds win from 3, 1 (and again at 4), 2, never; sorted 1 2 3 none, lower median 2.
  // Stage 2: only seed 4 wins (at 4); the lower middle of three misses and one win is a miss.
  const auto cells = Played(options, {{1, 3, 1}, {1, 4, 1}, {1, 1, 2}, {1, 4, 2}, {1, 2, 3}, {2, 4, 4}});
  EXPECT_EQ(BalanceTable(options, cells),
            "| stage | 1 | 2 |\n"
            "|---|---|---|\n"
            "| seed 1 | 3 | – |\n"
            "| seed 2 | 1 | – |\n"
            "| seed 3 | 2 | – |\n"
            "| seed 4 | – | 4 |\n"
            "| median | 2 | – |\n"
            "| stalled | 0 | 0 |\n");
}

TEST(BalanceTest, AFailedBattleShowsAsUnknownNotAsADefeat) {
  // Levels 1 and 3 are lost and level 2 has no result. The lowest win might have been at 2, so the
  // seed shows "?" and not the dash of a seed that never won, and the median, resting on that one
  // seed, is unknown too.
  const BalanceOptions options = Matrix({1, 1}, {1, 3}, {1, 1});
  EXPECT_EQ(BalanceTable(options, Played(options, {}, {{1, 2, 1}})),
            "| stage | 1 |\n|---|---|\n| seed 1 | ? |\n| median | ? |\n| stalled | 0 |\n");
  // A win below the failure still counts: the failure cannot lower it.
  EXPECT_EQ(BalanceTable(options, Played(options, {{1, 1, 1}}, {{1, 2, 1}})),
            "| stage | 1 |\n|---|---|\n| seed 1 | 1 |\n| median | 1 |\n| stalled | 0 |\n");
}

// A battle that ran into the game-time cap is neither a win nor a loss: it
// shows in a row of its own and leaves the lowest win alone.
TEST(BalanceTest, StalledBattlesAreCountedApartFromLosses) {
  // Stage 1 stalls at levels 1 and 2 and wins at 3, so it shows 3 with 2 stalled; stage 2 stalls
  // at 1 and wins at 2, so it shows 2 with 1 stalled.
  const BalanceOptions options = Matrix({1, 2}, {1, 3}, {1, 1});
  EXPECT_EQ(BalanceTable(options, Played(options, {{1, 3, 1}, {2, 2, 1}}, {}, {{1, 1, 1}, {1, 2, 1}, {2, 1, 1}})),
            "| stage | 1 | 2 |\n|---|---|---|\n| seed 1 | 3 | 2 |\n| median | 3 | 2 |\n| stalled | 2 | 1 |\n");
}

TEST(BalanceTest, BattleOutputIsReadFromItsResultLine) {
  struct Case {
    const char* output;
    int exitCode;
    bool failed, victory, stalled;
  };
  // A non-zero exit code outweighs a result line that says victory, and an exit code of 0 is not
  // enough without such a line: empty output and a bare "victory" both count as failed. Other
  // lines before the result are skipped.
  for (const Case& c : {Case{"{\"result\":\"victory\",\"stage\":1}\n", 0, false, true, false},
                        Case{"noise\n{\"result\":\"defeat\",\"stage\":1}\n", 0, false, false, false},
                        Case{"{\"result\":\"stalled\",\"stage\":5}\n", 0, false, false, true},
                        Case{"{\"result\":\"victory\"}\n", 1, true, false, false},
                        Case{"", 0, true, false, false},
                        Case{"victory\n", 0, true, false, false},
                        Case{"{\"result\":\"victory\"", -1, true, false, false}}) {
    // A fresh cell for each case keeps the flags and the error of one case from showing up in the
    // next.
    BalanceCell cell;
    ReadBattleOutput(cell, c.output, c.exitCode);
    EXPECT_EQ(!cell.error.empty(), c.failed) << c.output;
    EXPECT_EQ(cell.victory, c.victory) << c.output;
    EXPECT_EQ(cell.stalled, c.stalled) << c.output;
  }
}

TEST(BalanceTest, TheResultsFileHoldsEveryBattleInMatrixOrder) {
  const BalanceOptions options = Matrix({1, 1}, {1, 2}, {1, 1});
  const auto cells = Played(options, {{1, 2, 1}}, {{1, 1, 1}});
  // A failed battle carries "error" where a finished one carries "run", which holds the battle's
  // own JSON object unquoted. The loss of one battle therefore leaves the array whole and the
  // other results in place.
  EXPECT_EQ(BalanceResultsJson(cells),
            "[\n"
            "{\"stage\":1,\"level\":1,\"seed\":1,\"error\":\"the battle exited with code 1\"},\n"
            "{\"stage\":1,\"level\":2,\"seed\":1,\"run\":{\"result\":\"victory\"}}\n"
            "]\n");
}

}  // namespace
}  // namespace riftguard
