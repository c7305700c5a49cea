#pragma once
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Object.h"

namespace riftguard {

// The battle's one aim marker (the skill buttons move and turn it; point
// skills aim at it and effects are placed in its parent).
class WarningMarker {
 public:
  static void Set(engine::GameObject* marker) { s_marker = marker; }
  // Null when the battle has none.
  static engine::Transform* InitWarningObj() {
    engine::GameObject* marker = s_marker.Get();
    return marker ? &marker->GetTransform() : nullptr;
  }

 private:
  static inline engine::Handle<engine::GameObject> s_marker;
};

}  // namespace riftguard
