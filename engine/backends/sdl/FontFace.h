#pragma once
#include <cstdint>
#include <memory>

#include "engine/backends/sdl/SdlHandles.h"
#include "engine/backends/sdl/SystemFonts.h"

namespace engine {

// One opened face. It is measured at a fixed reference size, so metrics
// scale linearly to any size, and rasterised through a second handle that
// is resized to whatever pixel size a glyph is wanted at.
class FontFace {
 public:
  static constexpr int kReferencePixels = 256;

  // Null, with a warning, when SDL_ttf cannot open the face.
  static std::unique_ptr<FontFace> Open(const FontFile& file, std::uint32_t key);

  const FontFile& File() const { return m_file; }
  // Tells faces apart in the glyph cache.
  std::uint32_t Key() const { return m_key; }

  bool Provides(char32_t codepoint) const;
  // In pixels at the reference size.
  int ReferenceAdvance(char32_t codepoint) const;
  int ReferenceAscent() const;
  int ReferenceLineSkip() const;

  // The raster handle at `pixels` per em; null if SDL_ttf refuses the size.
  TTF_Font* AtPixelSize(int pixels);

 private:
  FontFace(FontFile file, std::uint32_t key, FontPtr reference, FontPtr raster);

  FontFile m_file;
  std::uint32_t m_key;
  FontPtr m_reference;
  FontPtr m_raster;
  int m_rasterPixels = kReferencePixels;
};

}  // namespace engine
