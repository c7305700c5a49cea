/*
 * Reads a JSON document into a map of icon entries and answers lookups by name. Load passes the
 * text to FromJson, which takes a document whole or refuses it whole, so one malformed entry
 * leaves Load with an empty map.
 */
#include "data/tables/IconMap.h"

#include <nlohmann/json.hpp>
#include <set>

#include "base/DLog.h"
#include "base/ResLoader.h"

namespace riftguard {

std::optional<IconMap> IconMap::FromJson(std::string_view text, std::string* error) {
  const auto fail = [error](std::string why) -> std::optional<IconMap> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  // With exceptions turned off a syntax error yields a discarded value, which is no object, so the
  // next check catches it too.
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (!doc.is_object()) return fail("the document is not a JSON object");
  const auto icons = doc.find("icons");
  if (icons == doc.end() || !icons->is_object()) return fail("it has no \"icons\" object");
  IconMap map;
  for (const auto& [name, value] : icons->items()) {
    IconMapEntry entry;
    // A value that is not an object gets the end iterator, so one check covers both it and a
    // missing icon.
    const auto icon = value.is_object() ? value.find("icon") : value.end();
    if (icon == value.end() || !icon->is_string()) return fail("\"" + name + "\" has no \"icon\" text");
    entry.icon = icon->get<std::string>();
    if (const auto tint = value.find("tint"); tint != value.end()) {
      if (!tint->is_string()) return fail("\"" + name + "\" has a tint that is not a text");
      entry.tint = tint->get<std::string>();
    }
    map.m_entries.emplace(name, std::move(entry));
  }
  return map;
}

IconMap IconMap::Load() {
  const std::optional<std::string> text = ResLoader::Load<std::string>(kResourcePath);
  if (!text) return {};  // the loader said so
  std::string error;
  std::optional<IconMap> map = FromJson(*text, &error);
  if (!map) {
    DLog::Error(std::string(kResourcePath) + " does not read (" + error + "): icons are drawn as letters");
    return {};
  }
  // Moves the map out of the optional instead of copying its entries.
  return std::move(*map);
}

const IconMapEntry* IconMap::Find(std::string_view name) const {
  if (const auto found = m_entries.find(name); found != m_entries.end()) return &found->second;
  // Reached only when the full name has no entry, so an upgrade's own entry wins. Each call strips
  // one prefix, so the recursion ends even for a repeated prefix.
  if (name.starts_with(kUpgradePrefix)) return Find(name.substr(kUpgradePrefix.size()));
  return nullptr;
}

std::vector<std::string> IconMap::IconNames() const {
  // Several names may share an icon; the set drops the repeats and sorts the rest.
  std::set<std::string> names;
  for (const auto& [name, entry] : m_entries) names.insert(entry.icon);
  return {names.begin(), names.end()};
}

std::string PropertyIconName(std::int32_t property) {
  return std::string(IconMap::kPropertyPrefix) + std::to_string(property);
}

std::string UpgradeIconName(std::string_view skillIcon) {
  return std::string(IconMap::kUpgradePrefix) + std::string(skillIcon);
}

}  // namespace riftguard
