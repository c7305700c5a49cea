/*
 * Reads numbers out of table cells. A cell is trimmed, loses one plus sign and must then be a
 * number to its last character. The Try readers answer nullopt for anything else, and the Set
 * readers are built on them and turn that nullopt into 0.
 */
#include "base/Config.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace riftguard {
namespace {

// '\t' to '\r' covers tab, line feed, vertical tab, form feed and carriage return, whatever the
// locale.
bool IsCellSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view TrimSpace(std::string_view text) {
  while (!text.empty() && IsCellSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsCellSpace(text.back())) text.remove_suffix(1);
  return text;
}

// from_chars takes a leading '-' but not '+'; a '+' must be followed by the
// number itself, so "+-1" stays malformed.
std::string_view DropPlusSign(std::string_view text) {
  // "+5" becomes "5"; a lone "+" keeps its sign and then fails to parse.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
  return text;
}

template <class T, class... Format>
bool ParseWhole(std::string_view text, T& value, Format... format) {
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value, format...);
  // Both tests count: "12x" reads 12 without an error but stops before the end, while 3000000000
  // is read to the end and is out of range for an int32.
  return error == std::errc() && stop == end;
}

}  // namespace

std::optional<std::int32_t> Config::TryIntValue(std::string_view text) {
  const std::string_view number = DropPlusSign(TrimSpace(text));
  std::int32_t value = 0;
  if (number.empty() || !ParseWhole(number, value)) return std::nullopt;
  return value;
}

std::optional<float> Config::TryFloatValue(std::string_view text) {
  const std::string_view number = DropPlusSign(TrimSpace(text));
  float value = 0.0f;
  if (number.empty() || !ParseWhole(number, value, std::chars_format::general)) return std::nullopt;
  if (!std::isfinite(value)) return std::nullopt;  // "inf" and "nan" are no table values
  return value;
}

std::int32_t Config::SetIntValue(std::string_view text) { return TryIntValue(text).value_or(0); }

float Config::SetFloatValue(std::string_view text) { return TryFloatValue(text).value_or(0.0f); }

}  // namespace riftguard
