#pragma once
#include <unordered_map>
#include <vector>

#include "engine/backends/sdl/FontFace.h"

namespace engine {

// Faces tried in order for each character: a glyph one face lacks comes
// from the next, so text never shows a replacement box. Sizes are in
// whatever unit the caller draws in (the font's em is `size` of them);
// line height and ascent come from the first face.
class FontChain {
 public:
  explicit FontChain(std::vector<FontFace*> faces) : m_faces(std::move(faces)) {}

  bool Empty() const { return m_faces.empty(); }
  const std::vector<FontFace*>& Faces() const { return m_faces; }

  // The first face that has a glyph for the code point; null for control
  // characters and for what no face has.
  FontFace* FaceFor(char32_t codepoint) const;
  bool Covers(char32_t codepoint) const { return FaceFor(codepoint) != nullptr; }

  // 0 for what FaceFor finds no face for (nothing is drawn there).
  float Advance(char32_t codepoint, float size) const;
  float LineHeight(float size) const;
  float Ascent(float size) const;

 private:
  struct Glyph {
    FontFace* face = nullptr;
    int referenceAdvance = 0;
  };
  const Glyph& Lookup(char32_t codepoint) const;

  std::vector<FontFace*> m_faces;
  mutable std::unordered_map<char32_t, Glyph> m_glyphs;  // filled as characters are asked for
};

}  // namespace engine
