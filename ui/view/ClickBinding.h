#pragma once
#include "engine/core/object/Object.h"
#include "engine/core/ui/Button.h"

namespace riftguard {

// Calls behaviour.OnClick() on every click of the button, for as long as the
// behaviour lives.
template <class T>
engine::ListenerToken BindOnClick(engine::Button& button, T& behaviour) {
  const engine::Handle<T> target(&behaviour);
  return button.AddListener([target] {
    if (T* b = target.Get()) b->OnClick();
  });
}

}  // namespace riftguard
