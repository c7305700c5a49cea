#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/object/Component.h"
#include "engine/core/resources/ResourceAssets.h"
#include "base/LanguageType.h"

namespace engine {
class ResourceStore;
}

namespace riftguard {

// Answers text lookups in the shell's language and holds that language's
// font. Lives on the module root, created after the shell.
class LanguageManager : public engine::Component {
 public:
  static inline LanguageManager* Instance = nullptr;

  LanguageType languageType = LanguageType::CN;
  // The language shown before the last switch (labels still in it are
  // translated from it first).
  LanguageType previousLanguage = LanguageType::CN;

  const std::optional<engine::FontAsset>& CurrentFont() const { return m_currentFont; }
  // The text of a text-table id in the shell's current language; empty (and
  // logged) when the table has no such id. An empty cell shows the English
  // text instead, logged once per id and language.
  static std::string GetLanguage(std::int32_t key);
  // The text of an id in a given language, with the same English fallback.
  static std::string GetLanguage(std::int32_t key, LanguageType type);
  // Loads the language's font, makes it the shell's language and announces
  // the switch, so every label follows at once.
  void SwitchLanguage(LanguageType type);
  static std::string FontPathOf(LanguageType type);
  // Makes each language's font known; the windowed backend draws each with
  // the system's CJK faces in that language's order.
  static void RegisterFonts(engine::ResourceStore& resources);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  std::optional<engine::FontAsset> m_currentFont;
};

}  // namespace riftguard
