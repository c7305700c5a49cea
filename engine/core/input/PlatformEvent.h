#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <utility>

namespace engine {

enum class PlatformEventKind : std::uint8_t {
  TouchDown,
  TouchMove,
  TouchUp,
  TouchCancel,
  KeyDown,
  KeyUp,
  FocusLost,
  FocusGained,
  Paused,
  Resumed,
  QuitRequested,
  Resized,
};

// One thing the platform reported, already translated by the backend.
// Positions are screen pixels, origin bottom left, y up. Desktop backends
// send the mouse as finger 0 (moves without a press included) and each
// action once; key repeats are not sent as new presses.
struct PlatformEvent {
  PlatformEventKind kind = PlatformEventKind::TouchMove;
  int fingerId = 0;              // touch kinds
  glm::vec2 position{0.f};       // touch kinds
  std::string key;               // key kinds: "Escape", "Space", "A", ...
  glm::vec2 screenSize{0.f};     // Resized: the new size in pixels

  static PlatformEvent TouchEvent(PlatformEventKind kind, int fingerId, glm::vec2 position) {
    PlatformEvent e;
    e.kind = kind;
    e.fingerId = fingerId;
    e.position = position;
    return e;
  }
  static PlatformEvent KeyEvent(PlatformEventKind kind, std::string name) {
    PlatformEvent e;
    e.kind = kind;
    e.key = std::move(name);
    return e;
  }
  static PlatformEvent ResizeEvent(glm::vec2 size) {
    PlatformEvent e;
    e.kind = PlatformEventKind::Resized;
    e.screenSize = size;
    return e;
  }
  static PlatformEvent AppEvent(PlatformEventKind kind) {
    PlatformEvent e;
    e.kind = kind;
    return e;
  }
};

inline bool IsTouchEvent(PlatformEventKind kind) {
  return kind == PlatformEventKind::TouchDown || kind == PlatformEventKind::TouchMove ||
         kind == PlatformEventKind::TouchUp || kind == PlatformEventKind::TouchCancel;
}

inline bool IsKeyEvent(PlatformEventKind kind) {
  return kind == PlatformEventKind::KeyDown || kind == PlatformEventKind::KeyUp;
}

}  // namespace engine
