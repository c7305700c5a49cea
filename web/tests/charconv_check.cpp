// The browser build's floating-point to_chars/from_chars give what the
// standard library gives natively; run under node by scripts/test. The
// expected texts are the standard's (libstdc++ prints the same).
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>

namespace {

// Counted by Expect; main prints them and takes the exit code from g_failed.
int g_passed = 0, g_failed = 0;

// A failed check prints its message and the run goes on, so one run lists every mismatch.
void Expect(bool ok, const std::string& what) {
  if (ok) {
    ++g_passed;
  } else {
    ++g_failed;
    std::printf("FAIL %s\n", what.c_str());
  }
}

// The shortest text that reads back as the same T. The type matters: a float widened to double
// would need more digits.
template <class T>
std::string Text(T value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  // to_chars writes no terminating zero, so the end comes from result.ptr.
  return std::string(buffer, result.ptr);
}

template <class T>
std::string Fixed(T value) {
  // Fixed notation writes out every integer digit: 39 for the largest float, 309 for the largest
  // double.
  char buffer[512];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  return std::string(buffer, result.ptr);
}

// plain is expected from the call without a format, fixed from the one with chars_format::fixed.
struct Shortest {
  float value;
  const char* plain;
  const char* fixed;
};

// Without a format the shorter notation wins: 1e10 is 5 characters as 1e+10 but 11 in full, while
// 100 stays as it is. 123456789 has no exact float, so its nearest neighbour 123456792 is printed.
constexpr Shortest kFloats[] = {
    {0.f, "0", "0"},           {-0.f, "-0", "-0"},           {1.f, "1", "1"},
    {1.5f, "1.5", "1.5"},      {0.1f, "0.1", "0.1"},         {-2.25f, "-2.25", "-2.25"},
    {100.f, "100", "100"},     {1e10f, "1e+10", "10000000000"}, {123456.f, "123456", "123456"}, {123456789.f, "123456792", "123456792"},
    {1e-5f, "1e-05", "0.00001"}, {0.3f, "0.3", "0.3"},        {16777216.f, "16777216", "16777216"},
    {3.4028235e38f, "3.4028235e+38", "340282346638528859811704183484516925440"},
    {1.2e-3f, "0.0012", "0.0012"},
};

// consumed is how far the returned pointer moved from the start of the text.
struct Parse {
  const char* text;
  std::chars_format format;
  std::errc error;
  std::size_t consumed;
  float value;
};

// The edge cases are where reading stops. An exponent without digits is left unread, so "2e"
// consumes 1; fixed stops before the e, and scientific refuses a text without an exponent. A
// leading plus or space is an error that consumes nothing, but an overflow such as "1e999" still
// consumes all 5 characters.
constexpr Parse kParses[] = {
    {"1.5", std::chars_format::general, std::errc(), 3, 1.5f},
    {"-0.25", std::chars_format::general, std::errc(), 5, -0.25f},
    {"2e3", std::chars_format::general, std::errc(), 3, 2000.f},
    {"2e3", std::chars_format::fixed, std::errc(), 1, 2.f},
    {"2e", std::chars_format::general, std::errc(), 1, 2.f},
    {"7.", std::chars_format::general, std::errc(), 2, 7.f},
    {".5", std::chars_format::general, std::errc(), 2, 0.5f},
    {"+1", std::chars_format::general, std::errc::invalid_argument, 0, 0.f},
    {" 1", std::chars_format::general, std::errc::invalid_argument, 0, 0.f},
    {"abc", std::chars_format::general, std::errc::invalid_argument, 0, 0.f},
    {".", std::chars_format::general, std::errc::invalid_argument, 0, 0.f},
    {"-", std::chars_format::general, std::errc::invalid_argument, 0, 0.f},
    {"1e999", std::chars_format::general, std::errc::result_out_of_range, 5, 0.f},
    {"12abc", std::chars_format::general, std::errc(), 2, 12.f},
    {"1.5", std::chars_format::scientific, std::errc::invalid_argument, 0, 0.f},
    {"1.5e1", std::chars_format::scientific, std::errc(), 5, 15.f},
};

}  // namespace

int main() {
  for (const Shortest& c : kFloats) {
    // Compared as text because -0 and 0 are equal as numbers, and only the text shows a lost sign.
    Expect(Text(c.value) == c.plain, "to_chars(" + std::string(c.plain) + ") gave " + Text(c.value));
    Expect(Fixed(c.value) == c.fixed, "fixed to_chars(" + std::string(c.fixed) + ") gave " + Fixed(c.value));
  }
  // These use the double overload, where a third needs 16 digits.
  Expect(Text(0.1) == "0.1", "double 0.1 gave " + Text(0.1));
  Expect(Text(1.0 / 3.0) == "0.3333333333333333", "double 1/3 gave " + Text(1.0 / 3.0));
  Expect(Text(std::nan("")) == "nan" && Text(-INFINITY) == "-inf", "nan and -inf");
  char tiny[2];
  // 1.25 needs four characters and the buffer has two.
  Expect(std::to_chars(tiny, tiny + 2, 1.25f).ec == std::errc::value_too_large, "a short buffer is too small");

  for (const Parse& c : kParses) {
    float value = 0.f;
    const char* end = c.text + std::strlen(c.text);
    const auto result = std::from_chars(c.text, end, value, c.format);
    // The value counts only on success; in the error rows the table's 0 is never compared.
    const bool ok = result.ec == c.error && static_cast<std::size_t>(result.ptr - c.text) == c.consumed &&
                    (c.error != std::errc() || value == c.value);
    Expect(ok, std::string("from_chars(\"") + c.text + "\") read " + std::to_string(result.ptr - c.text) +
                   " characters as " + std::to_string(value));
  }
  // Every float text round-trips through both.
  for (float v = -1000.f; v < 1000.f; v += 0.37f) {
    float back = 0.f;
    const std::string text = Text(v);
    std::from_chars(text.data(), text.data() + text.size(), back);
    // Only failures go through Expect, so the roughly 5,400 values tried do not swell the passed
    // count. Repeatedly adding 0.37 gathers rounding error, which yields texts with many digits.
    if (back != v) Expect(false, "round trip of " + text);
  }
  std::printf("%d passed, %d failed\n", g_passed, g_failed);
  return g_failed == 0 ? 0 : 1;
}
