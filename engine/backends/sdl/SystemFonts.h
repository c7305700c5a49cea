#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One face inside a font file (a .ttc holds several).
struct FontFile {
  std::string path;
  int index = 0;
  std::string family;
  friend bool operator==(const FontFile&, const FontFile&) = default;
};

// The font families tried for a language code, best first. Each language's
// own CJK face leads and the other two follow, so every Han or kana
// character is covered; DejaVu Sans and then any sans-serif face come last
// for the symbols CJK fonts lack. "en" reads Latin from the Simplified
// Chinese face. An unknown code is treated as "cn".
std::vector<std::string> FamiliesForLanguage(std::string_view language);

// Asks fontconfig for each family in turn. A family the machine does not
// have is skipped (fontconfig would answer with some other font); only the
// generic "sans-serif" takes whatever it is given. A face already found is
// not listed twice.
std::vector<FontFile> FindSystemFonts(const std::vector<std::string>& families);

inline constexpr std::string_view kGenericSansFamily = "sans-serif";

}  // namespace engine
