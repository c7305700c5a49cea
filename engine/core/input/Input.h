#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/input/PlatformEvent.h"

namespace engine {

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  glm::vec2 position{0.f};       // screen pixels, origin bottom left
  glm::vec2 deltaPosition{0.f};  // since the previous frame; zero when it began
};

// This frame's touches and keys, registered as a world service. The
// application hands it the platform events once a frame, before the UI runs.
//
// Each finger shows at most one Began and one Ended (or Canceled) per frame:
// events that arrive after those wait for the next frame, in order. So a tap
// that goes down and up between two frames shows Began this frame and Ended
// the next, and a key pressed and released within one frame is down for one
// frame. Keys work the same way.
class Input {
 public:
  void BeginFrame(const std::vector<PlatformEvent>& events);

  // Touches ordered by finger id.
  std::size_t TouchCount() const { return m_touches.size(); }
  const Touch& GetTouch(std::size_t index) const { return m_touches.at(index).touch; }
  const Touch* FindTouch(int fingerId) const;
  // Last position of finger 0 (the desktop mouse), pressed or not.
  glm::vec2 MousePosition() const { return m_mousePosition; }

  // Key names compare without ASCII case: "escape" finds "Escape".
  bool GetKeyDown(std::string_view name) const;  // went down this frame
  bool AnyKeyDown() const { return !m_keysDown.empty(); }
  bool GetKey(std::string_view name) const;      // held this frame
  bool GetKeyUp(std::string_view name) const;    // went up this frame

  // Screen size in pixels: set by the application at start, then followed
  // from Resized events.
  glm::vec2 ScreenSize() const { return m_screenSize; }
  void SetScreenSize(glm::vec2 size) { m_screenSize = size; }
  bool HasFocus() const { return m_hasFocus; }
  // This frame's focus, pause, resume, quit and resize events in arrival
  // order, for the application to pass on to the world.
  const std::vector<PlatformEvent>& AppEvents() const { return m_appEvents; }

 private:
  struct TrackedTouch {
    Touch touch;
    glm::vec2 frameStart{0.f};  // position at the start of this frame
  };

  void Apply(const PlatformEvent& event);
  void ApplyTouch(const PlatformEvent& event);
  void ApplyKey(const PlatformEvent& event);
  void ReleaseEverything();
  TrackedTouch* Find(int fingerId);

  std::vector<TrackedTouch> m_touches;  // sorted by finger id
  std::vector<PlatformEvent> m_deferred;
  std::vector<PlatformEvent> m_appEvents;
  std::set<int> m_settledFingers;        // began or ended this frame
  std::set<std::string> m_settledKeys;   // went down or up this frame
  std::set<std::string> m_keysHeld, m_keysDown, m_keysUp;  // lower-case names
  glm::vec2 m_mousePosition{0.f};
  glm::vec2 m_screenSize{0.f};
  bool m_hasFocus = true;
};

}  // namespace engine
