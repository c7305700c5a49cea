#pragma once
#include <cstddef>
#include <span>
#include <vector>

namespace engine {

// One measured character of the text being laid out.
struct ShapedGlyph {
  char32_t codepoint = 0;
  std::size_t run = 0;     // index of the TextRun it came from
  float advance = 0.f;     // 0 for '\n'
  float kerning = 0.f;     // with the glyph before it; ignored at a line start
};

// A line as a range of glyphs. [begin, drawnEnd) is drawn; [drawnEnd, end)
// holds the spaces at the line end and the '\n', which take no room but are
// still characters of this line.
struct LineSpan {
  std::size_t begin = 0;
  std::size_t drawnEnd = 0;
  std::size_t end = 0;
  float width = 0.f;  // of the drawn glyphs
};

// Splits at every '\n' and, when `wrap` is set, greedily at the last allowed
// break that keeps the line within `maxWidth`; a word with no allowed break
// that fits is split between characters. Every line holds at least one glyph
// so narrow boxes still terminate. A text ending in '\n' ends with an empty line.
std::vector<LineSpan> BreakLines(std::span<const ShapedGlyph> glyphs, float maxWidth, bool wrap);

// Float sums of advances that land exactly on the box edge still fit.
bool FitsWithin(float extent, float limit);

}  // namespace engine
