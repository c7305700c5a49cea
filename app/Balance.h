#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace riftguard {

// An inclusive range of whole numbers given as "A-B" (or "A").
struct NumberRange {
  std::int32_t first = 1;
  std::int32_t last = 1;
  std::int32_t Count() const { return last - first + 1; }
};
std::optional<NumberRange> ParseNumberRange(const std::string& text);

// The batch that finds the lowest hero level at which the automatic player
// wins each stage: every (stage, level, seed) of the matrix is one battle,
// played headless in a child process of its own.
struct BalanceOptions {
  NumberRange stages{1, 21};
  NumberRange levels{1, 20};
  NumberRange seeds{1, 3};
  int jobs = 0;                        // 0: one per core
  std::string program;                 // the riftguard executable the battles run in
  std::string resultsPath = "balance.json";
  std::vector<std::string> runArgs;    // passed on to every battle (assets, loadout)
  bool endless = false;                // rift runs instead of stages: one "stage" per cell, the wave counts
};

// One battle of the matrix and what it printed.
struct BalanceCell {
  std::int32_t stage = 0;
  std::int32_t level = 0;
  std::int32_t seed = 0;
  std::string line;   // the battle's JSON result line; empty when it failed
  std::string error;  // why it failed
  bool victory = false;
  bool stalled = false;  // the battle reached the game-time cap without an end
};

// The cells in matrix order: stage, then seed, then level.
std::vector<BalanceCell> BalanceMatrix(const BalanceOptions& options);
// The lowest level at which `seed` wins `stage`; levels.last + 1 when it never does.
std::int32_t LowestWin(const BalanceOptions& options, const std::vector<BalanceCell>& cells, std::int32_t stage,
                       std::int32_t seed);
// The lower middle of the seeds' lowest wins of `stage`.
std::int32_t MedianLowestWin(const BalanceOptions& options, const std::vector<BalanceCell>& cells, std::int32_t stage);
// Lowest winning level per seed and the median over seeds, as a Markdown table,
// with a row of stalled battles per stage (they count as neither win nor loss).
std::string BalanceTable(const BalanceOptions& options, const std::vector<BalanceCell>& cells);
// The endless rift's matrix: the wave each run reached, per seed and hero
// level, and the median over seeds, as a Markdown table.
std::string EndlessBalanceTable(const BalanceOptions& options, const std::vector<BalanceCell>& cells);
// The wave a result line reports, or 0.
std::int32_t WaveOfLine(const std::string& line);
// Every cell as one JSON document.
std::string BalanceResultsJson(const std::vector<BalanceCell>& cells);
// Reads a battle's output into its cell.
void ReadBattleOutput(BalanceCell& cell, const std::string& output, int exitCode);

// Plays every cell on `jobs` processes at once, showing progress on a terminal.
void PlayBalanceCells(const BalanceOptions& options, std::vector<BalanceCell>& cells, const std::string& label = "");

// Plays the matrix on `jobs` processes at once, prints the table, writes the
// results file and returns the exit code (1 when a battle failed).
int RunBalance(const BalanceOptions& options);

}  // namespace riftguard
