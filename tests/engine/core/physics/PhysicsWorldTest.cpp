/*
 * Pins down the behaviour of PhysicsWorld on its own, without game objects. Colliders are added as
 * spheres and addressed by id, and queries must return them in ascending id order whatever has
 * happened to them since. Many cases run through both the grid query and the brute-force one, so a
 * wrong expectation can be told from a fault in the cell lookup. Bad input, unknown ids, exact
 * touching and colliders of extreme size get tests of their own.
 */
#include "engine/core/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/core/physics/PhysicsTestHelpers.h"

namespace engine {
namespace {

const LayerMask kAll = LayerMask::All();

// Looks for a neighbouring pair that is equal or falling, so it rejects duplicates as well as
// wrong order. Empty and single-element lists pass.
bool StrictlyAscending(const std::vector<ColliderId>& ids) {
  return std::adjacent_find(ids.begin(), ids.end(), [](ColliderId a, ColliderId b) { return a >= b; }) ==
         ids.end();
}

TEST(PhysicsWorldTest, IdsFollowCreationOrderAndAreNeverReused) {
  PhysicsWorld world;
  const ColliderId first = world.AddSphere({0, 0, 0}, 1, kHeroLayer);
  const ColliderId second = world.AddSphere({0, 0, 0}, 1, kHeroLayer);
  // Removes the newest id, the one that would come back if ids were derived from the current
  // contents.
  ASSERT_TRUE(world.Remove(second));
  const ColliderId third = world.AddSphere({0, 0, 0}, 1, kHeroLayer);

  EXPECT_TRUE(first.IsValid());
  EXPECT_LT(first, second);
  EXPECT_LT(second, third);
  EXPECT_FALSE(ColliderId{}.IsValid());
}

TEST(PhysicsWorldTest, GetShowsTheColliderAsChanged) {
  PhysicsWorld world;
  const ColliderId id = world.AddSphere({1, 2, 3}, 0.5f, kMonsterLayer, 77);
  ASSERT_TRUE(world.SetCenter(id, {4, 5, 6}));
  ASSERT_TRUE(world.SetRadius(id, 2));
  ASSERT_TRUE(world.SetEnabled(id, false));

  const SphereCollider* collider = world.Get(id);
  ASSERT_NE(collider, nullptr);
  EXPECT_EQ(collider->center, glm::vec3(4, 5, 6));
  EXPECT_EQ(collider->radius, 2.0f);
  EXPECT_EQ(collider->layer, kMonsterLayer);
  EXPECT_FALSE(collider->enabled);
  EXPECT_EQ(collider->userData, 77u);
  EXPECT_EQ(world.Count(), 1u);
}

TEST(PhysicsWorldTest, RemovedAndUnknownIdsAreRejected) {
  PhysicsWorld world;
  const ColliderId kept = world.AddSphere({0, 0, 0}, 1, kHeroLayer);
  const ColliderId removed = world.AddSphere({0, 0, 0}, 1, kHeroLayer);
  ASSERT_TRUE(world.Remove(removed));

  // Three ways to be unknown: once valid, never set, and never handed out.
  for (const ColliderId id : {removed, ColliderId{}, ColliderId{999}}) {
    SCOPED_TRACE(id.value);
    EXPECT_EQ(world.Get(id), nullptr);
    EXPECT_FALSE(world.Remove(id));
    EXPECT_FALSE(world.SetCenter(id, {1, 1, 1}));
    EXPECT_FALSE(world.SetRadius(id, 3));
    EXPECT_FALSE(world.SetEnabled(id, false));
  }
  EXPECT_EQ(world.Count(), 1u);
  // The rejected calls asked for new centres, radii and a disabled state, none of which may have
  // landed on the remaining collider.
  EXPECT_EQ(world.OverlapSphere({0, 0, 0}, 1, kAll), std::vector{kept});
}

TEST(PhysicsWorldTest, BadColliderValuesAreLoggedAndMadeSafe) {
  WarningCapture log;
  PhysicsWorld world;
  const ColliderId negative = world.AddSphere({0, 0, 0}, -1, kHeroLayer);
  const ColliderId offTable = world.AddSphere({0, 0, 0}, 1, 40);
  const ColliderId notFinite = world.AddSphere({NAN, 0, 0}, 1, kHeroLayer);

  EXPECT_EQ(world.Get(negative)->radius, 0.0f);
  EXPECT_EQ(world.Get(offTable)->layer, kDefaultLayer);
  // Three odd colliders but two warnings: the negative radius and the layer outside the table are
  // reported, the NaN centre is not.
  EXPECT_EQ(log.Warnings().size(), 2u);
  // A NaN centre must not poison queries for everything else.
  EXPECT_EQ(world.OverlapSphere({0, 0, 0}, 1, kAll), (std::vector{negative, offTable}));
  const std::vector<RaycastHit> hits = world.RaycastAll({-5, 0, 0}, {5, 0, 0}, kAll);
  ASSERT_EQ(hits.size(), 2u);
  // Hits are sorted by distance, not by id. The sphere of radius 1 is entered at x = -1, 4 units
  // along, and the point collider at the origin comes after 5.
  EXPECT_EQ(hits[0].collider, offTable);
  EXPECT_EQ(hits[1].collider, negative);
  // The collider with the NaN centre still exists and can be looked up, though neither query above
  // reports it.
  EXPECT_NE(world.Get(notFinite), nullptr);
}

TEST(PhysicsWorldTest, InvalidCellSizeFallsBackToTheDefault) {
  WarningCapture log;
  // Zero, negative, infinite and NaN sizes each fall back and log one warning, which gives the
  // four counted below.
  for (const float cellSize : {0.0f, -2.0f, INFINITY, NAN}) {
    EXPECT_EQ(PhysicsWorld(cellSize).CellSize(), PhysicsWorld::kDefaultCellSize) << cellSize;
  }
  EXPECT_EQ(log.Warnings().size(), 4u);
}

class LayeredWorldTest : public ::testing::Test {
 protected:
  // Must stay the first member, because the ids below are initialised from it in declaration
  // order. That order also makes them ascending, which the expected lists rely on.
  PhysicsWorld m_world;
  // One collider per named layer, all stacked at the origin.
  ColliderId m_default = m_world.AddSphere({0, 0, 0}, 1, kDefaultLayer);
  ColliderId m_monster = m_world.AddSphere({0, 0, 0}, 1, kMonsterLayer);
  ColliderId m_hero = m_world.AddSphere({0, 0, 0}, 1, kHeroLayer);
  ColliderId m_beast = m_world.AddSphere({0, 0, 0}, 1, kBeastLayer);
  ColliderId m_teleport = m_world.AddSphere({0, 0, 0}, 1, kTeleportationLayer);
};

TEST_F(LayeredWorldTest, OverlapKeepsOnlyMaskedLayers) {
  const struct {
    const char* name;
    LayerMask mask;
    std::vector<ColliderId> expected;
  } cases[] = {
      {"all", kAll, {m_default, m_monster, m_hero, m_beast, m_teleport}},
      {"monsters and beasts", LayerMask::FromNames({"Monster", "Beast"}), {m_monster, m_beast}},
      {"heroes", LayerMask::FromNames({"Hero"}), {m_hero}},
      {"default", LayerMask::FromLayer(kDefaultLayer), {m_default}},
      {"unused layer", LayerMask::FromLayer(kUiLayer), {}},
      {"none", LayerMask::None(), {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The query lies inside all five spheres, so the mask alone decides what is returned.
    EXPECT_EQ(m_world.OverlapSphere({0.5f, 0, 0}, 0.1f, c.mask), c.expected);
    EXPECT_EQ(m_world.OverlapSphereBruteForce({0.5f, 0, 0}, 0.1f, c.mask), c.expected);
  }
}

TEST_F(LayeredWorldTest, DisabledCollidersAreIgnoredByEveryQuery) {
  ASSERT_TRUE(m_world.SetEnabled(m_default, false));
  ASSERT_TRUE(m_world.SetEnabled(m_hero, false));
  const std::vector expected{m_monster, m_beast, m_teleport};

  EXPECT_EQ(m_world.OverlapSphere({0, 0, 0}, 1, kAll), expected);
  EXPECT_EQ(m_world.OverlapSphereBruteForce({0, 0, 0}, 1, kAll), expected);
  // The enabled spheres are all entered at the same distance, and the tie goes to the lowest id
  // among them.
  EXPECT_EQ(m_world.SegmentCast({-5, 0, 0}, {5, 0, 0}, kAll)->collider, m_monster);
  EXPECT_EQ(m_world.RaycastAll({-5, 0, 0}, {5, 0, 0}, kAll).size(), expected.size());
  EXPECT_FALSE(m_world.SegmentCast({-5, 0, 0}, {5, 0, 0}, LayerMask::FromLayer(kHeroLayer)));

  ASSERT_TRUE(m_world.SetEnabled(m_hero, true));
  // Once enabled again, the hero returns to its place by id and not to the end.
  EXPECT_EQ(m_world.OverlapSphere({0, 0, 0}, 1, kAll), (std::vector{m_monster, m_hero, m_beast, m_teleport}));
}

TEST(PhysicsWorldTest, TouchingCountsAsOverlapping) {
  // Default cell size 2, so several cases touch exactly on a cell border.
  const struct {
    const char* name;
    glm::vec3 colliderCenter;
    float colliderRadius;
    glm::vec3 queryCenter;
    float queryRadius;
    bool expected;
  } cases[] = {
      {"touching on a cell border", {1, 0, 0}, 1, {3, 0, 0}, 1, true},
      {"just apart", {1, 0, 0}, 1, {3.001f, 0, 0}, 1, false},
      {"touching diagonally", {0, 0, 0}, 2, {3, 4, 0}, 3, true},
      {"just apart diagonally", {0, 0, 0}, 2, {3, 4.01f, 0}, 3, false},
      {"point on the rim", {0, 0, 0}, 1, {0, -1, 0}, 0, true},
      {"point just outside", {0, 0, 0}, 1, {0, -1.001f, 0}, 0, false},
      {"point collider on the query rim", {-2, 0, 0}, 0, {0, 0, 0}, 2, true},
      {"negative query radius is a point", {0, 0, 0}, 1, {1, 0, 0}, -5, true},
      {"height is ignored", {0, 0, 100}, 1, {1.5f, 0, -100}, 0.5f, true},
  };
  // The diagonal cases use a 3-4-5 triangle: centres 5 apart touch with radii 2 + 3, while y =
  // 4.01 puts them about 5.008 apart. In the height case the centres are 200 apart in z but 1.5 in
  // the plane, exactly 1 + 0.5.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsWorld world;
    const ColliderId id = world.AddSphere(c.colliderCenter, c.colliderRadius, kMonsterLayer);
    const std::vector<ColliderId> expected = c.expected ? std::vector{id} : std::vector<ColliderId>{};
    // In the first case the collider covers x from 0 to 2 and the query 2 to 4, so they share just
    // the border at x = 2. A grid lookup that left out the bordering cell would miss it, while
    // brute force would not.
    EXPECT_EQ(world.OverlapSphere(c.queryCenter, c.queryRadius, kAll), expected);
    EXPECT_EQ(world.OverlapSphereBruteForce(c.queryCenter, c.queryRadius, kAll), expected);
  }
}

TEST(PhysicsWorldTest, LargeCollidersAreReportedOnce) {
  PhysicsWorld world(1.0f);
  const ColliderId small = world.AddSphere({0, 0, 0}, 0.2f, kHeroLayer);
  // Covers -1 to 11 on both axes, which is 13 cells each way and 169 in total. Several of them
  // fall within one query, so the collider must be filtered down to a single result.
  const ColliderId spanning = world.AddSphere({5, 5, 0}, 6, kMonsterLayer);  // ~169 cells
  const ColliderId huge = world.AddSphere({0, 0, 0}, 500, kBeastLayer);      // too many cells to copy into

  EXPECT_EQ(world.OverlapSphere({0, 0, 0}, 3, kAll), (std::vector{small, spanning, huge}));
  ASSERT_TRUE(world.SetCenter(spanning, {40, 40, 0}));
  // Shrinking takes the collider from too large for cells to a size that fits in a few, so it has
  // to change how it is stored.
  ASSERT_TRUE(world.SetRadius(huge, 0.5f));
  EXPECT_EQ(world.OverlapSphere({0, 0, 0}, 3, kAll), (std::vector{small, huge}));
  // With its old radius of 500 the huge collider would reach this point too, so a stale entry
  // would show up here.
  EXPECT_EQ(world.OverlapSphere({40, 40, 0}, 3, kAll), std::vector{spanning});
}

TEST(PhysicsWorldTest, FillingOverloadReplacesWhatTheVectorHeld) {
  PhysicsWorld world;
  const ColliderId id = world.AddSphere({0, 0, 0}, 1, kHeroLayer);
  // Starts with ids this world never issued, which must be gone after the call.
  std::vector<ColliderId> out{ColliderId{42}, ColliderId{43}};
  world.OverlapSphere({0, 0, 0}, 1, kAll, out);
  EXPECT_EQ(out, std::vector{id});
  out.push_back(ColliderId{42});
  // Nothing lies within reach, and an empty result must still clear the vector.
  world.OverlapSphereBruteForce({10, 0, 0}, 1, kAll, out);
  EXPECT_TRUE(out.empty());
}

// Two worlds reach the same layout by different paths: cell contents and
// dense storage end up in different orders, results must not.
TEST(PhysicsWorldTest, ResultOrderIgnoresMovementHistory) {
  constexpr int kCount = 40;
  PhysicsWorld forward;
  PhysicsWorld scrambled;
  std::vector<ColliderId> ids;
  for (int i = 0; i < kCount; ++i) {
    // Starts 3 units apart in a row, so the colliders are spread over many cells before they
    // gather.
    const glm::vec3 start(static_cast<float>(i * 3), 0, 0);
    ids.push_back(forward.AddSphere(start, 0.75f, kMonsterLayer));
    // Equal ids in both worlds are what allows their result lists to be compared directly.
    ASSERT_EQ(scrambled.AddSphere(start, 0.75f, kMonsterLayer), ids.back());
  }
  // Everything gathers in a small cluster spanning a few cells.
  const auto target = [](int i) {
    // Five columns one unit apart, with rows half a unit apart: i = 7 lands at (2, 0.5) and i = 39
    // at (4, 3.5).
    return glm::vec3(static_cast<float>(i % 5), static_cast<float>(i / 5) * 0.5f, 0);
  };

  // The direct path: the removal comes first, then each collider moves once in id order.
  ASSERT_TRUE(forward.Remove(ids[0]));
  for (int i = 1; i < kCount; ++i) ASSERT_TRUE(forward.SetCenter(ids[i], target(i)));

  for (int i = kCount - 1; i >= 1; --i) {
    ASSERT_TRUE(scrambled.SetCenter(ids[i], {-50.0f - static_cast<float>(i), 30, 0}));  // a detour far away
  }
  // Odd ids arrive first and even ones after the removal, so cells fill in a different order than
  // in the other world.
  for (int i = 1; i < kCount; i += 2) ASSERT_TRUE(scrambled.SetCenter(ids[i], target(i)));
  ASSERT_TRUE(scrambled.Remove(ids[0]));
  for (int i = 2; i < kCount; i += 2) ASSERT_TRUE(scrambled.SetCenter(ids[i], target(i)));

  // Sweeps the query over the whole cluster and a margin around it, in steps smaller than a cell.
  for (float x = -1.0f; x <= 6.0f; x += 0.5f) {
    for (float y = -1.0f; y <= 5.0f; y += 0.5f) {
      const glm::vec3 center(x, y, 0);
      const std::vector<ColliderId> result = forward.OverlapSphere(center, 1.25f, kAll);
      ASSERT_TRUE(StrictlyAscending(result)) << x << "," << y;
      ASSERT_EQ(scrambled.OverlapSphere(center, 1.25f, kAll), result) << x << "," << y;
    }
  }
  // A radius of 10 takes in the whole cluster, which is all but the removed collider.
  EXPECT_EQ(forward.OverlapSphere({2, 4, 0}, 10, kAll).size(), kCount - 1u);
}

}  // namespace
}  // namespace engine
