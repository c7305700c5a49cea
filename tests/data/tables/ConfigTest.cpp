/*
 * Pins how a table cell's text becomes a number, whatever locale the process runs in. The Set
 * readers turn blank or malformed text into 0, while the Try readers return an empty optional so
 * that a caller can tell a bad cell from a real zero. Case tables cover spacing, signs, range and
 * trailing text, and the last test repeats a few reads under a decimal-comma locale.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <locale>
#include <string>
#include <string_view>

#include "base/Config.h"

namespace riftguard {
namespace {

struct IntCase {
  std::string_view text;
  std::int32_t expected;
};

TEST(ConfigCellReaders, SetIntValue) {
  // Outer whitespace is dropped, but the whole remainder must be one number: "12abc" gives 0, not
  // 12, and "- 3" fails on its inner space. The lowest value is written as -2147483647 - 1 because
  // 2147483648 does not fit a 32-bit int literal.
  const IntCase cases[] = {
      {"", 0},
      {"7", 7},
      {" 7 ", 7},
      {"\t-12\r", -12},
      {"+5", 5},
      {"abc", 0},
      {"12abc", 0},
      {"1.5", 0},
      {"- 3", 0},
      {"+-3", 0},
      {"++3", 0},
      {"+", 0},
      {"-", 0},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"2147483648", 0},  // out of 32-bit range
      {"0x10", 0},
      {"1 2", 0},
  };
  for (const IntCase& c : cases) EXPECT_EQ(Config::SetIntValue(c.text), c.expected) << "cell \"" << c.text << "\"";
}

struct FloatCase {
  std::string_view text;
  float expected;
};

// The words inf and nan read 0, and so does an overflowing 1e60, so none of these cells yields a
// non-finite float.
const FloatCase kFloatCases[] = {
    {"", 0.0f},        {"2.5", 2.5f},     {" 7 ", 7.0f}, {"-0.25", -0.25f}, {"+1.5", 1.5f},
    {"1e2", 100.0f},   {"1.5E-1", 0.15f}, {".5", 0.5f},  {"3", 3.0f},       {"abc", 0.0f},
    {"1,5", 0.0f},     {"1.5x", 0.0f},    {"inf", 0.0f}, {"nan", 0.0f},     {"1e60", 0.0f},  // beyond float range
    {"\t0.1\r", 0.1f},
};

TEST(ConfigCellReaders, SetFloatValue) {
  for (const FloatCase& c : kFloatCases)
    EXPECT_FLOAT_EQ(Config::SetFloatValue(c.text), c.expected) << "cell \"" << c.text << "\"";
}

TEST(ConfigCellReaders, TryReadersTellMalformedFromZero) {
  EXPECT_EQ(Config::TryIntValue("0"), 0);
  EXPECT_EQ(Config::TryIntValue("x"), std::nullopt);
  EXPECT_EQ(Config::TryIntValue(""), std::nullopt);
  EXPECT_EQ(Config::TryFloatValue("0.0"), 0.0f);
  EXPECT_EQ(Config::TryFloatValue("0.0.1"), std::nullopt);
}

// A decimal comma locale, for C++ streams, whatever locales the system has.
struct CommaDecimal : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};

// A phone set to German must read the tables like any other.
TEST(ConfigCellReaders, IgnoreTheProcessLocale) {
  // The new locale owns the facet and deletes it, so nothing here frees it. The call returns the
  // old global locale, kept for the end of the test.
  const std::locale previousGlobal = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
  // Copied into a string because a later setlocale call may overwrite the buffer it returns.
  const std::string previousC = std::setlocale(LC_ALL, nullptr);
  // The C locale too, where the system has a German one.
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "German"}) {
    // An unknown name returns null and changes nothing, so the loop ends at the first name the
    // system has, or with the C locale as it was.
    if (std::setlocale(LC_NUMERIC, name)) break;
  }
  EXPECT_FLOAT_EQ(Config::SetFloatValue("1.5"), 1.5f);
  EXPECT_FLOAT_EQ(Config::SetFloatValue("1,5"), 0.0f);
  EXPECT_EQ(Config::SetIntValue("1500"), 1500);
  // Both locales are process-wide and would leak into later tests. The checks above are EXPECTs,
  // which do not return early, so this is reached even when one fails.
  std::setlocale(LC_ALL, previousC.c_str());
  std::locale::global(previousGlobal);
}

}  // namespace
}  // namespace riftguard
