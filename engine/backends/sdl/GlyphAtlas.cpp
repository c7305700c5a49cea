/*
 * Looks a glyph up by a packed key and, on a miss, renders it with SDL_ttf, crops it to its ink
 * and copies it into a cell on the newest page. Cells fill a page from left to right in shelves,
 * tracked by one cursor that describes the last page alone. Cached glyphs hold raw page pointers,
 * so TrimIfFull drops glyphs, pages and cursor together.
 */
#include "engine/backends/sdl/GlyphAtlas.h"

#include <algorithm>

#include "engine/core/app/Log.h"

namespace engine {
namespace {

// The code point takes the low 21 bits, enough for Unicode's 0x10FFFF, the size the next 11 and
// the face the top 32. A size must therefore lie in 0 to 2047, or it would run into the face's
// bits.
std::uint64_t GlyphKey(std::uint32_t face, int pixelSize, char32_t codepoint) {
  return (std::uint64_t{face} << 32) | (static_cast<std::uint64_t>(pixelSize) << 21) | (codepoint & 0x1FFFFFu);
}

// The ink's bounding box in a rendered glyph; empty when fully transparent.
SDL_Rect InkBounds(const SDL_Surface& surface) {
  // Starts inside out, so the first inked pixel sets all four edges, and an x1 still at -1 means
  // there was no ink.
  int x0 = surface.w, y0 = surface.h, x1 = -1, y1 = -1;
  for (int y = 0; y < surface.h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
    for (int x = 0; x < surface.w; ++x) {
      if ((row[x] >> 24) == 0) continue;
      x0 = std::min(x0, x);
      x1 = std::max(x1, x);
      y0 = std::min(y0, y);
      y1 = std::max(y1, y);
    }
  }
  if (x1 < 0) return SDL_Rect{0, 0, 0, 0};
  return SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// Each cell keeps a transparent pixel round its ink, so filtering at the
// quad's edges never picks up a neighbour.
constexpr int kMargin = 1;

}  // namespace

const AtlasGlyph& GlyphAtlas::Get(FontFace& face, int pixelSize, char32_t codepoint) {
  const std::uint64_t key = GlyphKey(face.Key(), pixelSize, codepoint);
  auto it = m_glyphs.find(key);
  // A blank or failed glyph is stored too, with a null page, so it is not rendered again until the
  // atlas is trimmed.
  if (it == m_glyphs.end()) it = m_glyphs.emplace(key, Rasterise(face, pixelSize, codepoint)).first;
  return it->second;
}

void GlyphAtlas::TrimIfFull() {
  if (m_pages.size() <= kMaxPages) return;
  m_glyphs.clear();
  m_pages.clear();
  m_cursorX = m_shelfY = m_shelfHeight = 0;
}

AtlasGlyph GlyphAtlas::Rasterise(FontFace& face, int pixelSize, char32_t codepoint) {
  ++m_rasterised;
  TTF_Font* font = face.AtPixelSize(pixelSize);
  if (!font) return {};
  const Uint32 glyph = static_cast<Uint32>(codepoint);
  int minX = 0, maxY = 0;
  if (TTF_GlyphMetrics32(font, glyph, &minX, nullptr, nullptr, &maxY, nullptr) != 0) return {};
  SurfacePtr rendered(TTF_RenderGlyph32_Blended(font, glyph, SDL_Color{255, 255, 255, 255}));
  if (!rendered) return {};
  // InkBounds reads alpha from the top byte and the copy below steps 4 bytes a pixel; both rely on
  // this layout.
  if (rendered->format->format != SDL_PIXELFORMAT_ARGB8888)
    rendered.reset(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!rendered || SDL_LockSurface(rendered.get()) != 0) return {};

  const SDL_Rect ink = InkBounds(*rendered);
  AtlasGlyph placed;
  SDL_Texture* page = nullptr;
  SDL_Point cell{};
  if (ink.w > 0 && Reserve(ink.w + 2 * kMargin, ink.h + 2 * kMargin, page, cell)) {
    const SDL_Rect target{cell.x + kMargin, cell.y + kMargin, ink.w, ink.h};
    const Uint8* first = static_cast<const Uint8*>(rendered->pixels) + ink.y * rendered->pitch + ink.x * 4;
    SDL_UpdateTexture(page, &target, first, rendered->pitch);
    // SDL_ttf puts the pen at x = max(0, -minx) and the baseline at the
    // ascent, pushed down by whatever rises above the ascent.
    const int penX = std::max(0, -minX);
    const int baseline = std::max(TTF_FontAscent(font), maxY);
    placed.page = page;
    placed.source = SDL_Rect{cell.x, cell.y, ink.w + 2 * kMargin, ink.h + 2 * kMargin};
    placed.left = ink.x - penX - kMargin;
    // With a baseline at row 20 and ink from row 5, the ink rises 15 above the baseline and `top`
    // is 16 with the margin.
    placed.top = baseline - ink.y + kMargin;
  }
  SDL_UnlockSurface(rendered.get());
  return placed;
}

bool GlyphAtlas::Reserve(int width, int height, SDL_Texture*& page, SDL_Point& at) {
  if (width > kPageSize || height > kPageSize) return false;
  // With the cursor at 1010, a cell 20 wide would end at 1030, past 1024, so it starts a shelf
  // below this one's tallest cell.
  if (!m_pages.empty() && m_cursorX + width > kPageSize) {  // next shelf
    m_shelfY += m_shelfHeight;
    m_cursorX = m_shelfHeight = 0;
  }
  // Earlier pages stay for the glyphs already on them but take no more cells.
  if (m_pages.empty() || m_shelfY + height > kPageSize) {
    TexturePtr fresh(
        SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kPageSize, kPageSize));
    if (!fresh) {
      LogError(std::string("cannot create a glyph page: ") + SDL_GetError());
      return false;
    }
    // A new texture's content is undefined; the margins must be clear.
    const std::vector<Uint32> clear(static_cast<std::size_t>(kPageSize) * kPageSize, 0u);
    SDL_UpdateTexture(fresh.get(), nullptr, clear.data(), kPageSize * 4);
    SDL_SetTextureBlendMode(fresh.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(fresh.get(), SDL_ScaleModeLinear);
    m_pages.push_back(std::move(fresh));
    m_cursorX = m_shelfY = m_shelfHeight = 0;
  }
  page = m_pages.back().get();
  at = SDL_Point{m_cursorX, m_shelfY};
  m_cursorX += width;
  m_shelfHeight = std::max(m_shelfHeight, height);
  return true;
}

}  // namespace engine
