// Every row of the text table, in every language, drawn with the fonts the
// page ships, through the browser build's own font chain and freetype: each
// character must come from one of the faces and rasterise. A character the
// font cut missed would show as nothing on a phone. Runs under node.
// Usage: glyph_render_check.js <assets folder> <folder with the page's fonts>
#include <SDL_ttf.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backends/sdl/BundledFonts.h"
#include "engine/backends/sdl/FontLibrary.h"
#include "data/tables/TableDataClassCode.h"

namespace {

// Turns UTF-8 bytes into code points, so that main can test one character at a time. The lead byte
// alone sets the length, and i then jumps over the whole sequence.
std::u32string Decode(std::string_view text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // The mask strips the length marker from the lead byte. For E4 B8 AD, extra is 2 and the mask
    // 0x0F leaves 4; adding 0x38 and then 0x2D, six bits at a time, gives U+4E2D.
    char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
    // The size test keeps a sequence cut off by the end of the text from reading past it.
    for (int k = 1; k <= extra && i + k < text.size(); ++k) c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    out.push_back(c);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

// The reverse of Decode, needed so that a lacking character can be printed in the failure line.
std::string Encode(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    // U+4E2D gives back E4 B8 AD: the top four bits, then two groups of six.
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

// Line breaks and other controls are laid out, not drawn.
bool Drawn(char32_t c) { return c >= 0x20 && !(c >= 0x7F && c < 0xA0) && c != 0xFEFF; }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: glyph_render_check <assets folder> <fonts folder>\n");
    return 2;
  }
  const std::string assets = argv[1], fonts = argv[2];
  std::ifstream in(assets + "/Tables/GLocalization.txt", std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "cannot read %s/Tables/GLocalization.txt\n", assets.c_str());
    return 2;
  }
  riftguard::TableDataClassCode::InitTablesDataFromTexts(
      {{"GLocalization", std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())}});
  if (TTF_Init() != 0) {
    std::fprintf(stderr, "SDL_ttf did not start: %s\n", TTF_GetError());
    return 2;
  }

  int checked = 0, failed = 0;
  {
    // Each language's chain as the page builds it, from the page's own fonts.
    struct Column {
      const char* name;
      const char* language;
      // A pointer to member, so one loop over the rows can read a different language's text on
      // each pass.
      std::string riftguard::GLocalization::*text;
    };
    const Column columns[] = {{"Chinese", "cn", &riftguard::GLocalization::Chinese},
                              {"English", "en", &riftguard::GLocalization::English},
                              {"TraditionalChinese", "tc", &riftguard::GLocalization::TraditionalChinese},
                              {"Japanese", "jp", &riftguard::GLocalization::Japanese}};
    const SDL_Color white{255, 255, 255, 255};
    const auto& table = riftguard::TableDataClassCode::GLocalizationTable();
    // Without this an empty table would leave both counters at zero and the run would exit as a
    // success.
    if (table.Empty()) {
      std::printf("FAIL the text table has no rows\n");
      ++failed;
    }
    for (const Column& column : columns) {
      const std::vector<engine::FontFile> files =
          engine::BundledFontFiles(fonts, engine::FamiliesForLanguage(column.language));
      engine::FontLibrary library(files);
      const engine::FontChain& chain = library.DefaultChain();
      // Both the list of files and the faces opened from it must be complete. Otherwise the
      // language counts as one failure and its rows are skipped, rather than each being reported
      // for the same cause.
      if (files.size() != 4 || chain.Faces().size() != files.size()) {
        std::printf("FAIL %s: the page's fonts in %s did not all open\n", column.language, fonts.c_str());
        ++failed;
        continue;
      }
      for (const riftguard::GLocalization& row : table) {
        // Counts a row once per language, so 100 rows read in four languages make 400 texts.
        ++checked;
        // A set, so a character repeated in a row is named once.
        std::set<char32_t> lacking;
        for (const char32_t c : Decode(row.*column.text)) {
          if (!Drawn(c)) continue;
          engine::FontFace* face = chain.FaceFor(c);
          // A character is lacking either when the chain has no face for it or when the face fails
          // to render it; both leave glyph null, which SDL_FreeSurface accepts.
          SDL_Surface* glyph = face ? TTF_RenderGlyph32_Blended(face->AtPixelSize(24), c, white) : nullptr;
          if (!glyph) lacking.insert(c);
          SDL_FreeSurface(glyph);
        }
        if (lacking.empty()) continue;
        ++failed;
        std::string names;
        for (const char32_t c : lacking) names += " " + Encode(c);
        std::printf("FAIL row %d (%s): no glyph for%s\n", row.Id, column.name, names.c_str());
      }
    }
  }
  // Each FontLibrary is local to its loop pass and so is destroyed before this call; fonts must
  // not be closed after SDL_ttf has shut down.
  TTF_Quit();
  std::printf("%d texts drawn with the page's fonts\n", checked);
  std::printf("%d passed, %d failed\n", checked - failed, failed);
  // Exit status 1 means a failed check, while 2 is kept for a run that could not start.
  return failed == 0 ? 0 : 1;
}
