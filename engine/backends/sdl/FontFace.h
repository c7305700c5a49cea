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
  // A face opened when first asked for a glyph: the fallbacks of a chain
  // (the other languages' faces, a few MB each) mostly never are. One that
  // cannot be opened then warns once and provides nothing.
  static std::unique_ptr<FontFace> Later(const FontFile& file, std::uint32_t key);

  const FontFile& File() const { return m_file; }
  // Tells faces apart in the glyph cache.
  std::uint32_t Key() const { return m_key; }
  // Whether SDL_ttf holds the face now (a later face opens at its first glyph).
  bool IsOpen() const { return m_reference != nullptr; }

  bool Provides(char32_t codepoint) const;
  // In pixels at the reference size.
  int ReferenceAdvance(char32_t codepoint) const;
  int ReferenceAscent() const;
  int ReferenceLineSkip() const;

  // The raster handle at `pixels` per em; null if SDL_ttf refuses the size.
  TTF_Font* AtPixelSize(int pixels);

 private:
  FontFace(FontFile file, std::uint32_t key) : m_file(std::move(file)), m_key(key) {}
  // Opens the handles the first time; false when they cannot be.
  bool Opened() const;

  FontFile m_file;
  std::uint32_t m_key;
  mutable bool m_tried = false;
  mutable FontPtr m_reference;
  mutable FontPtr m_raster;
  int m_rasterPixels = kReferencePixels;
};

}  // namespace engine
