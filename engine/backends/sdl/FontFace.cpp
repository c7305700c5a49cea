/*
 * Opens one font file twice through SDL_ttf: one handle stays at the reference size and answers
 * coverage and metrics, the other changes size on demand for rasterising. Resizing for drawing
 * therefore cannot disturb measurements.
 */
#include "engine/backends/sdl/FontFace.h"

#include "engine/core/app/Log.h"

namespace engine {

std::unique_ptr<FontFace> FontFace::Open(const FontFile& file, std::uint32_t key) {
  FontPtr reference(TTF_OpenFontIndex(file.path.c_str(), kReferencePixels, file.index));
  // Tried only if the first open succeeded, so TTF_GetError still describes the first failure.
  FontPtr raster(reference ? TTF_OpenFontIndex(file.path.c_str(), kReferencePixels, file.index) : nullptr);
  if (!reference || !raster) {
    LogWarning("cannot open the font " + file.path + " #" + std::to_string(file.index) + ": " + TTF_GetError());
    return nullptr;
  }
  // Unhinted outlines measure the same at every size.
  TTF_SetFontHinting(reference.get(), TTF_HINTING_NONE);
  TTF_SetFontHinting(raster.get(), TTF_HINTING_LIGHT);
  return std::unique_ptr<FontFace>(new FontFace(file, key, std::move(reference), std::move(raster)));
}

FontFace::FontFace(FontFile file, std::uint32_t key, FontPtr reference, FontPtr raster)
    : m_file(std::move(file)), m_key(key), m_reference(std::move(reference)), m_raster(std::move(raster)) {}

bool FontFace::Provides(char32_t codepoint) const {
  return TTF_GlyphIsProvided32(m_reference.get(), static_cast<Uint32>(codepoint)) != 0;
}

int FontFace::ReferenceAdvance(char32_t codepoint) const {
  // A code point whose metrics cannot be read measures as zero.
  int advance = 0;
  if (TTF_GlyphMetrics32(m_reference.get(), static_cast<Uint32>(codepoint), nullptr, nullptr, nullptr, nullptr,
                         &advance) != 0)
    return 0;
  return advance;
}

int FontFace::ReferenceAscent() const { return TTF_FontAscent(m_reference.get()); }

int FontFace::ReferenceLineSkip() const { return TTF_FontLineSkip(m_reference.get()); }

// Callers share one handle, so a pointer obtained here changes size with the next call that asks
// for another.
TTF_Font* FontFace::AtPixelSize(int pixels) {
  if (pixels != m_rasterPixels) {
    if (TTF_SetFontSize(m_raster.get(), pixels) != 0) return nullptr;
    // Noted only after success, so a refused size is tried again instead of passing for current.
    m_rasterPixels = pixels;
  }
  return m_raster.get();
}

}  // namespace engine
