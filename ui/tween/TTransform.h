#pragma once
#include "engine/core/object/Transform.h"
#include "ui/tween/TBase.h"

namespace riftguard {

// Moves, turns and scales the object between two reference transforms,
// read every time it applies so it follows them when they move.
class TTransform : public TBase {
 public:
  engine::Handle<engine::Transform> from;
  engine::Handle<engine::Transform> to;

  void SetTrans(float p) override;
};

}  // namespace riftguard
