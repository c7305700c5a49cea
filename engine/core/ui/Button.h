#pragma once
#include <functional>

#include "engine/core/ui/PointerEvents.h"
#include "engine/core/ui/Selectable.h"
#include "engine/core/ui/UiEvent.h"

namespace engine {

// Calls its listeners when clicked. Needs a raycast-target graphic on the
// object or a child to be hit.
class Button : public Selectable, public IPointerClickHandler {
 public:
  UiEvent<> onClick;

  ListenerToken AddListener(std::function<void()> listener) { return onClick.AddListener(std::move(listener)); }
  bool RemoveListener(ListenerToken token) { return onClick.RemoveListener(token); }
  void RemoveAllListeners() { onClick.RemoveAllListeners(); }

  // Presses the button from code, as a click would: nothing happens while
  // it is not interactable.
  void Invoke();

  void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine
