/*
 * Casts segments through a small physics world and checks which sphere is entered first, where,
 * and how far along. The fixture lines up three colliders, and the tests cast at them, one after
 * moving the shooter and another after adding a wide body. SegmentCast answers with the first hit
 * or nothing, RaycastAll with the hits in order. A collider that already holds the start point is
 * left out, so the shooter needs no mask to miss itself.
 */
#include <cmath>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/physics/PhysicsWorld.h"
#include "tests/engine/core/physics/PhysicsTestHelpers.h"

namespace engine {
namespace {

const LayerMask kAll = LayerMask::All();
const LayerMask kMonsters = LayerMask::FromLayer(kMonsterLayer);

// A hero at the origin shooting along +x at two monsters.
class SegmentCastTest : public ::testing::Test {
 protected:
  // The world comes first because the ids below are made by calls on it during member
  // initialisation. Their order also makes the shooter the oldest collider, which the tie test
  // relies on.
  PhysicsWorld m_world;
  ColliderId m_shooter = m_world.AddSphere({0, 0, 0}, 1, kHeroLayer, 100);
  ColliderId m_near = m_world.AddSphere({5, 0, 0}, 1, kMonsterLayer, 105);
  ColliderId m_far = m_world.AddSphere({10, 0, 0}, 1, kMonsterLayer, 110);
};

TEST_F(SegmentCastTest, ReportsTheFirstCircleEntered) {
  const struct {
    const char* name;
    glm::vec3 from;
    glm::vec3 to;
    LayerMask mask;
    std::optional<ColliderId> expected;
    glm::vec3 point;
  } cases[] = {
      {"shooter's own body is skipped", {0, 0, 0}, {20, 0, 0}, kAll, m_near, {4, 0, 0}},
      {"backwards meets the far one first", {20, 0, 0}, {0, 0, 0}, kAll, m_far, {11, 0, 0}},
      {"start inside a target skips it", {5, 0, 0}, {20, 0, 0}, kAll, m_far, {9, 0, 0}},
      {"ending exactly on the rim hits", {0, 0, 0}, {4, 0, 0}, kAll, m_near, {4, 0, 0}},
      {"grazing a rim hits", {0, 1, 0}, {20, 1, 0}, kAll, m_near, {5, 1, 0}},
      {"mask passes over the monsters", {-5, 0, 0}, {20, 0, 0}, LayerMask::FromLayer(kHeroLayer), m_shooter,
       {-1, 0, 0}},
      {"mask skips the hero", {-5, 0, 0}, {20, 0, 0}, kMonsters, m_near, {4, 0, 0}},
      {"height is interpolated, not measured", {0, 0, 3}, {20, 0, -3}, kMonsters, m_near, {4, 0, 1.8f}},
      {"stops short", {0, 0, 0}, {3.9f, 0, 0}, kAll, std::nullopt, {}},
      {"passes beside", {0, 3, 0}, {20, 3, 0}, kAll, std::nullopt, {}},
      {"targets behind the start", {15, 0, 0}, {20, 0, 0}, kAll, std::nullopt, {}},
      {"starting on a rim skips that body", {-1, 0, 0}, {20, 0, 0}, kAll, m_near, {4, 0, 0}},
      {"zero length inside a target", {5, 0, 0}, {5, 0, 0}, kAll, std::nullopt, {}},
      {"zero length outside", {7, 0, 0}, {7, 0, 0}, kAll, std::nullopt, {}},
      {"zero length in the plane, moving only in height", {7, 0, 0}, {7, 0, 5}, kAll, std::nullopt, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<RaycastHit> hit = m_world.SegmentCast(c.from, c.to, c.mask);
    // Ends the test on a mismatch, since the lines below dereference both the hit and the expected
    // id.
    ASSERT_EQ(hit.has_value(), c.expected.has_value());
    if (!hit) continue;
    EXPECT_EQ(hit->collider, *c.expected);
    EXPECT_EQ(hit->userData, m_world.Get(*c.expected)->userData);
    EXPECT_NEAR(hit->point.x, c.point.x, 1e-4f);
    EXPECT_NEAR(hit->point.y, c.point.y, 1e-4f);
    EXPECT_NEAR(hit->point.z, c.point.z, 1e-4f);
    // Distance counts x and y alone. The height case falls from z 3 to -3 over 20 units, so at x 4
    // it is a fifth of the way: z is 3 - 1.2 = 1.8, yet the distance is 4.
    EXPECT_NEAR(hit->distance, std::hypot(c.point.x - c.from.x, c.point.y - c.from.y), 1e-4f);
  }
}

TEST_F(SegmentCastTest, EqualDistancesGoToTheOlderCollider) {
  // Far-off fillers make the world big enough that the short casts below go
  // through the grid instead of falling back to a scan in storage order.
  for (int i = 0; i < 20; ++i) m_world.AddSphere({100.0f + static_cast<float>(i), 100, 0}, 1, kHeroLayer);
  // The shooter moves in after m_near already sits there, so its cells list it second.
  ASSERT_TRUE(m_world.SetCenter(m_shooter, {30, 30, 0}));
  ASSERT_TRUE(m_world.SetCenter(m_shooter, {5, 0, 0}));
  const ColliderId twin = m_world.AddSphere({5, 0, 0}, 1, kMonsterLayer);

  // All three circles are entered at x 4, 2 from the start, so only age can decide. The shooter
  // wins although it moved in after m_near: age follows creation, not arrival.
  EXPECT_EQ(m_world.SegmentCast({2, 0, 0}, {7, 0, 0}, kAll)->collider, m_shooter);
  const std::vector<RaycastHit> hits = m_world.RaycastAll({2, 0, 0}, {7, 0, 0}, kAll);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].collider, m_shooter);
  EXPECT_EQ(hits[1].collider, m_near);
  EXPECT_EQ(hits[2].collider, twin);
}

TEST_F(SegmentCastTest, RaycastAllSortsByDistanceAndListsSpanningCollidersOnce) {
  // The ray passes 5 below this centre, so half the chord is sqrt(36 - 25) = sqrt(11) and the
  // entry lies near x 11.68, behind m_far's at 9.
  const ColliderId wide = m_world.AddSphere({15, 5, 0}, 6, kBeastLayer);  // covers dozens of cells

  const std::vector<RaycastHit> hits = m_world.RaycastAll({0, 0, 0}, {20, 0, 0}, kAll);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].collider, m_near);
  EXPECT_EQ(hits[1].collider, m_far);
  EXPECT_EQ(hits[2].collider, wide);
  EXPECT_FLOAT_EQ(hits[0].distance, 4.0f);
  EXPECT_FLOAT_EQ(hits[1].distance, 9.0f);
  EXPECT_NEAR(hits[2].distance, 15.0f - std::sqrt(11.0f), 1e-4f);

  EXPECT_TRUE(m_world.RaycastAll({7, 0, 0}, {7, 0, 0}, kAll).empty());
}

}  // namespace
}  // namespace engine
