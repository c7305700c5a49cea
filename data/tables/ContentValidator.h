#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/SkillContentRules.h"

namespace riftguard {

// One rule that the shipped content breaks: where it is and what is wrong.
struct ContentViolation {
  std::string table;   // table name, "ANIMDATA" for the animation timing document, "IconMap" for the icon map
  std::string key;     // record key (or line number for a line that has no key)
  std::string column;  // column name; empty when the whole record is at fault
  std::string message;
};

// The short-name hash that ANIMDATA stores as `nameHash`: 32-bit FNV-1a over
// the name's UTF-8 bytes, read as a signed 32-bit number.
std::int32_t AnimStateNameHash(std::string_view name);

// Checks the loaded tables (TableDataClassCode, after InitTablesData or
// InitTablesDataFromTexts) and the animation timing document against every
// rule the battle, screens and guide rely on: cell counts and keys, every
// referenced id, complete level rows, effect and range cell forms, number
// ranges, model names and animation states, and the four languages of every
// text, and, given the icon map ("Data/IconMap"), that every skill, hero
// and screen icon maps to an icon of the set. What the skills' behaviours
// need comes from `skills`, filled by the battle. Violations come in a fixed
// order: table by table as listed in the source, records in table order.
std::vector<ContentViolation> ValidateContent(const SkillContentRules& skills, std::string_view animDataJson,
                                              std::optional<std::string_view> iconMapJson = std::nullopt);
// The same, reading "Data/ANIMDATA" and "Data/IconMap" through the resource
// loader.
std::vector<ContentViolation> ValidateContent(const SkillContentRules& skills);

}  // namespace riftguard
