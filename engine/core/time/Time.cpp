/*
 * Advances the frame's times from the clock, limiting each step before scaling it.
 */
#include "engine/core/time/Time.h"

#include <algorithm>

namespace engine {

void Time::BeginFrame() {
  m_clock->BeginFrame();
  const double now = m_clock->RealSeconds();
  double step = now - m_lastReal;
  // Stored unclamped, so time lost to a stall is not made up later.
  m_lastReal = now;
  step = std::clamp(step, 0.0, static_cast<double>(kMaxDeltaTime));
  m_unscaledDeltaTime = static_cast<float>(step);
  m_deltaTime = m_unscaledDeltaTime * m_timeScale;
  m_unscaledTime += step;
  m_gameTime += static_cast<double>(m_deltaTime);
  ++m_frameCount;
}

}  // namespace engine
