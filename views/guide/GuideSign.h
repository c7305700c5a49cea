#pragma once
#include "engine/core/object/Component.h"

namespace riftguard {

// Makes its object a guide target from its first activation until it is
// destroyed.
class GuideSign : public engine::Component {
 public:
  bool UsesFrameUpdates() const override { return false; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;
};

}  // namespace riftguard
