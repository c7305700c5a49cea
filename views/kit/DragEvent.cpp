#include "views/kit/DragEvent.h"

#include "engine/core/object/World.h"

namespace riftguard {

void DragEvent::OnPointerDown(engine::PointerEventData& /*eventData*/) {
  isStart = true;
  lastTime = static_cast<float>(GetWorld().GetTime().GameTime());
}

void DragEvent::OnPointerUp(engine::PointerEventData& /*eventData*/) {
  isStart = false;
  if (!isDrag) Run(pressUpAction);
}

void DragEvent::OnBeginDrag(engine::PointerEventData& /*eventData*/) {
  isDrag = true;
  Run(dragStartAction);
}

void DragEvent::OnDrag(engine::PointerEventData& /*eventData*/) {
  if (isDrag) Run(dragAction);
}

void DragEvent::OnEndDrag(engine::PointerEventData& /*eventData*/) {
  isDrag = false;
  Run(dragEndAction);
}

void DragEvent::Update() {
  if (isDrag || !isStart) return;
  // Game time: a paused battle holds the press without opening the card.
  const float now = static_cast<float>(GetWorld().GetTime().GameTime());
  if (now - lastTime > ping) {
    isStart = false;
    Run(longPressAction);
  }
}

}  // namespace riftguard
