#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

struct Utf8Decoded {
  char32_t codepoint = 0;
  std::size_t length = 0;  // bytes consumed, always at least 1
};

// Decodes the code point starting at `offset` (which must be inside `text`).
// An ill-formed sequence (stray continuation byte, overlong form, surrogate,
// value past U+10FFFF, truncation) yields U+FFFD and consumes only its longest
// valid-looking prefix, so a loop over the text always moves forward.
Utf8Decoded DecodeUtf8At(std::string_view text, std::size_t offset);
std::u32string DecodeUtf8(std::string_view text);

// Surrogates and values past U+10FFFF are written as U+FFFD.
void AppendUtf8(std::string& out, char32_t codepoint);
std::string EncodeUtf8(std::u32string_view codepoints);

// The game counts characters in 16-bit units: anything past U+FFFF is two.
int Utf16Units(char32_t codepoint);
int Utf16Length(std::string_view text);

}  // namespace engine
