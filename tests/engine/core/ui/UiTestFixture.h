/*
 * Builds a small world that tests drive one frame at a time with made-up touches, plus components
 * that log the pointer events they receive. A test makes a canvas, then boxes or images under it,
 * then calls Press, MoveTo, Release or Tap; these wrap a touch in a platform event and run a
 * Frame, which passes it to the input, the event system and then the world's updates. The
 * recorders write to a log the test owns, so the order of events across several objects can be
 * compared as one list.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/input/Input.h"
#include "engine/core/object/World.h"
#include "engine/core/render/DrawList.h"
#include "engine/core/time/Clock.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/CanvasSystem.h"
#include "engine/core/ui/EventSystem.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/PointerEvents.h"
#include "engine/core/ui/RectTransform.h"

namespace engine::testing {

// A world with input, an event system and the canvas drawing step, on a
// 1080 x 1920 screen: with the default canvas one canvas unit is one pixel.
struct UiFixture {
  // Members are built from top to bottom: the clock must stand before the world, and the world
  // before the event system, because their initialisers use them.
  FixedStepClock clock;
  World world{clock};
  Input input;
  EventSystem events{world};
  FrameDrawData frame;
  glm::vec2 screen{1080.f, 1920.f};

  UiFixture() {
    input.SetScreenSize(screen);
    world.GetServices().Set(&input);
    world.GetServices().Set(&events);
  }

  Canvas& MakeCanvas(const std::string& name, int sortingOrder = 0) {
    GameObject& object = world.CreateGameObjectWith<RectTransform>(name);
    Canvas& canvas = object.AddComponent<Canvas>();
    canvas.sortingOrder = sortingOrder;
    canvas.ApplyScreenSize(screen);
    return canvas;
  }

  // A UI object covering `size` units from `bottomLeft`, measured from the
  // parent's bottom left.
  RectTransform& MakeBox(const std::string& name, Transform& parent, glm::vec2 bottomLeft, glm::vec2 size) {
    GameObject& object = world.CreateGameObjectWith<RectTransform>(name, &parent);
    // The cast holds because the object was created with a RectTransform as its transform.
    auto& rect = static_cast<RectTransform&>(object.GetTransform());
    // With both anchors and the pivot at zero, the size delta is the full size and the anchored
    // position is the lower left corner. In a parent that starts at 100, a box at 10 with size 20
    // covers 110 to 130.
    rect.SetAnchors(glm::vec2(0.f), glm::vec2(0.f));
    rect.SetPivot(glm::vec2(0.f));
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(bottomLeft);
    return rect;
  }

  Image& MakeImage(const std::string& name, Transform& parent, glm::vec2 bottomLeft, glm::vec2 size) {
    return MakeBox(name, parent, bottomLeft, size).GetGameObject().AddComponent<Image>();
  }

  // One frame's steps in the application's order.
  void Frame(const std::vector<PlatformEvent>& platformEvents = {}) {
    world.BeginFrame();
    input.BeginFrame(platformEvents);
    // Pointer handlers run before the updates, so an update in the same frame already sees what a
    // press changed.
    events.Process(input);
    world.RunPendingStarts();
    world.RunUpdates();
    world.RunRoutines();
    world.RunLateUpdates();
    // Cleared before drawing so the list holds one frame's output instead of growing.
    frame.Clear();
    CanvasSystem::Draw(world, frame, screen);
    world.RunEndOfFrameRoutines();
    world.ProcessDestroys();
    world.RunSceneSwitch();
  }

  void Press(glm::vec2 at, int finger = 0) {
    Frame({PlatformEvent::TouchEvent(PlatformEventKind::TouchDown, finger, at)});
  }
  void MoveTo(glm::vec2 at, int finger = 0) {
    Frame({PlatformEvent::TouchEvent(PlatformEventKind::TouchMove, finger, at)});
  }
  void Release(glm::vec2 at, int finger = 0) {
    Frame({PlatformEvent::TouchEvent(PlatformEventKind::TouchUp, finger, at)});
  }
  // Takes two frames, since the down and the up go in through separate calls of Frame.
  void Tap(glm::vec2 at, int finger = 0) {
    Press(at, finger);
    Release(at, finger);
  }
};

// Writes every pointer event it gets into a shared log as "name:event".
class PointerRecorder : public Component,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler {
 public:
  // The log is borrowed and must outlive the component's last event.
  explicit PointerRecorder(std::vector<std::string>* log) : m_log(log) {}
  void OnPointerDown(PointerEventData&) override { Write("down"); }
  void OnPointerUp(PointerEventData&) override { Write("up"); }
  void OnPointerClick(PointerEventData&) override { Write("click"); }
  void OnBeginDrag(PointerEventData&) override { Write("begindrag"); }
  void OnDrag(PointerEventData& data) override {
    Write("drag");
    lastDelta = data.delta;
  }
  void OnEndDrag(PointerEventData&) override { Write("enddrag"); }

  glm::vec2 lastDelta{0.f};

 private:
  void Write(const std::string& what) { m_log->push_back(Name() + ":" + what); }
  std::vector<std::string>* m_log;
};

// Only clicks: a button-like handler with no drag support.
class ClickRecorder : public Component, public IPointerClickHandler {
 public:
  explicit ClickRecorder(std::vector<std::string>* log) : m_log(log) {}
  void OnPointerClick(PointerEventData&) override { m_log->push_back(Name() + ":click"); }

 private:
  std::vector<std::string>* m_log;
};

}  // namespace engine::testing
