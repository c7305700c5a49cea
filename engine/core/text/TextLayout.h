#pragma once
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/render/DrawList.h"
#include "engine/core/text/ITextMetrics.h"
#include "engine/core/text/RichText.h"

namespace engine {

enum class TextAlignment {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

struct TextLayoutSettings {
  std::string font;
  float size = 24.f;
  float width = 0.f;   // the box, in draw-list units
  float height = 0.f;
  TextAlignment alignment = TextAlignment::UpperLeft;
  bool wrap = true;               // false: lines only end at '\n' and may run past the sides
  bool overflowVertical = false;  // false: lines below the box are cut
  float lineSpacing = 1.f;        // multiplies the font's line height
};

// A run's piece of one line.
struct PlacedGlyphRun {
  std::string text;  // valid UTF-8
  std::optional<Color> color;
  bool bold = false;
  bool italic = false;
  float x = 0.f;      // left edge, from the box's left edge
  float width = 0.f;
};

struct TextLine {
  std::vector<PlacedGlyphRun> runs;  // left to right; empty for a blank line
  float width = 0.f;
  float baselineY = 0.f;  // from the box's bottom edge, y up
};

struct TextLayout {
  std::vector<TextLine> lines;  // the lines that are shown, top to bottom
  float width = 0.f;            // widest shown line
  float height = 0.f;           // from the top of the first shown line to the bottom of the last
  int lineCount = 0;            // every line the text needs, including cut ones; 0 for no text
  int visibleCharacters = 0;    // UTF-16 units of the shown lines, their line-end spaces and '\n' included
};

// Lays runs out in a box whose origin is its bottom-left corner. Lines wrap
// after spaces and between CJK characters (closing punctuation never starts a
// line, opening brackets never end one); spaces at a line end are not drawn.
// Line k's top is k * lineHeight * lineSpacing below the block's top; a line
// is cut, with everything after it, when its bottom falls below the box.
TextLayout LayoutText(const ITextMetrics& metrics, const std::vector<TextRun>& runs, const TextLayoutSettings& settings);

// The largest size from maxSize down to minSize at which every character is
// shown; minSize when none is. Only cut lines hide characters, so without
// wrapping only the height limits it, and with vertical overflow it is maxSize.
int BestFitSize(const ITextMetrics& metrics, const std::vector<TextRun>& runs, const TextLayoutSettings& settings,
                int minSize, int maxSize);

// x: the width without wrapping; y: the height of every line wrapped at settings.width.
glm::vec2 PreferredSize(const ITextMetrics& metrics, const std::vector<TextRun>& runs,
                        const TextLayoutSettings& settings);

}  // namespace engine
