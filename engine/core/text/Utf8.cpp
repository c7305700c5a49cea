/*
 * Converts between UTF-8 and code points and counts UTF-16 units. DecodeUtf8At does all the
 * decoding; its callers advance by the length it returns, which is at least 1 even for malformed
 * input, so their loops end. Bad input becomes the replacement character in both directions
 * instead of an error.
 */
#include "engine/core/text/Utf8.h"

namespace engine {

// The offset must lie inside the text, because the lead byte is read unchecked.
Utf8Decoded DecodeUtf8At(std::string_view text, std::size_t offset) {
  const auto lead = static_cast<unsigned char>(text[offset]);
  if (lead < 0x80) return {lead, 1};

  // The allowed range of the second byte is what rules out overlong forms,
  // surrogates (ED A0..BF) and values past U+10FFFF (F4 90..).
  std::size_t length = 0;
  char32_t value = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    value = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    value = lead & 0x0Fu;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    value = lead & 0x07u;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return {kReplacementCharacter, 1};
  }

  for (std::size_t i = 1; i < length; ++i) {
    // A broken sequence consumes only the bytes accepted so far, and the offending byte is decoded
    // afresh. E2 82 41 gives one replacement of length 2, then 'A'.
    if (offset + i >= text.size()) return {kReplacementCharacter, i};
    const auto byte = static_cast<unsigned char>(text[offset + i]);
    if (byte < low || byte > high) return {kReplacementCharacter, i};
    // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    value = (value << 6) | (byte & 0x3Fu);
    // Only the second byte can have a narrowed range.
    low = 0x80;
    high = 0xBF;
  }
  return {value, length};
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string codepoints;
  for (std::size_t offset = 0; offset < text.size();) {
    const Utf8Decoded decoded = DecodeUtf8At(text, offset);
    codepoints.push_back(decoded.codepoint);
    offset += decoded.length;
  }
  return codepoints;
}

void AppendUtf8(std::string& out, char32_t codepoint) {
  // Surrogates and values beyond Unicode have no valid UTF-8 form.
  if ((codepoint >= 0xD800 && codepoint <= 0xDFFF) || codepoint > 0x10FFFF) codepoint = kReplacementCharacter;
  const auto byte = [&out](char32_t bits) { out.push_back(static_cast<char>(static_cast<unsigned char>(bits))); };
  if (codepoint < 0x80) {
    byte(codepoint);
  } else if (codepoint < 0x800) {
    // U+00E9 becomes C3 A9.
    byte(0xC0 | (codepoint >> 6));
    byte(0x80 | (codepoint & 0x3F));
  } else if (codepoint < 0x10000) {
    byte(0xE0 | (codepoint >> 12));
    byte(0x80 | ((codepoint >> 6) & 0x3F));
    byte(0x80 | (codepoint & 0x3F));
  } else {
    byte(0xF0 | (codepoint >> 18));
    byte(0x80 | ((codepoint >> 12) & 0x3F));
    byte(0x80 | ((codepoint >> 6) & 0x3F));
    byte(0x80 | (codepoint & 0x3F));
  }
}

std::string EncodeUtf8(std::u32string_view codepoints) {
  std::string out;
  for (const char32_t codepoint : codepoints) AppendUtf8(out, codepoint);
  return out;
}

// Code points above U+FFFF take a surrogate pair.
int Utf16Units(char32_t codepoint) { return codepoint > 0xFFFF ? 2 : 1; }

// Counts without building a string; a malformed sequence counts as its replacement character.
int Utf16Length(std::string_view text) {
  int units = 0;
  for (std::size_t offset = 0; offset < text.size();) {
    const Utf8Decoded decoded = DecodeUtf8At(text, offset);
    units += Utf16Units(decoded.codepoint);
    offset += decoded.length;
  }
  return units;
}

}  // namespace engine
