#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/Balance.h"

namespace riftguard {

// The damage-share report: for each loadout, the lowest winning hero level
// per stage and how much of the hero side's damage each skill did there.

// A loadout of the report: its name and the options its battles take.
struct ShareLoadout {
  std::string name;
  std::vector<std::string> args;
};
// The loadouts a retune is measured with.
const std::vector<ShareLoadout>& StandardLoadouts();

// The skill a damage entry counts for: a talent or run upgrade for the skill
// it belongs to, a beast's attack for its summon, the normal attack for
// itself. Built from the skill table's PreID column.
using SkillCredits = std::map<std::int32_t, std::int32_t>;
SkillCredits ReadSkillCredits(const std::string& assetRoot);
std::int32_t CreditOf(const SkillCredits& credits, std::int32_t skillID);

// One loadout's figures, per stage of the options' range.
struct LoadoutFigures {
  std::string name;
  std::vector<std::int32_t> lowestWin;               // median over seeds; levels.last + 1 when never won
  std::vector<std::int32_t> stalled;                 // stalled battles of the stage
  std::vector<std::map<std::int32_t, double>> share;  // skill -> share of the damage at the lowest win
};

// Reads a loadout's played matrix. The shares are summed over every seed's
// battle at the stage's median lowest winning level (the top level when the
// stage is never won).
LoadoutFigures ReadLoadoutFigures(const BalanceOptions& options, const std::vector<BalanceCell>& cells,
                                  const SkillCredits& credits, const std::string& name);
// Every loadout as a Markdown section, then a summary table.
std::string SharesMarkdown(const BalanceOptions& options, const std::vector<LoadoutFigures>& loadouts);

// Plays the matrix once per loadout (`options.runArgs` come before each
// loadout's own), prints the report and returns the exit code.
int RunShareReport(const BalanceOptions& options, const std::vector<ShareLoadout>& loadouts,
                   const std::string& assetRoot);

}  // namespace riftguard
