/*
 * Plays the balance matrix once per loadout and turns the battles' result lines into a Markdown
 * report and a JSON results file. RunShareReport drives it: it reads the skill credits once, then
 * plays each loadout's cells and condenses them with ReadLoadoutFigures, and hands all the figures
 * to SharesMarkdown at the end. The per-stage vectors of LoadoutFigures run in parallel, with
 * index 0 standing for options.stages.first, so figures must be rendered with the same stage range
 * they were read with.
 */
#include "app/BalanceShares.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "base/GameHost.h"
#include "combat/SkillIds.h"
#include "data/tables/TableDataClassCode.h"
#include "engine/backends/headless/HeadlessPlatform.h"
#include "engine/core/app/Application.h"

namespace riftguard {
namespace {

constexpr std::int32_t kActiveType = 1;  // the skill table's Type of skills a player equips

// Rounds to a whole percent: 0.256 becomes "26 %". A share below half a percent prints as "0 %",
// which in the report is not the same as the dot for no damage at all.
std::string Percent(double share) {
  char text[16];
  std::snprintf(text, sizeof text, "%.0f %%", share * 100.0);
  return text;
}

std::string SkillLabel(std::int32_t id) { return id == kNormalAttackSkillId ? "normal attack" : std::to_string(id); }

// The seeds' battles at one stage and level, in seed order.
std::vector<const BalanceCell*> CellsAt(const std::vector<BalanceCell>& cells, std::int32_t stage, std::int32_t level) {
  std::vector<const BalanceCell*> found;
  for (const BalanceCell& c : cells)
    if (c.stage == stage && c.level == level) found.push_back(&c);
  return found;
}

}  // namespace

const std::vector<ShareLoadout>& StandardLoadouts() {
  // The hero's own set is 1001;1013;1007 with big move 4 and passive 10;
  // the guide draws 1020 and has it dragged onto the first slot.
  static const std::vector<ShareLoadout> loadouts = {
      {"default", {}},
      {"tutorial", {"--equip", "1020;1013;1007"}},
      {"lightning", {"--equip", "1001;1032;1051", "--passive", "10"}},
      {"beasts", {"--equip", "1020;1026;1064"}},
      {"poison", {"--equip", "1038;1070;1026", "--passive", "12"}},
      {"physical", {"--equip", "1058;1064;1045", "--big-move", "7"}},
      {"high rank", {"--equip", "1032;1051;1045"}},
      {"normal attack only", {"--equip", "0"}},
  };
  return loadouts;
}

// Starts from four fixed pairs, then brings up a headless application just long enough to load the
// tables and walk the PreID column. The map holds an entry only where damage counts for another
// skill, so callers go through CreditOf, which falls back to the skill itself.
SkillCredits ReadSkillCredits(const std::string& assetRoot) {
  SkillCredits credits = {{kShooterAttackSkillId, kShooterSummonSkillId},
                          {kTaunterAttackSkillId, kTaunterSummonSkillId},
                          {kBloomAttackSkillId, kBloomBigMoveSkillId},
                          {kTitanAttackSkillId, kTitanBigMoveSkillId}};
  engine::HeadlessPlatform platform;
  engine::ApplicationConfig config;
  config.assetRoot = assetRoot;
  const auto scratch = std::filesystem::temp_directory_path() / "riftguard-shares";
  config.dataDirectory = scratch.string();
  {
    // The block ends the application's life before the scratch folder it was given is removed. The
    // host is detached inside the block, so it is not left pointing at a destroyed application.
    engine::Application app(platform, config);
    GameHost::Attach(&app);
    TableDataClassCode::InitTablesData();
    const TableOf<SkillData>& skills = TableDataClassCode::SkillDataTable();
    for (const SkillData& row : skills) {
      const std::int32_t id = row.Id;
      // Follow PreID up to the skill a player holds (talents hang on actives,
      // run upgrades on either).
      std::int32_t owner = id;
      // The walk stops at an active skill, at a row without a PreID or at an id the table lacks.
      // The limit of eight hops ends it even if PreID values form a loop. For example, if 502
      // points to 501 and 501 to an active 500, the owner of 502 is 500.
      for (int hops = 0; hops < 8; ++hops) {
        const SkillData* s = skills.Find(owner);
        if (!s || s->PreID == 0 || s->Type == kActiveType) break;
        owner = s->PreID;
      }
      // A row that ends at itself writes nothing, so a fixed pair from above stands unless the
      // table leads that skill to another one.
      if (owner != id) credits[id] = owner;
    }
    GameHost::Attach(nullptr);
  }
  std::filesystem::remove_all(scratch);
  return credits;
}

// Makes a single lookup and does not follow the result further, since the chains were already
// walked when the map was built.
std::int32_t CreditOf(const SkillCredits& credits, std::int32_t skillID) {
  const auto found = credits.find(skillID);
  return found == credits.end() ? skillID : found->second;
}

// Goes through the stages in order and appends exactly one entry per stage to each vector, even
// for a stage without usable results, so that the indexes keep matching the stages.
LoadoutFigures ReadLoadoutFigures(const BalanceOptions& options, const std::vector<BalanceCell>& cells,
                                  const SkillCredits& credits, const std::string& name) {
  LoadoutFigures figures;
  figures.name = name;
  for (std::int32_t stage = options.stages.first; stage <= options.stages.last; ++stage) {
    const std::int32_t median = MedianLowestWin(options, cells, stage);
    figures.lowestWin.push_back(median);
    figures.stalled.push_back(static_cast<std::int32_t>(
        std::count_if(cells.begin(), cells.end(), [stage](const BalanceCell& c) { return c.stage == stage && c.stalled; })));
    // Damage is pooled over the seeds before dividing, so a battle with more damage weighs more.
    // If a skill does 90 of 100 in one battle and 10 of 300 in another, its share is 100 / 400 =
    // 25 %, not the mean of the two battles' percentages.
    std::map<std::int32_t, double> damage;
    double total = 0.0;
    // A stage that is never won has a median of levels.last + 1, a level nobody played. With
    // levels 1 to 20 that is min(21, 20) = 20, so the shares come from the top level instead.
    for (const BalanceCell* c : CellsAt(cells, stage, std::min(median, options.levels.last))) {
      if (c->line.empty()) continue;
      // With exceptions turned off, malformed text yields a discarded value, which is not an
      // object, so the check below skips the battle instead of ending the report.
      const nlohmann::json line = nlohmann::json::parse(c->line, nullptr, false);
      if (!line.is_object() || !line.contains("skills") || !line["skills"].is_object()) continue;
      for (const auto& [id, s] : line["skills"].items()) {
        const double d = s.value("damage", 0.0);
        // Several ids of one battle can share a credit, so the amounts are added up. An entry
        // without a damage field counts as 0.
        damage[CreditOf(credits, std::atoi(id.c_str()))] += d;
        total += d;
      }
    }
    // The total check avoids a division by zero. A stage without damage gets an empty map, which
    // shows up as dots in the table.
    std::map<std::int32_t, double> share;
    for (const auto& [id, d] : damage)
      if (total > 0.0 && d > 0.0) share[id] = d / total;
    figures.share.push_back(std::move(share));
  }
  return figures;
}

// Writes one section per loadout with a column per stage, then a summary with a row per loadout.
// The rows below the first two depend on which skills did damage, so they can differ between
// sections.
std::string SharesMarkdown(const BalanceOptions& options, const std::vector<LoadoutFigures>& loadouts) {
  const std::int32_t none = options.levels.last + 1;
  // One past the top level marks a stage that was not won: with levels up to 20, a 21 prints as a
  // dash.
  auto level = [none](std::int32_t l) { return l < none ? std::to_string(l) : std::string("–"); };
  std::ostringstream out;
  for (const LoadoutFigures& f : loadouts) {
    out << "### " << f.name << "\n\n| stage |";
    for (std::int32_t s = options.stages.first; s <= options.stages.last; ++s) out << ' ' << s << " |";
    out << "\n|---|";
    for (std::int32_t s = options.stages.first; s <= options.stages.last; ++s) out << "---|";
    out << "\n| lowest win |";
    for (const std::int32_t l : f.lowestWin) out << ' ' << level(l) << " |";
    out << "\n| stalled |";
    for (const std::int32_t n : f.stalled) out << ' ' << n << " |";
    // Collects each skill that has a share in at least one stage, then sorts by id. A skill used
    // in a single stage still gets a full row, with dots in the other columns.
    std::vector<std::int32_t> skills;
    for (const auto& stage : f.share)
      for (const auto& [id, share] : stage)
        if (std::find(skills.begin(), skills.end(), id) == skills.end()) skills.push_back(id);
    std::sort(skills.begin(), skills.end());
    for (const std::int32_t id : skills) {
      out << "\n| " << SkillLabel(id) << " |";
      for (const auto& stage : f.share) {
        const auto found = stage.find(id);
        out << ' ' << (found == stage.end() ? std::string("·") : Percent(found->second)) << " |";
      }
    }
    out << "\n\n";
  }
  // The last stage of each loadout, and the largest share any one skill took.
  out << "| loadout | lowest win at stage " << options.stages.last
      << " | normal attack there | largest share of one skill (stage) |\n|---|---|---|---|\n";
  for (const LoadoutFigures& f : loadouts) {
    double largest = 0.0;
    std::int32_t largestSkill = 0, largestStage = 0;
    // The normal attack is left out because it has its own column. The strict comparison keeps the
    // first of equal shares, that is the earliest stage and, within it, the lowest id. Index 2 in
    // a range starting at stage 5 is reported as stage 7.
    for (std::size_t i = 0; i < f.share.size(); ++i)
      for (const auto& [id, share] : f.share[i])
        if (id != kNormalAttackSkillId && share > largest) {
          largest = share;
          largestSkill = id;
          largestStage = options.stages.first + static_cast<std::int32_t>(i);
        }
    // Taking the last element needs a stage range with at least one stage; otherwise these vectors
    // are empty.
    const auto& last = f.share.back();
    const auto normal = last.find(kNormalAttackSkillId);
    out << "| " << f.name << " | " << level(f.lowestWin.back()) << " | "
        << (normal == last.end() ? std::string("0 %") : Percent(normal->second)) << " | "
        << (largestSkill == 0 ? std::string("·")
                              : SkillLabel(largestSkill) + " " + Percent(largest) + " (" + std::to_string(largestStage) + ")")
        << " |\n";
  }
  return out.str();
}

// Returns 1 when a battle failed or the results file could not be written, and 0 otherwise. The
// report is printed before either is checked, so it appears in all of these cases.
int RunShareReport(const BalanceOptions& options, const std::vector<ShareLoadout>& loadouts,
                   const std::string& assetRoot) {
  const SkillCredits credits = ReadSkillCredits(assetRoot);
  std::vector<LoadoutFigures> figures;
  std::ostringstream results;
  results << "[\n";
  bool failed = false;
  for (std::size_t i = 0; i < loadouts.size(); ++i) {
    // Each loadout works on a fresh copy of the options; appending to a shared one would pass the
    // earlier loadouts' arguments on to the later battles.
    BalanceOptions run = options;
    run.runArgs.insert(run.runArgs.end(), loadouts[i].args.begin(), loadouts[i].args.end());
    std::vector<BalanceCell> cells = BalanceMatrix(run);
    PlayBalanceCells(run, cells, loadouts[i].name);
    // A failure is only remembered here, so the remaining loadouts are still played and their
    // results kept.
    failed = failed || std::any_of(cells.begin(), cells.end(), [](const BalanceCell& c) { return !c.error.empty(); });
    figures.push_back(ReadLoadoutFigures(run, cells, credits, loadouts[i].name));
    // Dumping the name through the JSON library quotes and escapes it. The comma is written only
    // between entries, as JSON allows none after the last.
    results << "{\"loadout\":" << nlohmann::json(loadouts[i].name).dump() << ",\"cells\":" << BalanceResultsJson(cells)
            << '}' << (i + 1 < loadouts.size() ? ",\n" : "\n");
  }
  results << "]\n";
  std::fputs(SharesMarkdown(options, figures).c_str(), stdout);
  std::fflush(stdout);
  std::ofstream file(options.resultsPath, std::ios::binary | std::ios::trunc);
  file << results.str();
  // Closing flushes the buffer, so the check that follows also catches a write that fails only at
  // that point, such as on a full disk.
  file.close();
  if (!file) {
    std::fprintf(stderr, "riftguard: could not write the balance results to %s\n", options.resultsPath.c_str());
    return 1;
  }
  if (failed) {
    std::fprintf(stderr, "riftguard: some battles failed (see %s)\n", options.resultsPath.c_str());
    return 1;
  }
  return 0;
}

}  // namespace riftguard
