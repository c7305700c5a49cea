/*
 * Runs a table of rays against the plane z = 0 and checks where each one meets it, or that it does
 * not. Rays may start on either side, and their direction need not have unit length.
 */
#include "engine/core/physics/Ray.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct PlaneCase {
  const char* name;
  Ray ray;
  // Left empty when the ray must report no meeting point.
  std::optional<glm::vec3> expected;
};

// In the oblique case z falls from 10 by 2 per unit of direction, so the plane is met after 5
// units, at (5, 10, 0).
const PlaneCase kPlaneCases[] = {
    {"straight down", {{3.0f, 4.0f, 10.0f}, {0.0f, 0.0f, -1.0f}}, glm::vec3(3.0f, 4.0f, 0.0f)},
    {"oblique and unnormalised", {{0.0f, 0.0f, 10.0f}, {1.0f, 2.0f, -2.0f}}, glm::vec3(5.0f, 10.0f, 0.0f)},
    {"from below looking up", {{1.0f, 1.0f, -4.0f}, {0.0f, 0.0f, 2.0f}}, glm::vec3(1.0f, 1.0f, 0.0f)},
    {"origin on the plane", {{2.0f, 3.0f, 0.0f}, {1.0f, 0.0f, -1.0f}}, glm::vec3(2.0f, 3.0f, 0.0f)},
    {"parallel", {{0.0f, 0.0f, 5.0f}, {1.0f, 0.0f, 0.0f}}, std::nullopt},
    {"nearly parallel", {{0.0f, 0.0f, 5.0f}, {1.0f, 0.0f, -1e-9f}}, std::nullopt},
    {"pointing away", {{0.0f, 0.0f, 5.0f}, {0.0f, 0.0f, 1.0f}}, std::nullopt},
    {"no direction", {{0.0f, 0.0f, 5.0f}, {0.0f, 0.0f, 0.0f}}, std::nullopt},
};

TEST(RayTest, IntersectPlaneZ0) {
  for (const PlaneCase& c : kPlaneCases) {
    SCOPED_TRACE(c.name);
    const std::optional<glm::vec3> point = IntersectPlaneZ0(c.ray);
    ASSERT_EQ(point.has_value(), c.expected.has_value());
    if (!point) continue;
    EXPECT_FLOAT_EQ(point->x, c.expected->x);
    EXPECT_FLOAT_EQ(point->y, c.expected->y);
    // Compared exactly, unlike x and y: the point must lie on the plane without rounding error.
    EXPECT_EQ(point->z, 0.0f);
  }
}

}  // namespace
}  // namespace engine
