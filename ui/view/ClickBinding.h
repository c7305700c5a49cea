#pragma once
#include "engine/core/object/Object.h"
#include "engine/core/ui/Button.h"

namespace riftguard {

// Calls (behaviour.*onClick)() on every click of the button, for as long as
// the behaviour lives.
template <class T>
engine::ListenerToken BindClick(engine::Button& button, T& behaviour, void (T::*onClick)()) {
  const engine::Handle<T> target(&behaviour);
  return button.AddListener([target, onClick] {
    if (T* b = target.Get()) (b->*onClick)();
  });
}

// The same for a behaviour's OnClick().
template <class T>
engine::ListenerToken BindOnClick(engine::Button& button, T& behaviour) {
  return BindClick(button, behaviour, &T::OnClick);
}

}  // namespace riftguard
