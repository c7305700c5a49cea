/*
 * Cuts a glyph sequence into consecutive lines in one forward pass. BreakLines starts NextLine
 * where the previous line ended; NextLine scans to a '\n', an overflow or the end of the text, and
 * MakeLine trims and measures the result. Each line's end is the next one's begin, so no glyph is
 * skipped or counted twice.
 */
#include "engine/core/text/LineBreaker.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/text/CharacterClass.h"

namespace engine {
namespace {

constexpr float kFitTolerance = 1e-4f;  // relative to the limit

float MeasureDrawn(std::span<const ShapedGlyph> glyphs, std::size_t begin, std::size_t end) {
  float width = 0.f;
  for (std::size_t i = begin; i < end; ++i) width += glyphs[i].advance + (i > begin ? glyphs[i].kerning : 0.f);
  return width;
}

LineSpan MakeLine(std::span<const ShapedGlyph> glyphs, std::size_t begin, std::size_t contentEnd, std::size_t end) {
  std::size_t drawnEnd = contentEnd;
  while (drawnEnd > begin && IsBreakingSpace(glyphs[drawnEnd - 1].codepoint)) --drawnEnd;
  return {begin, drawnEnd, end, MeasureDrawn(glyphs, begin, drawnEnd)};
}

LineSpan NextLine(std::span<const ShapedGlyph> glyphs, std::size_t begin, float maxWidth, bool wrap) {
  float width = 0.f;
  std::optional<std::size_t> lastBreak;
  std::size_t i = begin;
  for (; i < glyphs.size() && glyphs[i].codepoint != U'\n'; ++i) {
    const ShapedGlyph& glyph = glyphs[i];
    const float step = glyph.advance + (i > begin ? glyph.kerning : 0.f);
    // Recorded before the overflow test, so a break directly in front of the overflowing glyph can
    // be used.
    if (i > begin && CanBreakBetween(glyphs[i - 1].codepoint, glyph.codepoint)) lastBreak = i;
    // Spaces never overflow: they hang past the edge and are trimmed.
    if (wrap && i > begin && !IsBreakingSpace(glyph.codepoint) && !FitsWithin(width + step, maxWidth)) {
      // Without a recorded break the line is cut before glyph i; i > begin here, so the line is
      // never empty.
      const std::size_t end = lastBreak.value_or(i);
      return MakeLine(glyphs, begin, end, end);
    }
    width += step;
  }
  const std::size_t end = i < glyphs.size() ? i + 1 : i;  // the '\n' belongs to the line it ends
  return MakeLine(glyphs, begin, i, end);
}

}  // namespace

// The tolerance has a floor for limits below 1; a limit of 200 accepts up to about 200.02.
bool FitsWithin(float extent, float limit) { return extent <= limit + kFitTolerance * std::max(1.f, std::abs(limit)); }

std::vector<LineSpan> BreakLines(std::span<const ShapedGlyph> glyphs, float maxWidth, bool wrap) {
  std::vector<LineSpan> lines;
  for (std::size_t begin = 0; begin < glyphs.size();) {
    lines.push_back(NextLine(glyphs, begin, maxWidth, wrap));
    begin = lines.back().end;
  }
  // The loop ends once the final '\n' is consumed, so the blank line after it is added here.
  if (!glyphs.empty() && glyphs.back().codepoint == U'\n') {
    lines.push_back({glyphs.size(), glyphs.size(), glyphs.size(), 0.f});
  }
  return lines;
}

}  // namespace engine
