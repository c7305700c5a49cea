/*
 * Compares the start time of each new first touch with the previous one and raises a shared event
 * when they are close enough.
 */
#include "presentation/ScreenEvent.h"

#include "engine/core/input/Input.h"
#include "engine/core/object/World.h"
#include "engine/core/ui/EventSystem.h"

namespace riftguard {

void ScreenEvent::Update() {
  auto* input = GetWorld().Service<engine::Input>();
  if (!input || input->TouchCount() == 0) return;
  const engine::Touch& first = input->GetTouch(0);
  if (first.phase != engine::TouchPhase::Began) return;
  // Returning before t1 is written means a widget tap neither completes nor begins a pair.
  if (auto* events = GetWorld().Service<engine::EventSystem>(); events && events->IsPointerOverGameObject(first.fingerId))
    return;
  const float now = static_cast<float>(GetWorld().GetTime().RealtimeSinceStartup());
  if (now - t1 < kDoubleTapSeconds) DoubleClickEvent.Invoke();
  t1 = now;
}

}  // namespace riftguard
