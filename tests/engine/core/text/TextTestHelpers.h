/*
 * Gives text tests readable failure output and ready-made inputs. The PrintTo overloads sit in the
 * engine namespace beside the types they print, because GoogleTest finds them by
 * argument-dependent lookup. The other helpers build colours and layout settings, and flatten a
 * finished layout into plain strings.
 */
#pragma once
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/text/TextLayout.h"

namespace engine {

inline void PrintTo(const Color& c, std::ostream* out) {
  *out << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

inline void PrintTo(const TextRun& run, std::ostream* out) {
  *out << "{\"" << run.text << "\"";
  if (run.color) {
    *out << " ";
    PrintTo(*run.color, out);
  }
  if (run.bold) *out << " bold";
  if (run.italic) *out << " italic";
  *out << "}";
}

// Channels run from 0 to 255 and are divided by 255, so Rgba(255, 0, 51) gives (1, 0, 0.2, 1).
// Nothing clamps values outside that range.
inline Color Rgba(int r, int g, int b, int a = 255) {
  return {static_cast<float>(r) / 255.f, static_cast<float>(g) / 255.f, static_cast<float>(b) / 255.f,
          static_cast<float>(a) / 255.f};
}

// Font size 20 with the headless metrics gives round numbers: Latin 11,
// CJK 20, space 6, line height 24, ascent 18.
inline constexpr float kTestFontSize = 20.f;

inline TextLayoutSettings Box(float width, float height) {
  TextLayoutSettings settings;
  settings.font = "Fonts/Test.ttf";
  settings.size = kTestFontSize;
  settings.width = width;
  settings.height = height;
  return settings;
}

// The drawn text of each shown line.
inline std::vector<std::string> LineTexts(const TextLayout& layout) {
  std::vector<std::string> texts;
  for (const TextLine& line : layout.lines) {
    std::string text;
    for (const PlacedGlyphRun& run : line.runs) text += run.text;
    texts.push_back(text);
  }
  return texts;
}

}  // namespace engine
