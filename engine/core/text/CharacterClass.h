#pragma once

namespace engine {

// Han, kana, Hangul, CJK punctuation and full-width forms: drawn one em wide,
// and a line may break between any two of them.
bool IsCjk(char32_t codepoint);

// Lines wrap after a run of these (U+0020 only: a no-break space keeps words together).
bool IsBreakingSpace(char32_t codepoint);

// Simple kinsoku: closing punctuation never starts a line, opening brackets never end one.
bool CannotStartLine(char32_t codepoint);
bool CannotEndLine(char32_t codepoint);

// Whether a wrapped line may end between `before` and `after`.
bool CanBreakBetween(char32_t before, char32_t after);

}  // namespace engine
