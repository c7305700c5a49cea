#pragma once
#include "engine/backends/sdl/FontLibrary.h"
#include "engine/core/text/HeadlessTextMetrics.h"
#include "engine/core/text/ITextMetrics.h"

namespace engine {

// Measures with the same font chains the text is drawn with. Sizes are the
// font's em in draw-list units and every answer is in those units: the
// chain is measured once at a reference pixel size and scaled linearly, so
// a layout made in canvas units stays right at any window size (drawing
// multiplies by the canvas scale). Without any system font the rough
// headless numbers stand in.
class SdlTextMetrics final : public ITextMetrics {
 public:
  explicit SdlTextMetrics(FontLibrary& fonts) : m_fonts(&fonts) {}

  float Advance(const std::string& font, float size, char32_t codepoint) const override;
  float LineHeight(const std::string& font, float size) const override;
  float Ascent(const std::string& font, float size) const override;

 private:
  FontLibrary* m_fonts;
  HeadlessTextMetrics m_rough;
};

}  // namespace engine
