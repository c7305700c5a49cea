/*
 * Reads and writes the language choice as a short code in the preferences, with "nothing stored"
 * kept apart from a real choice.
 */
#include "services/localization/LanguageChoice.h"

#include "engine/core/files/PreferenceStore.h"
#include "services/localization/LanguageManager.h"
#include "base/GameHost.h"

namespace riftguard {

std::optional<LanguageType> StoredLanguage(const engine::PreferenceStore& preferences) {
  if (!preferences.HasKey(kLanguageKey)) return std::nullopt;
  return LanguageFromCode(preferences.GetString(kLanguageKey));
}

void ChooseLanguage(LanguageType type) {
  // Either half works alone: without a manager the choice is only stored, without a host only the
  // live language changes.
  if (LanguageManager::Instance) LanguageManager::Instance->SwitchLanguage(type);
  if (GameHost::IsAttached()) GameHost::Preferences().SetString(kLanguageKey, LanguageCode(type));
}

}  // namespace riftguard
