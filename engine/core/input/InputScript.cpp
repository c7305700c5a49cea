/*
 * Stores platform events by frame number and returns a copy of one frame's list on request; events
 * added to a frame keep the order of the calls.
 */
#include "engine/core/input/InputScript.h"

#include <algorithm>

namespace engine {

InputScript& InputScript::Add(std::uint64_t frame, PlatformEvent event) {
  m_frames[frame].push_back(std::move(event));
  return *this;
}

// Both events share a frame; Input defers the up, so the touch begins in one frame and ends in the
// next.
InputScript& InputScript::Tap(std::uint64_t frame, glm::vec2 position, int fingerId) {
  Add(frame, PlatformEvent::TouchEvent(PlatformEventKind::TouchDown, fingerId, position));
  return Add(frame, PlatformEvent::TouchEvent(PlatformEventKind::TouchUp, fingerId, position));
}

InputScript& InputScript::Drag(std::uint64_t frame, glm::vec2 from, glm::vec2 to, int frames, int fingerId) {
  const int steps = std::max(frames, 1);
  Add(frame, PlatformEvent::TouchEvent(PlatformEventKind::TouchDown, fingerId, from));
  for (int i = 1; i <= steps; ++i) {
    // From x 0 to 100 over 4 frames starting at 10, frames 11 to 14 get 25, 50, 75 and 100, with
    // the up following in 14.
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    Add(frame + static_cast<std::uint64_t>(i),
        PlatformEvent::TouchEvent(PlatformEventKind::TouchMove, fingerId, from + (to - from) * t));
  }
  return Add(frame + static_cast<std::uint64_t>(steps),
             PlatformEvent::TouchEvent(PlatformEventKind::TouchUp, fingerId, to));
}

InputScript& InputScript::PressKey(std::uint64_t frame, const std::string& name) {
  Add(frame, PlatformEvent::KeyEvent(PlatformEventKind::KeyDown, name));
  return Add(frame, PlatformEvent::KeyEvent(PlatformEventKind::KeyUp, name));
}

std::vector<PlatformEvent> InputScript::EventsAt(std::uint64_t frame) const {
  const auto it = m_frames.find(frame);
  return it == m_frames.end() ? std::vector<PlatformEvent>{} : it->second;
}

}  // namespace engine
