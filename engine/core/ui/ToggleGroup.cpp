/*
 * Membership is worked out by scanning the world's toggles at each call, so a toggle that changes
 * its group needs no bookkeeping here.
 */
#include "engine/core/ui/ToggleGroup.h"

#include "engine/core/object/World.h"
#include "engine/core/ui/Toggle.h"

namespace engine {

std::vector<Toggle*> ToggleGroup::Toggles() const {
  std::vector<Toggle*> members;
  for (Toggle* toggle : GetWorld().FindObjectsOfType<Toggle>())
    if (toggle->Group() == this) members.push_back(toggle);
  return members;
}

bool ToggleGroup::AnyTogglesOn() const {
  for (const Toggle* toggle : Toggles())
    if (toggle->IsOn()) return true;
  return false;
}

void ToggleGroup::TurnOthersOff(const Toggle& keep) {
  // The list is a snapshot, so listeners that regroup toggles do not disturb this loop.
  for (Toggle* toggle : Toggles())
    if (toggle != &keep) toggle->SetIsOn(false);
}

}  // namespace engine
