/*
 * Checks the conversion between calendar times and "YYYY/MM/DD hh:mm:ss" text in both directions.
 * Writing pads its fields, reading also takes unpadded ones, and text of another shape or naming a
 * moment that does not exist yields no value.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "data/save/DateText.h"

namespace riftguard {
namespace {

TEST(DateTextTest, WritesZeroPaddedFields) {
  EXPECT_EQ(ToDateText({2024, 11, 18, 0, 0, 0}), "2024/11/18 00:00:00");
  EXPECT_EQ(ToDateText({2025, 1, 5, 7, 3, 9}), "2025/01/05 07:03:09");
  EXPECT_EQ(ToDateText({9999, 12, 30, 11, 28, 0}), "9999/12/30 11:28:00");
}

TEST(DateTextTest, ReadsWhatItWritesAndUnpaddedFields) {
  for (const engine::CalendarTime& t :
       {engine::CalendarTime{2024, 11, 18, 11, 30, 0}, engine::CalendarTime{2024, 2, 29, 23, 59, 59},
        engine::CalendarTime{9999, 12, 30, 11, 28, 0}}) {
    const std::optional<engine::CalendarTime> back = ParseDateText(ToDateText(t));
    ASSERT_TRUE(back) << ToDateText(t);
    // Both sides go through FromCalendar, so they are compared as moments and not member by
    // member. The inputs include 29 February of a leap year and the far-off year 9999.
    EXPECT_EQ(engine::FromCalendar(*back), engine::FromCalendar(t)) << ToDateText(t);
  }
  const std::optional<engine::CalendarTime> unpadded = ParseDateText("2025/1/5 7:00:09");
  ASSERT_TRUE(unpadded);
  EXPECT_EQ(ToDateText(*unpadded), "2025/01/05 07:00:09");
}

// The near misses matter most: 29 February 2023 fails because that year is not a leap year, hour
// 24 and second 60 are one past the limit, and "20245" and "011" have one digit too many.
// Surrounding spaces are refused, not trimmed.
TEST(DateTextTest, RefusesOtherFormsAndImpossibleMoments) {
  for (const char* text :
       {"", "2024/11/18", "2024-11-18 00:00:00", "2024/11/18T00:00:00", "2024/11/18 00:00", "2024/11/18 00:00:00 ",
        " 2024/11/18 00:00:00", "2024/11/18 00:00:00Z", "2024/13/01 00:00:00", "2024/00/10 00:00:00",
        "2023/02/29 00:00:00", "2024/04/31 00:00:00", "2024/11/18 24:00:00", "2024/11/18 12:60:00",
        "2024/11/18 12:00:60", "0000/01/01 00:00:00", "20245/01/01 00:00:00", "2024/011/18 00:00:00"}) {
    EXPECT_FALSE(ParseDateText(text)) << '"' << text << '"';
  }
}

}  // namespace
}  // namespace riftguard
