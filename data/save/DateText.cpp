/*
 * Turns calendar moments into the save's date text and back. Parsing eats a view from the front:
 * TakeNumber and TakeChar each report whether they matched, so one && chain checks the whole
 * layout and stops at the first mismatch.
 */
#include "data/save/DateText.h"

#include <cstdio>

namespace riftguard {
namespace {

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Reads 1 to maxDigits decimal digits from the front of text.
bool TakeNumber(std::string_view& text, int maxDigits, int& value) {
  int digits = 0;
  value = 0;
  // The digit limit makes an overlong field fail one step later: "20241/..." yields 2024 and
  // leaves "1", where '/' is expected.
  while (digits < maxDigits && !text.empty() && text.front() >= '0' && text.front() <= '9') {
    value = value * 10 + (text.front() - '0');
    text.remove_prefix(1);
    ++digits;
  }
  return digits > 0;
}

bool TakeChar(std::string_view& text, char c) {
  if (text.empty() || text.front() != c) return false;
  text.remove_prefix(1);
  return true;
}

}  // namespace

std::string ToDateText(const engine::CalendarTime& moment) {
  char text[40];
  std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d:%02d", moment.year, moment.month, moment.day, moment.hour,
                moment.minute, moment.second);
  return text;
}

std::optional<engine::CalendarTime> ParseDateText(std::string_view text) {
  engine::CalendarTime t;
  const bool wellFormed = TakeNumber(text, 4, t.year) && TakeChar(text, '/') && TakeNumber(text, 2, t.month) &&
                          TakeChar(text, '/') && TakeNumber(text, 2, t.day) && TakeChar(text, ' ') &&
                          TakeNumber(text, 2, t.hour) && TakeChar(text, ':') && TakeNumber(text, 2, t.minute) &&
                          TakeChar(text, ':') && TakeNumber(text, 2, t.second) && text.empty();
  // The month range is tested before DaysInMonth(), which indexes its table with month - 1. For
  // 2023/02/29 that gives 28, so 29 is refused.
  if (!wellFormed || t.year < 1 || t.month < 1 || t.month > 12 || t.day < 1 || t.day > DaysInMonth(t.year, t.month) ||
      t.hour > 23 || t.minute > 59 || t.second > 59) {
    return std::nullopt;
  }
  return t;
}

std::string NextResetDateText(std::int64_t utcNowSeconds) {
  // Adding a full day before clearing the time keeps the result later than now: exactly midnight
  // on 2024/11/18 gives 2024/11/19 00:00:00.
  engine::CalendarTime next = engine::ToCalendar(utcNowSeconds + 86400);
  next.hour = next.minute = next.second = 0;
  return ToDateText(next);
}

}  // namespace riftguard
