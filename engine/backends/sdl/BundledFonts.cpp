#include "engine/backends/sdl/BundledFonts.h"

#include <filesystem>

namespace engine {
namespace {

// The page's faces, cut down to the game's characters: the Simplified
// Chinese CJK face holds them all; the Traditional Chinese and Japanese
// faces hold their own language's texts, so those lead with their own glyph
// forms; DejaVu Sans has the symbols.
struct BundledFace {
  std::string_view family;
  std::string_view file;
};
constexpr BundledFace kBundled[] = {
    {"Noto Sans CJK SC", "NotoSansCJK-SC-subset.otf"},
    {"Noto Sans CJK TC", "NotoSansCJK-TC-subset.otf"},
    {"Noto Sans CJK JP", "NotoSansCJK-JP-subset.otf"},
    {"DejaVu Sans", "DejaVuSans-subset.ttf"},
};

}  // namespace

std::vector<FontFile> BundledFontFiles(const std::string& folder, const std::vector<std::string>& families) {
  std::vector<FontFile> files;
  for (const std::string& family : families) {
    for (const BundledFace& face : kBundled) {
      const bool wanted = family == face.family || (family == kGenericSansFamily && face.family == "DejaVu Sans");
      const std::string path = folder + "/" + std::string(face.file);
      if (!wanted || !std::filesystem::exists(path)) continue;
      bool seen = false;
      for (const FontFile& f : files) seen = seen || f.path == path;
      if (!seen) files.push_back(FontFile{path, 0, std::string(face.family)});
    }
  }
  return files;
}

// The browser has no fontconfig: its fonts come with the page's data.
std::vector<FontFile> FindSystemFonts(const std::vector<std::string>& families) {
  return BundledFontFiles(std::string(kBundledFontFolder), families);
}

}  // namespace engine
