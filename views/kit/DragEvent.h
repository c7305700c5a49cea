#pragma once
#include <functional>

#include "engine/core/object/Component.h"
#include "engine/core/ui/PointerEvents.h"

namespace riftguard {

// Pointer, drag and long-press handling of a screen element (skill buttons,
// skill cards). The element needs a raycast-target graphic on itself or a
// child so the event system finds it.
class DragEvent : public engine::Component,
                  public engine::IPointerDownHandler,
                  public engine::IPointerUpHandler,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler {
 public:
  using Action = std::function<void()>;

  Action dragStartAction;
  Action dragAction;  // every move while dragging
  Action dragEndAction;
  Action dragGiveUpAction;  // run by the guide when a guided drag is abandoned
  Action longPressAction;   // once, when held without dragging
  Action pressUpAction;     // lifted without a drag
  bool isDrag = false;
  float ping = 0.1f;       // long-press threshold, seconds of game time
  bool isStart = false;    // down, and no long press yet
  float lastTime = 0.f;    // game time of the press

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;

 protected:
  void Update() override;

 private:
  static void Run(const Action& action) {
    if (action) action();
  }
};

}  // namespace riftguard
