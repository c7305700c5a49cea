#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/backends/sdl/FontFace.h"
#include "engine/backends/sdl/SdlHandles.h"

namespace engine {

// Where one rasterised glyph sits in the atlas, and where it goes against
// the pen: `left` and `top` place the source rectangle's top-left corner
// right of the pen and above the baseline, in pixels of the size asked for.
struct AtlasGlyph {
  SDL_Texture* page = nullptr;  // null: no ink (a space)
  SDL_Rect source{};
  int left = 0;
  int top = 0;
};

// Glyphs rendered once per face, pixel size and code point into shared
// texture pages (white, coloured by the vertices), so drawing text is a
// batch of quads per page rather than a new texture per string per frame.
class GlyphAtlas {
 public:
  static constexpr int kPageSize = 1024;
  // More pages than this (many sizes of many characters) and the atlas
  // starts over between frames.
  static constexpr std::size_t kMaxPages = 4;

  explicit GlyphAtlas(SDL_Renderer* renderer) : m_renderer(renderer) {}

  // Rasterises on first use. The pointer stays valid until TrimIfFull.
  const AtlasGlyph& Get(FontFace& face, int pixelSize, char32_t codepoint);
  // Call between frames only: drawn quads may still point into the pages.
  void TrimIfFull();

  std::size_t PageCount() const { return m_pages.size(); }
  std::size_t RasterisedCount() const { return m_rasterised; }

 private:
  AtlasGlyph Rasterise(FontFace& face, int pixelSize, char32_t codepoint);
  // A free cell of the size on the current page, opening a page if needed.
  bool Reserve(int width, int height, SDL_Texture*& page, SDL_Point& at);

  SDL_Renderer* m_renderer;
  std::vector<TexturePtr> m_pages;
  int m_cursorX = 0, m_shelfY = 0, m_shelfHeight = 0;  // packing on the last page
  std::unordered_map<std::uint64_t, AtlasGlyph> m_glyphs;
  std::size_t m_rasterised = 0;
};

}  // namespace engine
