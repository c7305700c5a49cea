#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/time/Clock.h"

namespace riftguard {

// Moments in the save are stored as "year/month/day hours:minutes:seconds"
// on a 24-hour clock, without zone, e.g. "2024/11/18 00:00:00"; all of them
// are UTC.
std::string ToDateText(const engine::CalendarTime& moment);
// Also takes fields without leading zeros ("2024/1/5 7:00:00"); nothing for
// any other form or a moment that is not on the calendar (2023/02/29).
std::optional<engine::CalendarTime> ParseDateText(std::string_view text);

// Midnight at the start of the next UTC day after `utcNowSeconds`, as a
// date text ("2024/11/19 00:00:00").
std::string NextResetDateText(std::int64_t utcNowSeconds);

}  // namespace riftguard
