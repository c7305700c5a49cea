/*
 * Turns each SDL event into at most one platform event, appended to the caller's vector. Translate
 * handles the mouse and keys itself and hands window and finger events to helpers, while pause and
 * quit go through two methods whose flags swallow repeats. The finger map links a press to its
 * later moves and release, so one object must see the events in order.
 */
#include "engine/backends/sdl/SdlEventTranslator.h"

#include <set>

#include <SDL2/SDL_keyboard.h>

namespace engine {
namespace {

// Scales points to pixels and flips y. With 1280x720 points and 2560x1440 pixels, the mouse at
// (100, 50) becomes (200, 1340). Neither side of g.points may be zero.
glm::vec2 MouseToPixels(int x, int y, const WindowGeometry& g) {
  const glm::vec2 scale = g.pixels / g.points;
  return {static_cast<float>(x) * scale.x, g.pixels.y - static_cast<float>(y) * scale.y};
}

// Counts up from 1 past the ids in use: with 1 and 3 held, the next finger gets 2.
int SmallestFreeFinger(const std::map<SDL_FingerID, int>& fingers) {
  std::set<int> used;
  for (const auto& entry : fingers) used.insert(entry.second);
  int id = 1;
  while (used.count(id) != 0) ++id;
  return id;
}

}  // namespace

void SdlEventTranslator::SetPaused(bool paused, std::vector<PlatformEvent>& out) {
  if (paused == m_paused) return;
  m_paused = paused;
  out.push_back(PlatformEvent::AppEvent(paused ? PlatformEventKind::Paused : PlatformEventKind::Resumed));
}

void SdlEventTranslator::Quit(std::vector<PlatformEvent>& out) {
  if (m_quitSent) return;
  m_quitSent = true;
  out.push_back(PlatformEvent::AppEvent(PlatformEventKind::QuitRequested));
}

void SdlEventTranslator::Translate(const SDL_Event& event, const WindowGeometry& geometry,
                                   std::vector<PlatformEvent>& out) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;
      out.push_back(PlatformEvent::TouchEvent(PlatformEventKind::TouchMove, 0,
                                              MouseToPixels(event.motion.x, event.motion.y, geometry)));
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID) return;
      // The right button is no finger: it arrives as a key, for cancelling.
      if (event.button.button == SDL_BUTTON_RIGHT) {
        out.push_back(PlatformEvent::KeyEvent(
            event.type == SDL_MOUSEBUTTONDOWN ? PlatformEventKind::KeyDown : PlatformEventKind::KeyUp,
            std::string(kRightMouseKey)));
        return;
      }
      if (event.button.button != SDL_BUTTON_LEFT) return;
      out.push_back(PlatformEvent::TouchEvent(
          event.type == SDL_MOUSEBUTTONDOWN ? PlatformEventKind::TouchDown : PlatformEventKind::TouchUp, 0,
          MouseToPixels(event.button.x, event.button.y, geometry)));
      return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      TranslateFinger(event.tfinger, geometry, out);
      return;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Holding a key down gives one KeyDown, however long it repeats.
      if (event.key.repeat != 0) return;
      const char* name = SDL_GetKeyName(event.key.keysym.sym);
      // SDL returns an empty name for a key it cannot name; both its press and its release are
      // dropped.
      if (!name || !*name) return;
      out.push_back(
          PlatformEvent::KeyEvent(event.type == SDL_KEYDOWN ? PlatformEventKind::KeyDown : PlatformEventKind::KeyUp,
                                  name));
      return;
    }
    case SDL_WINDOWEVENT:
      TranslateWindow(event.window, geometry, out);
      return;
    case SDL_APP_WILLENTERBACKGROUND: SetPaused(true, out); return;
    case SDL_APP_DIDENTERFOREGROUND: SetPaused(false, out); return;
    case SDL_QUIT:
    case SDL_APP_TERMINATING: Quit(out); return;
    default: return;
  }
}

void SdlEventTranslator::TranslateWindow(const SDL_WindowEvent& event, const WindowGeometry& geometry,
                                         std::vector<PlatformEvent>& out) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: out.push_back(PlatformEvent::AppEvent(PlatformEventKind::FocusGained)); return;
    case SDL_WINDOWEVENT_FOCUS_LOST: out.push_back(PlatformEvent::AppEvent(PlatformEventKind::FocusLost)); return;
    case SDL_WINDOWEVENT_MINIMIZED: SetPaused(true, out); return;
    case SDL_WINDOWEVENT_RESTORED: SetPaused(false, out); return;
    // The size comes from the geometry passed in, not from the event, whose own numbers are in
    // points. The caller must therefore refresh the geometry before translating this event.
    case SDL_WINDOWEVENT_SIZE_CHANGED: out.push_back(PlatformEvent::ResizeEvent(geometry.pixels)); return;
    case SDL_WINDOWEVENT_CLOSE: Quit(out); return;
    default: return;
  }
}

void SdlEventTranslator::TranslateFinger(const SDL_TouchFingerEvent& event, const WindowGeometry& geometry,
                                         std::vector<PlatformEvent>& out) {
  if (event.touchId == SDL_MOUSE_TOUCHID) return;
  // SDL gives fractions of the window; y runs down.
  const glm::vec2 position{event.x * geometry.pixels.x, (1.f - event.y) * geometry.pixels.y};
  auto it = m_fingers.find(event.fingerId);
  if (event.type == SDL_FINGERDOWN) {
    // A second down for a finger already in the map keeps its id; only an unknown finger is given
    // a new one.
    if (it == m_fingers.end()) it = m_fingers.emplace(event.fingerId, SmallestFreeFinger(m_fingers)).first;
    out.push_back(PlatformEvent::TouchEvent(PlatformEventKind::TouchDown, it->second, position));
    return;
  }
  if (it == m_fingers.end()) return;  // a finger that went down before we were listening
  if (event.type == SDL_FINGERMOTION) {
    out.push_back(PlatformEvent::TouchEvent(PlatformEventKind::TouchMove, it->second, position));
    return;
  }
  out.push_back(PlatformEvent::TouchEvent(PlatformEventKind::TouchUp, it->second, position));
  // Erased last, because the event above still reads the id through this iterator. A later finger
  // can then take the number.
  m_fingers.erase(it);
}

}  // namespace engine
