#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace riftguard {

// The display languages, in the column order of the text table.
enum class LanguageType : std::int32_t { CN = 0, EN = 1, TR = 2, JP = 3 };

// "cn", "en", "tc" (Traditional Chinese) or "jp", as the program's --lang.
inline std::optional<LanguageType> LanguageFromCode(std::string_view code) {
  if (code == "cn") return LanguageType::CN;
  if (code == "en") return LanguageType::EN;
  if (code == "tc") return LanguageType::TR;
  if (code == "jp") return LanguageType::JP;
  return std::nullopt;
}

inline const char* LanguageCode(LanguageType type) {
  switch (type) {
    case LanguageType::CN: return "cn";
    case LanguageType::EN: return "en";
    case LanguageType::TR: return "tc";
    case LanguageType::JP: return "jp";
  }
  return "cn";
}

inline const char* LanguageName(LanguageType type) {
  switch (type) {
    case LanguageType::CN: return "CN";
    case LanguageType::EN: return "EN";
    case LanguageType::TR: return "TR";
    case LanguageType::JP: return "JP";
  }
  return "";
}

}  // namespace riftguard
