#include "engine/core/text/CharacterClass.h"

#include <string_view>

namespace engine {
namespace {

struct CodepointRange {
  char32_t first;
  char32_t last;
};

// Half-width katakana (FF61..FF9F) is left out on purpose: it is drawn narrow.
constexpr CodepointRange kCjkRanges[] = {
    {0x1100, 0x115F},    // Hangul Jamo (leading consonants)
    {0x2E80, 0x2FDF},    // CJK and Kangxi radicals
    {0x3000, 0x303F},    // CJK symbols and punctuation
    {0x3040, 0x30FF},    // Hiragana, Katakana
    {0x3100, 0x31FF},    // Bopomofo, Hangul compatibility Jamo, strokes, phonetic extensions
    {0x3200, 0x33FF},    // enclosed letters, compatibility squares
    {0x3400, 0x4DBF},    // CJK extension A
    {0x4E00, 0x9FFF},    // CJK unified ideographs
    {0xA960, 0xA97F},    // Hangul Jamo extended A
    {0xAC00, 0xD7FF},    // Hangul syllables, Jamo extended B
    {0xF900, 0xFAFF},    // CJK compatibility ideographs
    {0xFE30, 0xFE4F},    // CJK compatibility forms
    {0xFF01, 0xFF60},    // full-width ASCII and brackets
    {0xFFE0, 0xFFE6},    // full-width signs
    {0x20000, 0x3FFFF},  // supplementary ideographic planes
};

constexpr std::u32string_view kNoLineStart = U"。，、！？」』）.,!?：；．】》〉〕］｝)]}:;";
constexpr std::u32string_view kNoLineEnd = U"「『（【《〈〔［｛([{";

}  // namespace

bool IsCjk(char32_t codepoint) {
  for (const CodepointRange& range : kCjkRanges) {
    if (codepoint >= range.first && codepoint <= range.last) return true;
  }
  return false;
}

bool IsBreakingSpace(char32_t codepoint) { return codepoint == U' '; }

bool CannotStartLine(char32_t codepoint) { return kNoLineStart.find(codepoint) != std::u32string_view::npos; }

bool CannotEndLine(char32_t codepoint) { return kNoLineEnd.find(codepoint) != std::u32string_view::npos; }

bool CanBreakBetween(char32_t before, char32_t after) {
  // Breaks go after a run of spaces, never inside it; the spaces hang at the line end.
  if (IsBreakingSpace(after) || CannotStartLine(after)) return false;
  if (IsBreakingSpace(before)) return true;
  if (CannotEndLine(before)) return false;
  return IsCjk(before) || IsCjk(after);
}

}  // namespace engine
