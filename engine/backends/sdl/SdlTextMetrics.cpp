/*
 * Answers each measurement from the font chain of that name, or from the rough headless numbers
 * when the chain is empty. The chain is looked up on every call, so no reference to one is kept
 * here.
 */
#include "engine/backends/sdl/SdlTextMetrics.h"

namespace engine {

float SdlTextMetrics::Advance(const std::string& font, float size, char32_t codepoint) const {
  const FontChain& chain = m_fonts->ChainFor(font);
  return chain.Empty() ? m_rough.Advance(font, size, codepoint) : chain.Advance(codepoint, size);
}

float SdlTextMetrics::LineHeight(const std::string& font, float size) const {
  const FontChain& chain = m_fonts->ChainFor(font);
  return chain.Empty() ? m_rough.LineHeight(font, size) : chain.LineHeight(size);
}

float SdlTextMetrics::Ascent(const std::string& font, float size) const {
  const FontChain& chain = m_fonts->ChainFor(font);
  return chain.Empty() ? m_rough.Ascent(font, size) : chain.Ascent(size);
}

}  // namespace engine
