/*
 * Pushes hand-built SDL events through SDL's own queue and checks what the platform's PollEvents
 * hands to the game. A table of named cases pairs the pushed events with the expected ones, and
 * the small builders make both sides. Deliver pushes one batch, polls it once and reduces the
 * results to Seen values, so order and count matter as much as content. Start-up events are
 * drained before a test body runs, so a case sees just what it pushed.
 */
#include <ostream>
#include <string>
#include <vector>

#include <SDL2/SDL_events.h>
#include <gtest/gtest.h>

#include "tests/engine/backends/sdl/OffscreenSdl.h"

namespace engine {
namespace {

// What the game sees of one event, compared as a whole.
struct Seen {
  PlatformEventKind kind;
  // Fields a kind does not use keep these zero or empty values, and the platform must leave them
  // so too, or the comparison fails.
  int finger = 0;
  glm::vec2 position{0.f};
  std::string key;
  friend bool operator==(const Seen&, const Seen&) = default;
};

// gtest finds this by argument-dependent lookup and prints it when a comparison fails. The kind
// shows as its enum number.
std::ostream& operator<<(std::ostream& out, const Seen& s) {
  return out << "{kind " << static_cast<int>(s.kind) << ", finger " << s.finger << ", at " << s.position.x << ","
             << s.position.y << ", key '" << s.key << "'}";
}

Seen Touch(PlatformEventKind kind, int finger, glm::vec2 at) { return {kind, finger, at, {}}; }
Seen Key(PlatformEventKind kind, std::string name) { return {kind, 0, {0, 0}, std::move(name)}; }
Seen App(PlatformEventKind kind) { return {kind, 0, {0, 0}, {}}; }

// A which of SDL_TOUCH_MOUSEID marks a mouse event SDL made out of a touch. Positions are in
// window coordinates with y down, the opposite of what the game gets.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  e.button.which = which;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// SDL reports touches as fractions of the window from 0 to 1, not in pixels. The default device
// only has to differ from SDL_MOUSE_TOUCHID, which marks touches made out of the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 7) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = device;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// A nonzero repeat marks the key-down events SDL sends while a key is held.
SDL_Event KeyEvent(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = key;
  e.key.repeat = repeat;
  return e;
}

SDL_Event Window(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

SDL_Event Plain(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

// The name also becomes the test's name through the generator at the end of the table, so it must
// be unique and made of letters, digits or underscores.
struct InputCase {
  const char* name;
  std::vector<SDL_Event> pushed;
  std::vector<Seen> expected;
};

// Keeps gtest from printing the parameter as raw bytes.
std::ostream& operator<<(std::ostream& out, const InputCase& c) { return out << c.name; }

class SdlInputTest : public ::testing::TestWithParam<InputCase> {
 protected:
  void SetUp() override {
    platform = testing::OpenOffscreenPlatform();
    // A fatal failure here makes gtest skip the test body, so the tests can use platform without a
    // null check.
    ASSERT_NE(platform, nullptr);
    std::vector<PlatformEvent> startUp;  // the window's own first events
    platform->PollEvents(startUp);
  }

  // Everything is queued before the single poll, so rules that work per batch, such as one quit
  // request for a close and a quit together, see all the events at once.
  std::vector<Seen> Deliver(const std::vector<SDL_Event>& events) {
    // SDL_PushEvent wants a non-const pointer and copies the event into the queue, so a loop copy
    // is enough.
    for (SDL_Event e : events) SDL_PushEvent(&e);
    std::vector<PlatformEvent> out;
    platform->PollEvents(out);
    std::vector<Seen> seen;
    for (const PlatformEvent& e : out) seen.push_back({e.kind, e.fingerId, e.position, e.key});
    return seen;
  }

  // Opened anew for each test, so finger ids or a pause remembered from one case cannot reach the
  // next.
  std::unique_ptr<SdlPlatform> platform;
};

// Id 0 belongs to the mouse, so touches take the lowest free id from 1. In
// freedFingerIdsAreReused, SDL finger 50 gets 1 and 60 gets 2; lifting 50 frees 1, which 70 then
// takes. Pausing works on changes: minimising and entering the background give one Paused, and the
// two events that undo them give one Resumed.
TEST_P(SdlInputTest, ArrivesOnceInGameTerms) {
  // The expected positions hold for this size alone: a mouse y of 20 becomes 720 - 20 = 700, and a
  // finger at (0.25, 0.25) becomes x = 320 and y = 720 - 180 = 540.
  ASSERT_EQ(platform->ScreenSize(), glm::vec2(1280, 720));
  EXPECT_EQ(Deliver(GetParam().pushed), GetParam().expected);
}

using K = PlatformEventKind;

// The window is 1280x720 pixels; positions come out with y up.
INSTANTIATE_TEST_SUITE_P(
    Events, SdlInputTest,
    ::testing::Values(
        InputCase{"mouseIsFingerZero",
                  {MouseButton(SDL_MOUSEBUTTONDOWN, 100, 20), MouseMotion(110, 30),
                   MouseButton(SDL_MOUSEBUTTONUP, 120, 40)},
                  {Touch(K::TouchDown, 0, {100, 700}), Touch(K::TouchMove, 0, {110, 690}),
                   Touch(K::TouchUp, 0, {120, 680})}},
        InputCase{"hoverMovesAreSent", {MouseMotion(5, 715)}, {Touch(K::TouchMove, 0, {5, 5})}},
        InputCase{"theRightButtonIsAKeyAndNoFinger",
                  {MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, 0, SDL_BUTTON_RIGHT),
                   MouseButton(SDL_MOUSEBUTTONUP, 1, 1, 0, SDL_BUTTON_RIGHT)},
                  {Key(K::KeyDown, "Mouse Right"), Key(K::KeyUp, "Mouse Right")}},
        InputCase{"otherButtonsAreIgnored",
                  {MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, 0, SDL_BUTTON_MIDDLE),
                   MouseButton(SDL_MOUSEBUTTONUP, 1, 1, 0, SDL_BUTTON_MIDDLE)},
                  {}},
        InputCase{"mouseMadeFromTouchIsDropped",
                  {MouseButton(SDL_MOUSEBUTTONDOWN, 50, 50, SDL_TOUCH_MOUSEID), MouseMotion(60, 60, SDL_TOUCH_MOUSEID),
                   MouseButton(SDL_MOUSEBUTTONUP, 60, 60, SDL_TOUCH_MOUSEID)},
                  {}},
        InputCase{"touchMadeFromMouseIsDropped",
                  {Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID),
                   Finger(SDL_FINGERUP, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)},
                  {}},
        InputCase{"fingersAreScaledToPixelsFromOne",
                  {Finger(SDL_FINGERDOWN, 9001, 0.25f, 0.25f), Finger(SDL_FINGERMOTION, 9001, 0.5f, 0.5f),
                   Finger(SDL_FINGERUP, 9001, 0.75f, 1.f)},
                  {Touch(K::TouchDown, 1, {320, 540}), Touch(K::TouchMove, 1, {640, 360}),
                   Touch(K::TouchUp, 1, {960, 0})}},
        InputCase{"freedFingerIdsAreReused",
                  {Finger(SDL_FINGERDOWN, 50, 0, 0), Finger(SDL_FINGERDOWN, 60, 0, 0), Finger(SDL_FINGERUP, 50, 0, 0),
                   Finger(SDL_FINGERDOWN, 70, 0, 0)},
                  {Touch(K::TouchDown, 1, {0, 720}), Touch(K::TouchDown, 2, {0, 720}), Touch(K::TouchUp, 1, {0, 720}),
                   Touch(K::TouchDown, 1, {0, 720})}},
        InputCase{"fingerNeverSeenGoingDownIsIgnored",
                  {Finger(SDL_FINGERMOTION, 5, 0.5f, 0.5f), Finger(SDL_FINGERUP, 5, 0.5f, 0.5f)},
                  {}},
        InputCase{"keysByNameWithoutRepeats",
                  {KeyEvent(SDL_KEYDOWN, SDLK_SPACE), KeyEvent(SDL_KEYDOWN, SDLK_SPACE, 1),
                   KeyEvent(SDL_KEYUP, SDLK_SPACE), KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE), KeyEvent(SDL_KEYDOWN, SDLK_a)},
                  {Key(K::KeyDown, "Space"), Key(K::KeyUp, "Space"), Key(K::KeyDown, "Escape"),
                   Key(K::KeyDown, "A")}},
        InputCase{"focus",
                  {Window(SDL_WINDOWEVENT_FOCUS_LOST), Window(SDL_WINDOWEVENT_FOCUS_GAINED)},
                  {App(K::FocusLost), App(K::FocusGained)}},
        InputCase{"pauseAndResumeOnlyOnChange",
                  {Window(SDL_WINDOWEVENT_MINIMIZED), Plain(SDL_APP_WILLENTERBACKGROUND),
                   Plain(SDL_APP_DIDENTERFOREGROUND), Window(SDL_WINDOWEVENT_RESTORED)},
                  {App(K::Paused), App(K::Resumed)}},
        InputCase{"restoringAWindowThatWasNotMinimisedIsNoResume", {Window(SDL_WINDOWEVENT_RESTORED)}, {}},
        InputCase{"closingTheWindowAsksToQuitOnce",
                  {Window(SDL_WINDOWEVENT_CLOSE), Plain(SDL_QUIT)},
                  {App(K::QuitRequested)}},
        InputCase{"terminatingAsksToQuit", {Plain(SDL_APP_TERMINATING)}, {App(K::QuitRequested)}}),
    [](const ::testing::TestParamInfo<InputCase>& param) { return std::string(param.param.name); });

// Each Deliver is a poll of its own. Quit requests merge within a batch only, so a game that
// carried on after the first request hears the second.
TEST_F(SdlInputTest, QuitCanBeAskedAgainInALaterBatch) {
  EXPECT_EQ(Deliver({Plain(SDL_QUIT)}), std::vector<Seen>{App(K::QuitRequested)});
  EXPECT_EQ(Deliver({Plain(SDL_QUIT)}), std::vector<Seen>{App(K::QuitRequested)});
}

}  // namespace
}  // namespace engine
