#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/backends/sdl/SystemFonts.h"

namespace engine {

// Where the page's data puts its fonts.
inline constexpr std::string_view kBundledFontFolder = "/fonts";

// The faces shipped in `folder` for the families, in the families' order
// (as FindSystemFonts, which in the browser build answers from /fonts).
std::vector<FontFile> BundledFontFiles(const std::string& folder, const std::vector<std::string>& families);

}  // namespace engine
