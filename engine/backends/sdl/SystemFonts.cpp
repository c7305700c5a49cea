/*
 * Chooses font families for a language and asks fontconfig which files provide them. The family
 * list is in order of preference, and the lookup keeps that order while leaving out families that
 * are not installed and faces already found. Under Emscripten only the family list is compiled
 * here.
 */
#include "engine/backends/sdl/SystemFonts.h"

#include <algorithm>
#include <optional>

#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif

namespace engine {
#ifndef __EMSCRIPTEN__
namespace {

const FcChar8* FcText(const std::string& text) { return reinterpret_cast<const FcChar8*>(text.c_str()); }

// A font can carry several family names, for instance in different languages, so each is compared
// until the index runs out.
bool HasFamily(FcPattern* match, std::string_view family) {
  FcChar8* value = nullptr;
  for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &value) == FcResultMatch; ++i) {
    if (std::string_view(reinterpret_cast<const char*>(value)) == family) return true;
  }
  return false;
}

std::optional<FontFile> MatchFamily(FcConfig* config, const std::string& family) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, FcText(family));
  FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  // Fontconfig expects both substitutions to be applied before FcFontMatch.
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return std::nullopt;

  std::optional<FontFile> found;
  FcChar8* file = nullptr;
  int index = 0;
  const bool wanted = family == kGenericSansFamily || HasFamily(match, family);
  if (wanted && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
    if (FcPatternGetInteger(match, FC_INDEX, 0, &index) != FcResultMatch) index = 0;
    std::string name = family;
    FcChar8* matchedFamily = nullptr;
    // For the generic family, the name of the font really chosen is reported.
    if (family == kGenericSansFamily && FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch)
      name = reinterpret_cast<const char*>(matchedFamily);
    found = FontFile{reinterpret_cast<const char*>(file), index, std::move(name)};
  }
  // `file` points into this pattern, so it is destroyed only after the result is built.
  FcPatternDestroy(match);
  return found;
}

}  // namespace
#endif

std::vector<std::string> FamiliesForLanguage(std::string_view language) {
  const std::string sc = "Noto Sans CJK SC", tc = "Noto Sans CJK TC", jp = "Noto Sans CJK JP";
  std::vector<std::string> families;
  if (language == "tc") {
    families = {tc, sc, jp};
  } else if (language == "jp") {
    families = {jp, sc, tc};
  } else {
    families = {sc, tc, jp};  // cn, en and anything unknown
  }
  families.push_back("DejaVu Sans");
  families.emplace_back(kGenericSansFamily);
  return families;
}

#ifndef __EMSCRIPTEN__
std::vector<FontFile> FindSystemFonts(const std::vector<std::string>& families) {
  // A private configuration, destroyed afterwards, so no fontconfig state
  // outlives the lookup.
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return {};
  std::vector<FontFile> files;
  for (const std::string& family : families) {
    const std::optional<FontFile> file = MatchFamily(config, family);
    if (!file) continue;
    // Path and index must both match: several CJK faces can share one collection file and differ
    // only by index.
    const bool seen = std::any_of(files.begin(), files.end(), [&](const FontFile& f) {
      return f.path == file->path && f.index == file->index;
    });
    if (!seen) files.push_back(*file);
  }
  FcConfigDestroy(config);
  return files;
}

#endif

}  // namespace engine
