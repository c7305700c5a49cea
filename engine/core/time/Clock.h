#pragma once
#include <chrono>
#include <cstdint>

namespace engine {

// Calendar moment, in whole seconds since the Unix epoch (UTC).
struct CalendarTime {
  int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

// Source of time for the frame loop. Desktop runs use the steady clock and
// the system calendar; headless runs and tests use a fixed frame step and,
// when asked, a fixed start moment.
class IClock {
 public:
  virtual ~IClock() = default;
  // Seconds since the clock was created; advances between frames.
  virtual double RealSeconds() = 0;
  // Seconds since the Unix epoch, UTC.
  virtual std::int64_t UnixSeconds() = 0;
  // Offset of local time from UTC, in seconds, at the current moment.
  virtual std::int64_t LocalOffsetSeconds() = 0;
  // Called once at the start of every frame.
  virtual void BeginFrame() {}
};

class SystemClock final : public IClock {
 public:
  SystemClock();
  double RealSeconds() override;
  std::int64_t UnixSeconds() override;
  std::int64_t LocalOffsetSeconds() override;

 private:
  std::chrono::steady_clock::time_point m_start;
};

// Every frame lasts exactly `frameSeconds`; calendar time starts at
// `startUnixSeconds` and moves with the frames.
class FixedStepClock final : public IClock {
 public:
  explicit FixedStepClock(double frameSeconds = 1.0 / 60.0, std::int64_t startUnixSeconds = 1735689600,
                          std::int64_t localOffsetSeconds = 0);
  double RealSeconds() override { return m_elapsed; }
  std::int64_t UnixSeconds() override;
  std::int64_t LocalOffsetSeconds() override { return m_localOffset; }
  void BeginFrame() override;
  void Advance(double seconds) { m_elapsed += seconds; }
  double FrameSeconds() const { return m_frameSeconds; }

 private:
  double m_frameSeconds;
  std::int64_t m_startUnix;
  std::int64_t m_localOffset;
  double m_elapsed = 0.0;
};

CalendarTime ToCalendar(std::int64_t unixSeconds);
std::int64_t FromCalendar(const CalendarTime& t);

}  // namespace engine
