#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace riftguard {

// Skills a battle is tried with from the command line instead of the save's:
// balance runs and screenshots of any skill. Skills the save lacks are
// owned at level 1 for that battle.
struct TrialLoadout {
  std::optional<std::int32_t> bigMove;
  std::optional<std::int32_t> passive;  // 0: none
  std::optional<std::vector<std::int32_t>> equip;
  bool Empty() const { return !bigMove && !passive && !equip; }
};

// Reads "1058;1064;1007" (";" or ","); an empty text equips nothing. False
// on anything but whole numbers.
bool ParseSkillList(const std::string& text, std::vector<std::int32_t>& out);

// Writes the loadout into the current hero's save record.
void ApplyTrialLoadout(const TrialLoadout& loadout);

}  // namespace riftguard
