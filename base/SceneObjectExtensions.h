#pragma once
#include "engine/core/object/GameObject.h"

namespace riftguard {

struct SceneObjectExtensions {
  // obj's component T, added to obj when it has none.
  template <class T>
  static T& GetOrAddComponent(engine::GameObject& obj) {
    return obj.GetOrAddComponent<T>();
  }
};

}  // namespace riftguard
