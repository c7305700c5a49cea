/*
 * Works on x and y only. CoveredAhead turns the aim into a unit facing and tests the monster's
 * offset from the hero against the shape, widened by the body radius, while SummonPoint steps
 * along the line to the array. Nothing is kept between calls.
 */
#include "app/AutoAim.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace riftguard {
namespace {

glm::vec2 Flat(const glm::vec3& p) { return {p.x, p.y}; }

}  // namespace

float ReachAhead(SkillAttackRange shape, float radius, float angle) {
  return shape == SkillAttackRange::Rectangle ? angle : radius;
}

bool CoveredAhead(SkillAttackRange shape, float radius, float angle, const glm::vec3& from, const glm::vec3& towards,
                  const glm::vec3& point, float slack) {
  const glm::vec2 aim = Flat(towards) - Flat(from);
  const glm::vec2 d = Flat(point) - Flat(from);
  const float aimLength = glm::length(aim);
  const float distance = glm::length(d);
  // Aim and origin coincide, so there is no facing to compute; the test falls back to a plain
  // circle.
  if (aimLength <= 1e-4f) return distance <= radius + slack;
  const glm::vec2 facing = aim / aimLength;
  switch (shape) {
    case SkillAttackRange::Rotundity:
      return distance <= radius + slack;
    case SkillAttackRange::Sector: {
      if (distance > radius + slack) return false;
      if (distance <= slack) return true;
      const float cosine = std::clamp(glm::dot(facing, d / distance), -1.f, 1.f);
      // The angle is the full opening: 90 covers 45 degrees to either side.
      return std::acos(cosine) * 180.f / 3.14159265f <= angle * 0.5f;
    }
    case SkillAttackRange::Rectangle: {
      const float ahead = glm::dot(d, facing);
      // The cross product with a unit facing gives the sideways distance. The radius serves as the
      // full width, so 2 reaches 1 to either side.
      const float aside = std::abs(facing.x * d.y - facing.y * d.x);
      return ahead > -slack && ahead <= angle + slack && aside <= radius * 0.5f + slack;
    }
  }
  return false;
}

glm::vec3 SummonPoint(const glm::vec3& crowd, const glm::vec3& arrayCentre, float lead) {
  const glm::vec2 toArray = Flat(arrayCentre) - Flat(crowd);
  const float length = glm::length(toArray);
  if (length <= 1e-4f) return {crowd.x, crowd.y, 0.f};
  // With a lead of 2 and the centre 1.5 away, the point lands on the centre.
  const glm::vec2 p = Flat(crowd) + toArray / length * std::min(lead, length);
  return {p.x, p.y, 0.f};
}

}  // namespace riftguard
