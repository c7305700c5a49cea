/*
 * Adjusts a loaded save so that its current hero and its levels have rows in the game tables. The
 * current hero is settled first, possibly by adding a hero to the list, and the level passes over
 * heroes and skills follow, so an added hero gets its level checked too. Changes are made in place
 * in the caller's record, each with a warning that quotes the old and the new value.
 */
#include "data/save/SaveFitsTables.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "data/save/DefaultPlayerData.h"
#include "data/save/PlayerDataJson.h"
#include "data/tables/Table.h"
#include "data/tables/TableDataClassCode.h"

namespace riftguard {
namespace {

// The level of `table` (keyed "<id>_<level>") nearest to `level`: the
// highest one not above it, else the lowest; nullopt when `id` has none.
template <class Rows>
std::optional<std::int32_t> NearestLevel(const Rows& table, std::int32_t id, std::int32_t level,
                                         std::int32_t Rows::record_type::*idField,
                                         std::int32_t Rows::record_type::*levelField) {
  // One pass tracks the best candidate on each side, so the rows need not be sorted and levels may
  // have gaps. With levels 1 to 20 served, a request for 25 ends with below = 20, and a request
  // for 0 has no below and takes above = 1.
  std::optional<std::int32_t> below, above;
  for (const auto& row : table) {
    if (row.*idField != id) continue;
    const std::int32_t served = row.*levelField;
    if (served <= level && (!below || served > *below)) below = served;
    if (served > level && (!above || served < *above)) above = served;
  }
  return below ? below : above;
}

// "the save's hero 1 has level 2147483647, which the hero level table lacks; playing at level 20"
std::string LevelFitted(const char* what, std::int32_t id, std::int32_t from, std::int32_t to, const char* table) {
  return std::string("the save's ") + what + " " + std::to_string(id) + " has level " + std::to_string(from) +
         ", which the " + table + " table lacks; playing at level " + std::to_string(to);
}

}  // namespace

std::vector<std::string> FitSaveToTables(PlayerData& data) {
  std::vector<std::string> warnings;
  const auto& heroes = TableDataClassCode::HeroDataTable();
  const auto& heroLevels = TableDataClassCode::HeroLevelTable();
  // Without rows nothing can be fitted, and heroes.begin() further down needs at least one.
  if (heroes.Empty() || heroLevels.Empty()) return warnings;

  if (!heroes.Contains(data.current_heroid)) {
    const auto owned = std::find_if(data.heros.begin(), data.heros.end(),
                                    [&](const HerosData& h) { return heroes.Contains(h.hero_id); });
    // The id is copied now because the push_back below may reallocate the list and invalidate
    // `owned`.
    std::int32_t fitted = owned != data.heros.end() ? owned->hero_id : heroes.begin()->Id;
    if (owned == data.heros.end()) {
      // An owned hero of the table, as a new player's hero comes.
      std::string ignored;
      // Relies on the default document parsing and listing at least one hero. The copy keeps that
      // hero's level and skills; only the id is replaced.
      HerosData hero = ParseSaveText(kDefaultPlayerDataText, ignored)->heros.front();
      hero.hero_id = fitted;
      data.heros.push_back(hero);
    }
    // Built before the assignment below, while the old id is still there to report.
    warnings.push_back("the save's current hero " + std::to_string(data.current_heroid) +
                       " is not in the hero table; playing with hero " + std::to_string(fitted));
    data.current_heroid = fitted;
  }
  for (HerosData& hero : data.heros) {
    // A hero the hero table lacks stays in the list as it is; only the current hero has to be one
    // the table has.
    if (!heroes.Contains(hero.hero_id) || heroLevels.Contains(TableKey(hero.hero_id, hero.hero_level))) continue;
    const auto fitted = NearestLevel(heroLevels, hero.hero_id, hero.hero_level, &HeroLevel::HeroId, &HeroLevel::Level);
    // The hero table has this hero but the level table has no row for it, so there is no level to
    // move to.
    if (!fitted) continue;
    warnings.push_back(LevelFitted("hero", hero.hero_id, hero.hero_level, *fitted, "hero level"));
    hero.hero_level = *fitted;
  }
  // Needs no check for an empty table: NearestLevel then finds nothing and each skill is left
  // alone.
  const auto& skillLevels = TableDataClassCode::SkillLevelTable();
  for (SkillsData& skill : data.skills) {
    if (skillLevels.Contains(TableKey(skill.skill_id, skill.skill_level))) continue;
    const auto fitted =
        NearestLevel(skillLevels, skill.skill_id, skill.skill_level, &SkillLevel::SkillId, &SkillLevel::Level);
    if (!fitted) continue;  // a skill the tables lack is the battle's to skip
    warnings.push_back(LevelFitted("skill", skill.skill_id, skill.skill_level, *fitted, "skill level"));
    skill.skill_level = *fitted;
  }
  return warnings;
}

}  // namespace riftguard
