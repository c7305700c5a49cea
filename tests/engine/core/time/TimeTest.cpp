/*
 * Drives Time from a clock with a fixed step, so that deltas, totals and calendar values are
 * exactly predictable. BeginFrame takes the next step from the clock, and the getters then
 * describe that frame. The calendar conversions are plain functions and are checked in both
 * directions.
 */
#include <gtest/gtest.h>

#include "engine/core/time/Clock.h"
#include "engine/core/time/Time.h"

namespace engine {
namespace {

TEST(TimeTest, FixedStepAdvancesScaledAndUnscaledTime) {
  FixedStepClock clock(0.1, 0);
  Time time(clock);
  time.BeginFrame();
  EXPECT_FLOAT_EQ(time.DeltaTime(), 0.1f);
  time.SetTimeScale(2.f);
  time.BeginFrame();
  EXPECT_FLOAT_EQ(time.DeltaTime(), 0.2f);
  EXPECT_FLOAT_EQ(time.UnscaledDeltaTime(), 0.1f);
  time.SetTimeScale(0.f);
  time.BeginFrame();
  EXPECT_FLOAT_EQ(time.DeltaTime(), 0.f);
  // Scaled time adds 0.1, 0.2 and 0; unscaled time adds 0.1 three times. Both happen to reach 0.3.
  EXPECT_NEAR(time.GameTime(), 0.3, 1e-6);
  EXPECT_NEAR(time.UnscaledTime(), 0.3, 1e-6);
  EXPECT_EQ(time.FrameCount(), 3u);
}

TEST(TimeTest, LongStallIsClampedSoUnitsDoNotJump) {
  FixedStepClock clock(5.0, 0);
  Time time(clock);
  time.BeginFrame();
  EXPECT_FLOAT_EQ(time.DeltaTime(), Time::kMaxDeltaTime);
}

struct CalendarCase {
  std::int64_t unix;
  CalendarTime calendar;
};

TEST(TimeTest, CalendarConversionRoundTrips) {
  const CalendarCase cases[] = {
      {0, {1970, 1, 1, 0, 0, 0}},
      {1731888000, {2024, 11, 18, 0, 0, 0}},
      {951782400, {2000, 2, 29, 0, 0, 0}},       // leap day
      {1735689599, {2024, 12, 31, 23, 59, 59}},  // last second of a year
      {-1, {1969, 12, 31, 23, 59, 59}},
  };
  for (const auto& c : cases) {
    // Negative times must round down to the earlier day: -1 is the last second of 1969, not a
    // moment on 1 January 1970.
    const CalendarTime t = ToCalendar(c.unix);
    EXPECT_EQ(t.year, c.calendar.year) << c.unix;
    EXPECT_EQ(t.month, c.calendar.month) << c.unix;
    EXPECT_EQ(t.day, c.calendar.day) << c.unix;
    EXPECT_EQ(t.hour * 3600 + t.minute * 60 + t.second,
              c.calendar.hour * 3600 + c.calendar.minute * 60 + c.calendar.second)
        << c.unix;
    EXPECT_EQ(FromCalendar(c.calendar), c.unix);
  }
}

TEST(TimeTest, FixedStartMomentAndLocalOffset) {
  // The start moment is a midnight in UTC, as the table above shows. One step of a second and an
  // offset of eight hours give 00:00:01 UTC and hour 8 locally.
  FixedStepClock clock(1.0, 1731888000, 8 * 3600);
  Time time(clock);
  time.BeginFrame();
  EXPECT_EQ(time.UtcNow().hour, 0);
  EXPECT_EQ(time.LocalNow().hour, 8);
  EXPECT_EQ(time.UtcNow().second, 1);
}

}  // namespace
}  // namespace engine
