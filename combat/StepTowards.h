#pragma once
#include <glm/glm.hpp>

namespace riftguard {

// current moved straight towards target by at most maxDistance; exactly
// target once it is within reach.
inline glm::vec3 StepTowards(const glm::vec3& current, const glm::vec3& target, float maxDistance) {
  const glm::vec3 delta = target - current;
  const float distance = glm::length(delta);
  if (distance <= maxDistance || distance == 0.f) return target;
  return current + delta / distance * maxDistance;
}

}  // namespace riftguard
