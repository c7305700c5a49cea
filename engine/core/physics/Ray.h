#pragma once
#include <cmath>
#include <optional>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace engine {

// A half-line; direction need not be normalised.
struct Ray {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, -1.0f};
};

// Where the ray meets the battlefield plane z = 0. Nullopt when the ray runs
// (nearly) parallel to the plane, has no direction, or points away from it.
inline std::optional<glm::vec3> IntersectPlaneZ0(const Ray& ray) {
  // Relative to the direction's length so an unnormalised ray behaves the same.
  constexpr float kParallelTolerance = 1e-6f;
  const float length = glm::length(ray.direction);
  if (!(std::abs(ray.direction.z) > kParallelTolerance * length)) return std::nullopt;
  const float t = -ray.origin.z / ray.direction.z;
  if (!(t >= 0.0f)) return std::nullopt;
  glm::vec3 point = ray.origin + ray.direction * t;
  point.z = 0.0f;  // exact, so callers can compare against the plane
  return point;
}

}  // namespace engine
