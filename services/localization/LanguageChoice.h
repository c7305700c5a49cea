#pragma once
#include <optional>
#include <string_view>

#include "base/LanguageType.h"

namespace engine {
class PreferenceStore;
}

namespace riftguard {

// The language the player picked in the settings, kept in the preferences
// ("cn", "en", "tc" or "jp"); --lang wins over it at start.
inline constexpr std::string_view kLanguageKey = "language";

std::optional<LanguageType> StoredLanguage(const engine::PreferenceStore& preferences);
// Switches every label to the language and keeps the choice.
void ChooseLanguage(LanguageType type);

}  // namespace riftguard
