/*
 * Checks UTF-8 decoding, encoding and UTF-16 length counting against tables of byte sequences and
 * code points. Malformed input is expected to turn into replacement characters rather than to
 * fail, and whatever was decoded must survive being encoded and decoded again. A separate sweep
 * over two-byte strings checks that a single decoding step always consumes something and stays
 * inside the buffer.
 */
#include "engine/core/text/Utf8.h"

#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr char32_t kBad = kReplacementCharacter;

struct DecodeCase {
  const char* name;
  std::string_view bytes;
  std::u32string codepoints;
  // Code points above U+FFFF count as two units, so an emoji between two letters gives 1 + 2 + 1 =
  // 4.
  int utf16Units;
};

// A cut sequence gives one replacement for its valid beginning, and decoding resumes at the byte
// that broke it: E4 BD 'a' gives kBad, then 'a'. In E0 80 AF the second byte cannot follow E0, so
// all three bytes are replaced separately.
const DecodeCase kDecodeCases[] = {
    {"empty", "", U"", 0},
    {"ascii", "Go!", U"Go!", 3},
    {"two-byte latin", "caf\xC3\xA9", {U'c', U'a', U'f', 0xE9}, 4},
    {"simplified chinese", "你好", {0x4F60, 0x597D}, 2},
    {"japanese kana", "はい", {0x306F, 0x3044}, 2},
    {"emoji is a surrogate pair", "\xF0\x9F\x98\x80", {0x1F600}, 2},
    {"emoji between letters", "a\xF0\x9F\x98\x80" "b", {U'a', 0x1F600, U'b'}, 4},
    {"largest code point", "\xF4\x8F\xBF\xBF", {0x10FFFF}, 2},
    {"lone continuation byte", "\x80", {kBad}, 1},
    {"byte never valid", "\xFF" "a", {kBad, U'a'}, 2},
    {"two-byte cut at the end", "\xC3", {kBad}, 1},
    {"three-byte cut before ascii", "\xE4\xBD" "a", {kBad, U'a'}, 2},
    {"four-byte cut at the end", "\xF0\x9F\x98", {kBad}, 1},
    {"continuation missing mid-text", "\xE4" "a" "\xBD", {kBad, U'a', kBad}, 3},
    {"overlong two-byte slash", "\xC0\xAF", {kBad, kBad}, 2},
    {"overlong three-byte", "\xE0\x80\xAF", {kBad, kBad, kBad}, 3},
    {"encoded surrogate", "\xED\xA0\x80", {kBad, kBad, kBad}, 3},
    {"past U+10FFFF", "\xF4\x90\x80\x80", {kBad, kBad, kBad, kBad}, 4},
};

TEST(Utf8Test, DecodesCodePointsAndCountsUtf16Units) {
  for (const DecodeCase& c : kDecodeCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DecodeUtf8(c.bytes), c.codepoints);
    EXPECT_EQ(Utf16Length(c.bytes), c.utf16Units);
    // Whatever went in, what comes out is valid and decodes the same.
    EXPECT_EQ(DecodeUtf8(EncodeUtf8(c.codepoints)), c.codepoints);
  }
}

TEST(Utf8Test, DecodingAlwaysMovesForward) {
  // Every byte value in every position: each step must consume at least one byte.
  for (int lead = 0; lead < 256; ++lead) {
    for (int next = 0; next < 256; ++next) {
      const std::string bytes{static_cast<char>(lead), static_cast<char>(next)};
      const Utf8Decoded decoded = DecodeUtf8At(bytes, 0);
      // A length of 0 would trap a loop that advances by it at the same offset.
      ASSERT_GE(decoded.length, 1u) << lead << " " << next;
      ASSERT_LE(decoded.length, bytes.size()) << lead << " " << next;
    }
  }
}

struct EncodeCase {
  char32_t codepoint;
  std::string_view bytes;
};

const EncodeCase kEncodeCases[] = {
    {U'$', "$"},
    {0xA2, "\xC2\xA2"},
    {0x20AC, "\xE2\x82\xAC"},
    {0x10348, "\xF0\x90\x8D\x88"},
    {0xD800, "\xEF\xBF\xBD"},    // surrogates cannot be encoded
    {0x110000, "\xEF\xBF\xBD"},  // past the last code point
};

TEST(Utf8Test, EncodesCodePoints) {
  for (const EncodeCase& c : kEncodeCases) {
    SCOPED_TRACE(static_cast<unsigned>(c.codepoint));
    // The string starts non-empty so that overwriting it instead of appending to it would show.
    std::string out = "x";
    AppendUtf8(out, c.codepoint);
    EXPECT_EQ(out, "x" + std::string(c.bytes));
  }
}

}  // namespace
}  // namespace engine
