/*
 * Turns a text list of skill ids into numbers and puts a trial set of skills into the current
 * hero's record. Slots the loadout leaves unset keep the saved skills.
 */
#include "combat/TrialLoadout.h"

#include <charconv>

#include "data/save/PlayerDataClass.h"
#include "data/save/S.h"

namespace riftguard {
namespace {

// Id 0 stands for an empty slot and is not added; a skill already in the save keeps its level.
void Own(std::int32_t id) {
  if (id != 0 && !PlayerDataClass::IfContainsSkillData(id)) PlayerDataClass::AddSkillsData({id, 1, 0});
}

}  // namespace

bool ParseSkillList(const std::string& text, std::vector<std::int32_t>& out) {
  out.clear();
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of(";,", start);
    if (end == std::string::npos) end = text.size();
    std::int32_t id = 0;
    const auto [ptr, ec] = std::from_chars(text.data() + start, text.data() + end, id);
    // The number must fill its whole piece: "12a", an empty piece as in "7;;8", zero, negative and
    // overflowing values all fail. Ids read before the failure stay in `out`.
    if (ec != std::errc{} || ptr != text.data() + end || id <= 0) return false;
    out.push_back(id);
    // Steps over the separator, so one trailing separator is accepted: for "7;" start becomes 2,
    // the text's size, and the loop ends.
    start = end + 1;
  }
  return true;
}

void ApplyTrialLoadout(const TrialLoadout& loadout) {
  if (loadout.Empty()) return;
  const auto heroId = PlayerDataClass::GetValueByKey<std::int32_t>(S::current_heroid);
  HerosData* saved = PlayerDataClass::GetOneHerosData(heroId);
  if (!saved) return;
  HerosData changed = *saved;
  if (loadout.bigMove) changed.bigmove_skill = *loadout.bigMove;
  if (loadout.passive) changed.passive_skill = *loadout.passive;
  if (loadout.equip) {
    changed.equip_skills.clear();
    for (std::int32_t id : *loadout.equip)
      changed.equip_skills += (changed.equip_skills.empty() ? "" : ";") + std::to_string(id);
  }
  // Covers both slots, including one kept from the save.
  for (std::int32_t id : {changed.bigmove_skill, changed.passive_skill}) Own(id);
  if (loadout.equip)
    for (std::int32_t id : *loadout.equip) Own(id);
  PlayerDataClass::ChangeHerosData(changed);
}

}  // namespace riftguard
