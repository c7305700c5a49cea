#include <filesystem>
#include <string>
#include <vector>

#include "engine/backends/sdl/SystemFonts.h"

namespace engine {
namespace {

// The page ships its faces under /fonts: a subset of the Simplified
// Chinese CJK face (every character the game writes; its Han and kana
// cover the other two languages too) and DejaVu Sans for symbols.
struct BundledFace {
  std::string_view family;
  const char* path;
};
constexpr BundledFace kBundled[] = {
    {"Noto Sans CJK SC", "/fonts/NotoSansCJK-SC-subset.otf"},
    {"DejaVu Sans", "/fonts/DejaVuSans-subset.ttf"},
};

}  // namespace

std::vector<FontFile> FindSystemFonts(const std::vector<std::string>& families) {
  std::vector<FontFile> files;
  for (const std::string& family : families) {
    for (const BundledFace& face : kBundled) {
      const bool wanted = family == face.family || (family == kGenericSansFamily && face.family == "DejaVu Sans");
      if (!wanted || !std::filesystem::exists(face.path)) continue;
      bool seen = false;
      for (const FontFile& f : files) seen = seen || f.path == face.path;
      if (!seen) files.push_back(FontFile{face.path, 0, std::string(face.family)});
    }
  }
  return files;
}

}  // namespace engine
