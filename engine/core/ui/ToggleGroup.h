#pragma once
#include <vector>

#include "engine/core/object/Component.h"

namespace engine {

class Toggle;

// Keeps at most one of its toggles on (tabs, difficulty choice). Toggles
// join with Toggle::SetGroup; the group finds them when asked, so it holds
// no list that could go stale.
class ToggleGroup : public Component {
 public:
  // False: a click on the toggle that is on leaves it on.
  bool allowSwitchOff = false;

  // The group's toggles on active objects, in creation order.
  std::vector<Toggle*> Toggles() const;
  bool AnyTogglesOn() const;
  // Turns every toggle of the group but `keep` off.
  void TurnOthersOff(const Toggle& keep);
};

}  // namespace engine
