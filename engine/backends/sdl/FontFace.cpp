#include "engine/backends/sdl/FontFace.h"

#include "engine/core/app/Log.h"

namespace engine {

std::unique_ptr<FontFace> FontFace::Open(const FontFile& file, std::uint32_t key) {
  std::unique_ptr<FontFace> face = Later(file, key);
  if (!face->Opened()) return nullptr;
  return face;
}

std::unique_ptr<FontFace> FontFace::Later(const FontFile& file, std::uint32_t key) {
  return std::unique_ptr<FontFace>(new FontFace(file, key));
}

bool FontFace::Opened() const {
  if (m_tried) return m_reference && m_raster;
  m_tried = true;
  FontPtr reference(TTF_OpenFontIndex(m_file.path.c_str(), kReferencePixels, m_file.index));
  FontPtr raster(reference ? TTF_OpenFontIndex(m_file.path.c_str(), kReferencePixels, m_file.index) : nullptr);
  if (!reference || !raster) {
    LogWarning("cannot open the font " + m_file.path + " #" + std::to_string(m_file.index) + ": " + TTF_GetError());
    return false;
  }
  // Unhinted outlines measure the same at every size.
  TTF_SetFontHinting(reference.get(), TTF_HINTING_NONE);
  TTF_SetFontHinting(raster.get(), TTF_HINTING_LIGHT);
  m_reference = std::move(reference);
  m_raster = std::move(raster);
  return true;
}

bool FontFace::Provides(char32_t codepoint) const {
  return Opened() && TTF_GlyphIsProvided32(m_reference.get(), static_cast<Uint32>(codepoint)) != 0;
}

int FontFace::ReferenceAdvance(char32_t codepoint) const {
  int advance = 0;
  if (!Opened() || TTF_GlyphMetrics32(m_reference.get(), static_cast<Uint32>(codepoint), nullptr, nullptr, nullptr,
                                      nullptr, &advance) != 0)
    return 0;
  return advance;
}

int FontFace::ReferenceAscent() const { return Opened() ? TTF_FontAscent(m_reference.get()) : 0; }

int FontFace::ReferenceLineSkip() const { return Opened() ? TTF_FontLineSkip(m_reference.get()) : 0; }

TTF_Font* FontFace::AtPixelSize(int pixels) {
  if (!Opened()) return nullptr;
  if (pixels != m_rasterPixels) {
    if (TTF_SetFontSize(m_raster.get(), pixels) != 0) return nullptr;
    m_rasterPixels = pixels;
  }
  return m_raster.get();
}

}  // namespace engine
