#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace riftguard {

// What one game icon name stands for in "Data/IconMap".
struct IconMapEntry {
  std::string icon;  // the icon set's name ("lightning-helix"), the file Icons/<icon>.svg
  std::string tint;  // "#rrggbb", or empty: the icon takes its property's colour or the ink
};

// The game's icon names mapped to the icons of the icon set (game-icons.net,
// fetched and picked by scripts/icons.sh). Skills are named by their Icon
// cell, the hero by its Head cell, property marks kPropertyPrefix +
// property, the screens' own icons by the names below.
class IconMap {
 public:
  static constexpr std::string_view kResourcePath = "Data/IconMap";
  static constexpr std::string_view kUpgradePrefix = "upgrade_";
  static constexpr std::string_view kPropertyPrefix = "iconProperty_";

  // A document that does not read gives nothing and says why in `error`.
  static std::optional<IconMap> FromJson(std::string_view text, std::string* error = nullptr);
  // Loads kResourcePath through the resource loader (which logs a missing
  // one); a broken document is logged; either gives an empty map.
  static IconMap Load();

  // The entry of a game icon name; kUpgradePrefix + a name without an
  // entry of its own is that name's. nullptr when the name maps to nothing.
  const IconMapEntry* Find(std::string_view name) const;
  const std::map<std::string, IconMapEntry, std::less<>>& Entries() const { return m_entries; }
  // Every icon of the set the map names, each once, in name order.
  std::vector<std::string> IconNames() const;

 private:
  std::map<std::string, IconMapEntry, std::less<>> m_entries;
};

// The icon names of skills and property marks.
std::string PropertyIconName(std::int32_t property);
std::string UpgradeIconName(std::string_view skillIcon);

// The icons the screens show that no table names.
namespace screen_icons {
inline constexpr std::string_view kGold = "Gold";
inline constexpr std::string_view kRunXp = "RunXp";
inline constexpr std::string_view kPieces = "Pieces";
inline constexpr std::string_view kEnergy = "Energy";
inline constexpr std::string_view kGoldMine = "GoldMine";
inline constexpr std::string_view kHeroDoor = "Door_Hero";
inline constexpr std::string_view kSkillDoor = "Door_Skill";
inline constexpr std::string_view kCollegeDoor = "Door_College";
inline constexpr std::string_view kSetting = "Setting";
inline constexpr std::string_view kVideo = "Video";
inline constexpr std::string_view kAll[] = {kGold,     kRunXp,     kPieces,       kEnergy,  kGoldMine,
                                            kHeroDoor, kSkillDoor, kCollegeDoor, kSetting, kVideo};
}  // namespace screen_icons

}  // namespace riftguard
