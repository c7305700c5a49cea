/*
 * Resolves each character to a face once and remembers the result, misses included, so measuring
 * and drawing share the same answer. Metrics are read at the reference size and scaled linearly.
 */
#include "engine/backends/sdl/FontChain.h"

namespace engine {
namespace {

constexpr float kReference = static_cast<float>(FontFace::kReferencePixels);

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

}  // namespace

const FontChain::Glyph& FontChain::Lookup(char32_t codepoint) const {
  auto it = m_glyphs.find(codepoint);
  if (it != m_glyphs.end()) return it->second;
  Glyph glyph;
  if (!IsControl(codepoint)) {
    for (FontFace* face : m_faces) {
      if (!face->Provides(codepoint)) continue;
      glyph = {face, face->ReferenceAdvance(codepoint)};
      break;
    }
  }
  // An unordered_map keeps its elements in place when it grows, so the returned reference outlives
  // later lookups.
  return m_glyphs.emplace(codepoint, glyph).first->second;
}

FontFace* FontChain::FaceFor(char32_t codepoint) const { return Lookup(codepoint).face; }

// At size 32, a reference advance of 128 gives 128 * 32 / 256 = 16.
float FontChain::Advance(char32_t codepoint, float size) const {
  return static_cast<float>(Lookup(codepoint).referenceAdvance) * size / kReference;
}

float FontChain::LineHeight(float size) const {
  return m_faces.empty() ? 0.f : static_cast<float>(m_faces.front()->ReferenceLineSkip()) * size / kReference;
}

float FontChain::Ascent(float size) const {
  return m_faces.empty() ? 0.f : static_cast<float>(m_faces.front()->ReferenceAscent()) * size / kReference;
}

}  // namespace engine
