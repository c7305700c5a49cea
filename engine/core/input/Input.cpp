/*
 * Turns a frame's platform events into the touch and key state that the rest of the frame reads.
 * BeginFrame first ages last frame's state, then replays held-back events, then applies the new
 * ones; Apply routes each to touch, key or application handling. Once a finger or key has begun or
 * ended in a frame it is settled, and its further events go to m_deferred for the next BeginFrame.
 * Losing focus feeds made-up releases through the same path.
 */
#include "engine/core/input/Input.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

std::string LowerCase(std::string_view name) {
  std::string lower(name);
  // tolower is undefined for negative values other than EOF, which a plain char can hold for
  // non-ASCII bytes.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

bool IsFinished(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

}  // namespace

void Input::BeginFrame(const std::vector<PlatformEvent>& events) {
  // A finished touch stays readable for the whole frame in which it ended and goes here.
  std::erase_if(m_touches, [](const TrackedTouch& t) { return IsFinished(t.touch.phase); });
  for (TrackedTouch& t : m_touches) {
    t.touch.phase = TouchPhase::Stationary;
    t.touch.deltaPosition = glm::vec2(0.f);
    t.frameStart = t.touch.position;
  }
  m_keysDown.clear();
  m_keysUp.clear();
  m_settledFingers.clear();
  m_settledKeys.clear();
  m_appEvents.clear();

  // Events held back last frame come before this frame's.
  std::vector<PlatformEvent> pending;
  // Swapped out because Apply may defer again: for down, up, down in one frame, the up lands in
  // the second frame and the last down in the third.
  pending.swap(m_deferred);
  for (const PlatformEvent& e : pending) Apply(e);
  for (const PlatformEvent& e : events) Apply(e);
}

const Touch* Input::FindTouch(int fingerId) const {
  for (const TrackedTouch& t : m_touches)
    if (t.touch.fingerId == fingerId) return &t.touch;
  return nullptr;
}

Input::TrackedTouch* Input::Find(int fingerId) {
  for (TrackedTouch& t : m_touches)
    if (t.touch.fingerId == fingerId) return &t;
  return nullptr;
}

bool Input::GetKeyDown(std::string_view name) const { return m_keysDown.count(LowerCase(name)) > 0; }
bool Input::GetKey(std::string_view name) const { return m_keysHeld.count(LowerCase(name)) > 0; }
bool Input::GetKeyUp(std::string_view name) const { return m_keysUp.count(LowerCase(name)) > 0; }

void Input::Apply(const PlatformEvent& event) {
  if (IsTouchEvent(event.kind)) return ApplyTouch(event);
  if (IsKeyEvent(event.kind)) return ApplyKey(event);
  switch (event.kind) {
    case PlatformEventKind::FocusLost:
      // The platform sends no releases for what was held when focus went.
      m_hasFocus = false;
      ReleaseEverything();
      break;
    case PlatformEventKind::FocusGained:
      m_hasFocus = true;
      break;
    case PlatformEventKind::Resized:
      m_screenSize = event.screenSize;
      break;
    default:
      break;
  }
  m_appEvents.push_back(event);
}

void Input::ApplyTouch(const PlatformEvent& event) {
  if (m_settledFingers.count(event.fingerId)) {
    m_deferred.push_back(event);
    return;
  }
  // Sits below the settled check, so the mouse position waits with the deferred event.
  if (event.fingerId == 0) m_mousePosition = event.position;
  TrackedTouch* tracked = Find(event.fingerId);
  switch (event.kind) {
    case PlatformEventKind::TouchDown: {
      if (tracked) {  // a repeated down for a held finger only moves it
        PlatformEvent move = event;
        move.kind = PlatformEventKind::TouchMove;
        return ApplyTouch(move);
      }
      TrackedTouch fresh;
      fresh.touch = {event.fingerId, TouchPhase::Began, event.position, glm::vec2(0.f)};
      fresh.frameStart = event.position;
      const auto at = std::find_if(m_touches.begin(), m_touches.end(),
                                   [&](const TrackedTouch& t) { return t.touch.fingerId > event.fingerId; });
      m_touches.insert(at, fresh);
      m_settledFingers.insert(event.fingerId);
      break;
    }
    case PlatformEventKind::TouchMove:
      if (!tracked) return;  // the desktop mouse moving without a press
      tracked->touch.position = event.position;
      // Measured from the frame's start, so moves from x 10 to 14 to 20 in one frame give 10, not
      // 6.
      tracked->touch.deltaPosition = event.position - tracked->frameStart;
      tracked->touch.phase =
          tracked->touch.deltaPosition == glm::vec2(0.f) ? TouchPhase::Stationary : TouchPhase::Moved;
      break;
    case PlatformEventKind::TouchUp:
    case PlatformEventKind::TouchCancel:
      if (!tracked) return;
      tracked->touch.position = event.position;
      tracked->touch.deltaPosition = event.position - tracked->frameStart;
      tracked->touch.phase = event.kind == PlatformEventKind::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
      // Without this, a new down in the same frame would find the ended touch and turn it into a
      // move.
      m_settledFingers.insert(event.fingerId);
      break;
    default:
      break;
  }
}

void Input::ApplyKey(const PlatformEvent& event) {
  const std::string name = LowerCase(event.key);
  if (m_settledKeys.count(name)) {
    m_deferred.push_back(event);
    return;
  }
  if (event.kind == PlatformEventKind::KeyDown) {
    // Repeats return before the key is settled, so a real release later in the same frame still
    // counts at once.
    if (!m_keysHeld.insert(name).second) return;  // already held
    m_keysDown.insert(name);
  } else {
    if (!m_keysHeld.erase(name)) return;
    m_keysUp.insert(name);
  }
  m_settledKeys.insert(name);
}

void Input::ReleaseEverything() {
  // Earlier events still waiting for a frame go first, so these follow them.
  std::vector<PlatformEvent> releases;
  // Collected first, because applying a key release erases from m_keysHeld, which must not happen
  // while looping over it. A finger that began this frame has its cancel deferred, so its Began is
  // still seen.
  for (const TrackedTouch& t : m_touches)
    if (!IsFinished(t.touch.phase))
      releases.push_back(PlatformEvent::TouchEvent(PlatformEventKind::TouchCancel, t.touch.fingerId, t.touch.position));
  for (const std::string& key : m_keysHeld) releases.push_back(PlatformEvent::KeyEvent(PlatformEventKind::KeyUp, key));
  for (const PlatformEvent& e : releases) Apply(e);
}

}  // namespace engine
