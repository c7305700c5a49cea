#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <map>
#include <string>
#include <vector>

#include "engine/core/input/PlatformEvent.h"

namespace engine {

// Timed platform events for headless runs and tests. Frame numbers are the
// backend's frame counter (Time::FrameCount() of the frame that receives the
// events); within a frame, events keep the order they were added in.
class InputScript {
 public:
  InputScript& Add(std::uint64_t frame, PlatformEvent event);
  // Finger down and up within one frame.
  InputScript& Tap(std::uint64_t frame, glm::vec2 position, int fingerId = 0);
  // Down at `from` on `frame`, then one move per frame in even steps, the
  // last of them reaching `to` on frame + frames, where the finger lifts.
  InputScript& Drag(std::uint64_t frame, glm::vec2 from, glm::vec2 to, int frames, int fingerId = 0);
  // Key down and up within one frame.
  InputScript& PressKey(std::uint64_t frame, const std::string& name);

  std::vector<PlatformEvent> EventsAt(std::uint64_t frame) const;
  bool Empty() const { return m_frames.empty(); }
  // The last frame that has events; 0 when empty.
  std::uint64_t LastFrame() const { return m_frames.empty() ? 0 : m_frames.rbegin()->first; }

 private:
  std::map<std::uint64_t, std::vector<PlatformEvent>> m_frames;
};

}  // namespace engine
