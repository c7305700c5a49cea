#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/object/Component.h"
#include "engine/core/resources/ResourceAssets.h"
#include "localization/LanguageType.h"

namespace riftguard {

// Answers text lookups in the shell's language and holds that language's
// font. Lives on the module root, created after the shell.
class LanguageManager : public engine::Component {
 public:
  static inline LanguageManager* Instance = nullptr;

  LanguageType languageType = LanguageType::CN;

  const std::optional<engine::FontAsset>& CurrentFont() const { return m_currentFont; }
  // The text of a text-table id in the shell's current language; empty (and
  // logged) when the table has no such id.
  static std::string GetLanguage(std::int32_t key);
  // Loads the language's font and announces the switch.
  void SwitchLanguage(LanguageType type);
  static std::string FontPathOf(LanguageType type);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  std::optional<engine::FontAsset> m_currentFont;
};

}  // namespace riftguard
