#pragma once
#include "engine/core/object/Component.h"
#include "engine/core/object/Object.h"

namespace engine {
class Transform;
}

namespace riftguard {

// Keeps a screen element over a world object: after the frame's updates its
// pivot moves to where the main camera shows `lockTarget`.
class UILockTarget : public engine::Component {
 public:
  engine::Handle<engine::Transform> lockTarget;  // may be empty

 protected:
  void LateUpdate() override;
};

}  // namespace riftguard
