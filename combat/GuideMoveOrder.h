#pragma once
#include <functional>
#include <optional>

#include <glm/vec3.hpp>

namespace riftguard {

// The tutorial's tap on an enemy while the hero is transformed: a move order
// like a touch. The guide, which stands above the battle, sets this while it
// runs; each call hands over the waiting order once, or nothing.
inline std::function<std::optional<glm::vec3>()> takeGuideMoveOrder;

}  // namespace riftguard
