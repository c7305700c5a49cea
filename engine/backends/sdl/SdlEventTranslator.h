#pragma once
#include <map>
#include <string_view>
#include <vector>

#include <SDL2/SDL_events.h>
#include <glm/vec2.hpp>

#include "engine/core/input/PlatformEvent.h"

namespace engine {

// The window's size in SDL's points (what mouse events use) and in drawable
// pixels (what the game uses); they differ on high-DPI screens.
struct WindowGeometry {
  glm::vec2 points{1.f};
  glm::vec2 pixels{1.f};
};

// Turns SDL events into the engine's platform events.
// - The mouse is finger 0: the left button presses and releases it, and
//   every motion is sent, pressed or not (hover). The right button is the
//   key kRightMouseKey; the others are dropped.
// - Real fingers get ids from 1 up (the smallest free one), so they never
//   meet the mouse; an id is free again once its finger lifts.
// - SDL's stand-ins (mouse events made from touches, touch events made
//   from the mouse) are dropped, so each action arrives once.
// - Positions become drawable pixels with the origin bottom left.
// - Pause/resume go out only when the state changes (minimising and the
//   app going to the background may both report it); a quit request goes
//   out once per batch (closing the last window sends two).
class SdlEventTranslator {
 public:
  static constexpr std::string_view kRightMouseKey = "Mouse Right";

  // Call before each batch of events.
  void BeginBatch() { m_quitSent = false; }
  void Translate(const SDL_Event& event, const WindowGeometry& geometry, std::vector<PlatformEvent>& out);

  std::size_t FingersDown() const { return m_fingers.size(); }

 private:
  void TranslateWindow(const SDL_WindowEvent& event, const WindowGeometry& geometry, std::vector<PlatformEvent>& out);
  void TranslateFinger(const SDL_TouchFingerEvent& event, const WindowGeometry& geometry,
                       std::vector<PlatformEvent>& out);
  void SetPaused(bool paused, std::vector<PlatformEvent>& out);
  void Quit(std::vector<PlatformEvent>& out);

  std::map<SDL_FingerID, int> m_fingers;  // SDL finger -> engine finger id
  bool m_paused = false;
  bool m_quitSent = false;
};

}  // namespace engine
