/*
 * Forwards typed reads and writes to the running host's preference store and stops empty keys
 * before the store is reached. It keeps no state of its own: each call asks GameHost for the store
 * again.
 */
#include "data/save/LocalDBCtrl.h"

#include "base/GameHost.h"

namespace riftguard {

bool LocalDBCtrl::HasKey(std::string_view key) { return !key.empty() && GameHost::Preferences().HasKey(key); }

int LocalDBCtrl::GetInt(std::string_view key) { return key.empty() ? 0 : GameHost::Preferences().GetInt(key, 0); }

void LocalDBCtrl::SetInt(std::string_view key, int value) {
  if (!key.empty()) GameHost::Preferences().SetInt(key, value);
}

float LocalDBCtrl::GetFloat(std::string_view key) {
  return key.empty() ? 0.f : GameHost::Preferences().GetFloat(key, 0.f);
}

void LocalDBCtrl::SetFloat(std::string_view key, float value) {
  if (!key.empty()) GameHost::Preferences().SetFloat(key, value);
}

std::string LocalDBCtrl::GetString(std::string_view key) {
  return key.empty() ? std::string() : GameHost::Preferences().GetString(key, "");
}

void LocalDBCtrl::SetString(std::string_view key, std::string_view value) {
  if (!key.empty()) GameHost::Preferences().SetString(key, value);
}

void LocalDBCtrl::Save() { GameHost::Preferences().Save(); }

void LocalDBCtrl::DeleteKey(std::string_view key) {
  // HasKey() is false for an empty key as well as an absent one, so this single test covers both
  // cases.
  if (HasKey(key)) GameHost::Preferences().DeleteKey(key);
}

void LocalDBCtrl::DeleteAll() { GameHost::Preferences().DeleteAll(); }

}  // namespace riftguard
