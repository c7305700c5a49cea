#pragma once
#include "engine/core/object/Component.h"

namespace riftguard {

// Touch feedback on the module root: a touch that begins on an interface
// element the event system selects (a button, a toggle, a card) plays the
// "click" sound and, with vibration on, taps once. Runs after the frame's
// UI dispatch, which selects the pressed element.
class ClickFeedback : public engine::Component {
 protected:
  void Update() override;
};

}  // namespace riftguard
