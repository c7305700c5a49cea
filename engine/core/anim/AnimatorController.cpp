/*
 * Finds states by linear search on the exact name; later duplicates are reachable only by index.
 */
#include "engine/core/anim/AnimatorController.h"

namespace engine {

std::optional<std::size_t> AnimatorController::FindState(std::string_view stateName) const {
  for (std::size_t i = 0; i < states.size(); ++i)
    if (states[i].name == stateName) return i;
  return std::nullopt;
}

}  // namespace engine
