#pragma once
#include <cstdint>

#include "engine/core/time/Clock.h"

namespace engine {

// Frame timing as game code reads it. Scaled time stops at time scale 0;
// unscaled and real time keep going (views animate while a battle is paused).
class Time {
 public:
  explicit Time(IClock& clock) : m_clock(&clock) {}

  // Called by the frame loop at the start of every frame.
  void BeginFrame();

  float DeltaTime() const { return m_deltaTime; }
  float UnscaledDeltaTime() const { return m_unscaledDeltaTime; }
  float TimeScale() const { return m_timeScale; }
  void SetTimeScale(float scale) { m_timeScale = scale < 0.f ? 0.f : scale; }
  // Scaled seconds since start-up.
  double GameTime() const { return m_gameTime; }
  // Unscaled seconds since start-up, as of this frame.
  double UnscaledTime() const { return m_unscaledTime; }
  // Real seconds since start-up, read now (moves within a frame on desktop).
  double RealtimeSinceStartup() const { return m_clock->RealSeconds(); }
  std::uint64_t FrameCount() const { return m_frameCount; }

  std::int64_t UtcNowSeconds() const { return m_clock->UnixSeconds(); }
  CalendarTime UtcNow() const { return ToCalendar(m_clock->UnixSeconds()); }
  CalendarTime LocalNow() const {
    return ToCalendar(m_clock->UnixSeconds() + m_clock->LocalOffsetSeconds());
  }

  // Longest frame step the game sees; a stall (debugger, dragged window)
  // must not teleport units across the field.
  static constexpr float kMaxDeltaTime = 1.f / 3.f;

 private:
  IClock* m_clock;
  float m_deltaTime = 0.f;
  float m_unscaledDeltaTime = 0.f;
  float m_timeScale = 1.f;
  double m_gameTime = 0.0;
  double m_unscaledTime = 0.0;
  double m_lastReal = 0.0;
  std::uint64_t m_frameCount = 0;
};

}  // namespace engine
