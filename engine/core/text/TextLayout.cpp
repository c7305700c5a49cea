/*
 * Places styled runs in a box in stages. ShapeRuns decodes and measures the runs into one flat
 * glyph list, BreakLines splits that list into spans, and LayoutText decides how many lines fit,
 * aligns the block and has PlaceRuns turn each shown span back into styled pieces. Glyphs keep
 * their run index throughout, which is how the style is found again after breaking. BestFitSize
 * and PreferredSize repeat the whole layout with altered settings.
 */
#include "engine/core/text/TextLayout.h"

#include <algorithm>

#include "engine/core/text/LineBreaker.h"
#include "engine/core/text/Utf8.h"

namespace engine {
namespace {

std::vector<ShapedGlyph> ShapeRuns(const ITextMetrics& metrics, const std::vector<TextRun>& runs,
                                   const TextLayoutSettings& settings) {
  std::vector<ShapedGlyph> glyphs;
  for (std::size_t run = 0; run < runs.size(); ++run) {
    const std::string& text = runs[run].text;
    for (std::size_t offset = 0; offset < text.size();) {
      const Utf8Decoded decoded = DecodeUtf8At(text, offset);
      offset += decoded.length;
      ShapedGlyph glyph{decoded.codepoint, run, 0.f, 0.f};
      if (glyph.codepoint != U'\n') {
        glyph.advance = metrics.Advance(settings.font, settings.size, glyph.codepoint);
        // Kerning is taken across run borders too, but not after a '\n', where the glyph starts a
        // line.
        if (!glyphs.empty() && glyphs.back().codepoint != U'\n') {
          glyph.kerning = metrics.Kerning(settings.font, settings.size, glyphs.back().codepoint, glyph.codepoint);
        }
      }
      glyphs.push_back(glyph);
    }
  }
  return glyphs;
}

// Fractions of the free space left of / above the text block.
float HorizontalShare(TextAlignment alignment) {
  switch (alignment) {
    case TextAlignment::UpperCenter:
    case TextAlignment::MiddleCenter:
    case TextAlignment::LowerCenter: return 0.5f;
    case TextAlignment::UpperRight:
    case TextAlignment::MiddleRight:
    case TextAlignment::LowerRight: return 1.f;
    default: return 0.f;
  }
}

float VerticalShare(TextAlignment alignment) {
  switch (alignment) {
    case TextAlignment::MiddleLeft:
    case TextAlignment::MiddleCenter:
    case TextAlignment::MiddleRight: return 0.5f;
    case TextAlignment::LowerLeft:
    case TextAlignment::LowerCenter:
    case TextAlignment::LowerRight: return 1.f;
    default: return 0.f;
  }
}

// Starts a new piece at the line start and wherever the run index changes. Kerning is added before
// a piece's x is taken, so it shifts the new piece rather than widening the previous one.
std::vector<PlacedGlyphRun> PlaceRuns(const std::vector<ShapedGlyph>& glyphs, const LineSpan& span,
                                      const std::vector<TextRun>& runs, float lineX) {
  std::vector<PlacedGlyphRun> placed;
  float x = lineX;
  for (std::size_t i = span.begin; i < span.drawnEnd; ++i) {
    const ShapedGlyph& glyph = glyphs[i];
    if (i > span.begin) x += glyph.kerning;
    if (i == span.begin || glyph.run != glyphs[i - 1].run) {
      const TextRun& run = runs[glyph.run];
      placed.push_back({"", run.color, run.bold, run.italic, x, 0.f});
    }
    AppendUtf8(placed.back().text, glyph.codepoint);
    x += glyph.advance;
    // Updated after each glyph, so the width covers the advances and the kerning inside the piece.
    placed.back().width = x - placed.back().x;
  }
  return placed;
}

// Counts up to end, not drawnEnd, so trimmed spaces and the '\n' are included; BestFitSize needs
// this for its totals to agree.
int CountUtf16Units(const std::vector<ShapedGlyph>& glyphs, const LineSpan& span) {
  int units = 0;
  for (std::size_t i = span.begin; i < span.end; ++i) units += Utf16Units(glyphs[i].codepoint);
  return units;
}

}  // namespace

TextLayout LayoutText(const ITextMetrics& metrics, const std::vector<TextRun>& runs,
                      const TextLayoutSettings& settings) {
  const std::vector<ShapedGlyph> glyphs = ShapeRuns(metrics, runs, settings);
  const std::vector<LineSpan> spans = BreakLines(glyphs, settings.width, settings.wrap);
  const float lineHeight = metrics.LineHeight(settings.font, settings.size);
  const float lineStep = lineHeight * settings.lineSpacing;

  std::size_t shown = spans.size();
  if (!settings.overflowVertical) {
    shown = 0;
    // The last line needs its full height, not a step. With line height 24, spacing 1.5 and a box
    // of 60, the second line ends at 36 + 24 = 60 and is shown.
    while (shown < spans.size() && FitsWithin(static_cast<float>(shown) * lineStep + lineHeight, settings.height)) {
      ++shown;
    }
  }

  TextLayout layout;
  layout.lineCount = static_cast<int>(spans.size());
  if (shown > 0) layout.height = static_cast<float>(shown - 1) * lineStep + lineHeight;
  // y points up, so the free space is taken off the box height. For a block of 40 in a box of 100,
  // the top is at 100, 70 or 40 for upper, middle and lower alignment.
  const float top = settings.height - (settings.height - layout.height) * VerticalShare(settings.alignment);
  const float firstBaseline = top - metrics.Ascent(settings.font, settings.size);
  const float horizontalShare = HorizontalShare(settings.alignment);

  for (std::size_t k = 0; k < shown; ++k) {
    const LineSpan& span = spans[k];
    // Negative when an unwrapped line is wider than the box: a centred line of 140 in a width of
    // 100 starts at -20 and sticks out equally on both sides.
    const float lineX = (settings.width - span.width) * horizontalShare;
    layout.lines.push_back({PlaceRuns(glyphs, span, runs, lineX), span.width,
                            firstBaseline - static_cast<float>(k) * lineStep});
    layout.width = std::max(layout.width, span.width);
    layout.visibleCharacters += CountUtf16Units(glyphs, span);
  }
  return layout;
}

int BestFitSize(const ITextMetrics& metrics, const std::vector<TextRun>& runs, const TextLayoutSettings& settings,
                int minSize, int maxSize) {
  // Decodes run by run as ShapeRuns does, so malformed bytes count the same in both totals.
  int total = 0;
  for (const TextRun& run : runs) total += Utf16Length(run.text);
  TextLayoutSettings trial = settings;
  // Tries each size with a complete layout, largest first. minSize itself is returned without a
  // trial, also when it is not below maxSize.
  for (int size = maxSize; size > minSize; --size) {
    trial.size = static_cast<float>(size);
    if (LayoutText(metrics, runs, trial).visibleCharacters == total) return size;
  }
  return minSize;
}

glm::vec2 PreferredSize(const ITextMetrics& metrics, const std::vector<TextRun>& runs,
                        const TextLayoutSettings& settings) {
  // Both trials turn vertical cutting off, since a cut line would be missing from the width and
  // the height. The second keeps the caller's wrap setting.
  TextLayoutSettings unwrapped = settings;
  unwrapped.wrap = false;
  unwrapped.overflowVertical = true;
  TextLayoutSettings wrapped = settings;
  wrapped.overflowVertical = true;
  return {LayoutText(metrics, runs, unwrapped).width, LayoutText(metrics, runs, wrapped).height};
}

}  // namespace engine
