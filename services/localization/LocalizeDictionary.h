#pragma once
#include <optional>
#include <string>

#include "base/LanguageType.h"

namespace riftguard {

// Finds a shown text in the text table and gives it in another language:
// the text of one id ("Hero" → "英雄"), or a text made from one id's
// pattern ("Lv.5" from "Lv.{0}" → "等级5"). Labels that code fills take
// the language this way when it switches. Patterns of placeholders and
// punctuation alone ("{0}/{1}") are never matched: they fit any number.
// Numbers and ASCII signs around a table text stay ("关卡 1" → "Stage 1").
class LocalizeDictionary {
 public:
  // Looks in `from` first, then in the other languages.
  static std::optional<std::string> Translate(const std::string& shown, LanguageType from, LanguageType to);

 private:
  static std::optional<std::string> TranslateWhole(const std::string& shown, LanguageType from, LanguageType to);
};

}  // namespace riftguard
