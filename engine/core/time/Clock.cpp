/*
 * Supplies the frame loop's two clocks and converts between Unix seconds and calendar fields. The
 * system clock measures elapsed time on the steady clock, so changes to the wall clock don't
 * disturb it, and reads dates separately. The fixed-step clock derives both from one elapsed
 * counter, which grows at each BeginFrame. The conversions count years from March, which puts the
 * leap day at the year's end.
 */
#include "engine/core/time/Clock.h"

#include <cmath>
#include <ctime>

namespace engine {

SystemClock::SystemClock() : m_start(std::chrono::steady_clock::now()) {}

double SystemClock::RealSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
}

std::int64_t SystemClock::UnixSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

std::int64_t SystemClock::LocalOffsetSeconds() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_gmtoff;
}

FixedStepClock::FixedStepClock(double frameSeconds, std::int64_t startUnixSeconds,
                               std::int64_t localOffsetSeconds)
    : m_frameSeconds(frameSeconds), m_startUnix(startUnixSeconds), m_localOffset(localOffsetSeconds) {}

void FixedStepClock::BeginFrame() {
  m_elapsed += m_frameSeconds;
}

std::int64_t FixedStepClock::UnixSeconds() {
  // Rounds down, so the date moves only once a whole second has built up: 1.9 elapsed seconds add
  // 1.
  return m_startUnix + static_cast<std::int64_t>(std::floor(m_elapsed));
}

// Days-from-civil conversion (proleptic Gregorian), exact for any year.
std::int64_t FromCalendar(const CalendarTime& t) {
  int y = t.year - (t.month <= 2 ? 1 : 0);
  // Floor division for negative years: -1 becomes -400 / 400 = -1, which leaves yoe at 399 rather
  // than negative.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned mp = static_cast<unsigned>(t.month + (t.month > 2 ? -3 : 9));
  const unsigned doy = (153 * mp + 2) / 5 + static_cast<unsigned>(t.day) - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 1970-01-01 has y 1969, era 4 and doe 135080, and 584388 + 135080 - 719468 gives day 0.
  const std::int64_t days = era * 146097 + static_cast<std::int64_t>(doe) - 719468;
  return days * 86400 + t.hour * 3600 + t.minute * 60 + t.second;
}

CalendarTime ToCalendar(std::int64_t unixSeconds) {
  std::int64_t days = unixSeconds / 86400;
  std::int64_t rem = unixSeconds % 86400;
  // Division truncates toward zero, so -1 gives day 0 and rem -1; the shift makes it day -1 at
  // 23:59:59.
  if (rem < 0) {
    rem += 86400;
    --days;
  }
  days += 719468;
  const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(days - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  CalendarTime t;
  t.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  t.year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (t.month <= 2 ? 1 : 0));
  t.hour = static_cast<int>(rem / 3600);
  t.minute = static_cast<int>(rem % 3600 / 60);
  t.second = static_cast<int>(rem % 60);
  return t;
}

}  // namespace engine
