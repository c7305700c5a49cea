/*
 * Compares grid-based physics queries with slower reference answers while colliders are added,
 * moved, resized, switched off and removed at random. Overlaps are checked against the brute-force
 * query of the same world, casts against a second world that receives the same changes. The two
 * worlds must be given identical calls in identical order, since results are compared by collider
 * id. A separate march test keeps a crowd moving in one direction to leave a trail of emptied
 * cells.
 */
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/physics/PhysicsWorld.h"
#include "tests/engine/core/physics/PhysicsTestHelpers.h"

namespace engine {
namespace {

constexpr float kFieldHalfSize = 30.0f;
constexpr int kLayers[] = {kDefaultLayer, kMonsterLayer, kHeroLayer, kBeastLayer, kTeleportationLayer};
// Zero makes a point query, and the largest radius covers much of the field.
constexpr float kQueryRadii[] = {0.0f, 0.5f, 1.5f, 4.0f, 25.0f};
const LayerMask kMasks[] = {
    LayerMask::All(),
    LayerMask::FromNames({"Monster", "Beast"}),
    LayerMask::FromNames({"Hero"}),
    LayerMask::None(),
};

// Mirrors every change into a second world whose single cell holds everything,
// so its queries see every collider: a brute-force reference for the segment casts.
class GridAgreementTest : public ::testing::TestWithParam<float> {
 protected:
  GridAgreementTest() : m_grid(GetParam()), m_reference(1e6f) {}

  float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(m_rng); }
  // Picks an index from 0 to n - 1, so n must be at least 1.
  int Below(std::size_t n) { return std::uniform_int_distribution<int>(0, static_cast<int>(n) - 1)(m_rng); }
  // A margin above zero lets queries start outside the area where colliders are placed.
  glm::vec3 RandomPoint(float margin = 0.0f) {
    return {Uniform(-kFieldHalfSize - margin, kFieldHalfSize + margin),
            Uniform(-kFieldHalfSize - margin, kFieldHalfSize + margin), Uniform(-1, 1)};
  }
  // Mostly unit-sized, some spanning many cells, a few covering the field.
  float RandomRadius() {
    // One roll picks the band, and the limits add up: 2% huge, the next 13% large, the next 5%
    // points of radius zero, and the remaining 80% ordinary.
    const float roll = Uniform(0, 1);
    if (roll < 0.02f) return Uniform(50, 300);
    if (roll < 0.15f) return Uniform(3, 12);
    if (roll < 0.20f) return 0.0f;
    return Uniform(0.2f, 1.5f);
  }

  void Add() {
    const glm::vec3 center = RandomPoint();
    const float radius = RandomRadius();
    const int layer = kLayers[Below(std::size(kLayers))];
    const ColliderId id = m_grid.AddSphere(center, radius, layer, m_live.size());
    // Both worlds must hand out the same id, because later changes and hit comparisons use one id
    // for both.
    ASSERT_EQ(m_reference.AddSphere(center, radius, layer, m_live.size()), id);
    m_live.push_back(id);
  }

  void Mutate() {
    const std::size_t pick = static_cast<std::size_t>(Below(m_live.size()));
    const ColliderId id = m_live[pick];
    switch (Below(5)) {
      case 0: {  // a jump anywhere
        const glm::vec3 center = RandomPoint();
        m_grid.SetCenter(id, center);
        m_reference.SetCenter(id, center);
        break;
      }
      case 1: {  // a step, often staying in the same cells
        const glm::vec3 step(Uniform(-0.7f, 0.7f), Uniform(-0.7f, 0.7f), 0);
        // The new centre is computed once and given to both worlds, so they cannot drift apart
        // through rounding.
        const glm::vec3 center = m_grid.Get(id)->center + step;
        m_grid.SetCenter(id, center);
        m_reference.SetCenter(id, center);
        break;
      }
      case 2: {
        const float radius = RandomRadius();
        m_grid.SetRadius(id, radius);
        m_reference.SetRadius(id, radius);
        break;
      }
      case 3: {
        // Enables in two cases out of three. Disabled colliders stay in the live list and can be
        // switched on again by a later change.
        const bool enabled = Below(3) != 0;
        m_grid.SetEnabled(id, enabled);
        m_reference.SetEnabled(id, enabled);
        break;
      }
      default:
        ASSERT_TRUE(m_grid.Remove(id));
        ASSERT_TRUE(m_reference.Remove(id));
        // Fills the gap with the last id instead of shifting the rest, as the order of the live
        // list does not matter.
        m_live[pick] = m_live.back();
        m_live.pop_back();
        // Replaces the removed collider, which keeps the population constant and the live list
        // from running empty.
        Add();
        break;
    }
  }

  void ExpectQueriesAgree() {
    std::vector<ColliderId> grid;
    std::vector<ColliderId> brute;
    for (int i = 0; i < 60; ++i) {
      const glm::vec3 center = RandomPoint(10);
      const float radius = kQueryRadii[Below(std::size(kQueryRadii))];
      const LayerMask mask = kMasks[Below(std::size(kMasks))];
      m_grid.OverlapSphere(center, radius, mask, grid);
      m_grid.OverlapSphereBruteForce(center, radius, mask, brute);
      // Vectors are compared as they are, so the order of the ids has to match as well as the set.
      ASSERT_EQ(grid, brute) << "query " << i << " radius " << radius;

      const glm::vec3 to = center + glm::vec3(Uniform(-15, 15), Uniform(-15, 15), 0);
      const std::vector<RaycastHit> hits = m_grid.RaycastAll(center, to, mask);
      const std::vector<RaycastHit> expected = m_reference.RaycastAll(center, to, mask);
      ASSERT_EQ(hits.size(), expected.size()) << "cast " << i;
      for (std::size_t h = 0; h < hits.size(); ++h) {
        ASSERT_EQ(hits[h].collider, expected[h].collider) << "cast " << i << " hit " << h;
        // Compared without tolerance: the cell size may change which colliders are looked at, but
        // not the distance computed for one.
        ASSERT_EQ(hits[h].distance, expected[h].distance);
      }
      const std::optional<RaycastHit> first = m_grid.SegmentCast(center, to, mask);
      ASSERT_EQ(first.has_value(), !hits.empty());
      if (first) {
        // The single cast must agree with the head of the full list, including which collider wins
        // a tie.
        ASSERT_EQ(first->collider, hits.front().collider);
      }
    }
  }

  // A fixed seed makes failures repeatable, and each cell size starts again from the same seed
  // with a new fixture.
  std::mt19937 m_rng{20240611u};
  PhysicsWorld m_grid;
  PhysicsWorld m_reference;
  std::vector<ColliderId> m_live;
};

TEST_P(GridAgreementTest, MatchesBruteForceThroughMovesResizesAndRemovals) {
  // A failed ASSERT inside a helper returns from that helper alone, so the wrapper is needed to
  // stop the test itself.
  for (int i = 0; i < 400; ++i) ASSERT_NO_FATAL_FAILURE(Add());
  ASSERT_NO_FATAL_FAILURE(ExpectQueriesAgree());
  for (int round = 0; round < 25; ++round) {
    SCOPED_TRACE(round);
    for (int step = 0; step < 80; ++step) ASSERT_NO_FATAL_FAILURE(Mutate());
    ASSERT_NO_FATAL_FAILURE(ExpectQueriesAgree());
  }
  // Each removal is paired with an addition, so the count ends where it began.
  EXPECT_EQ(m_grid.Count(), 400u);
}

INSTANTIATE_TEST_SUITE_P(CellSizes, GridAgreementTest, ::testing::Values(0.5f, 2.0f, 7.5f));

// A crowd marching across a wide field leaves empty cells behind it, so the
// grid tidies its cell index on the way; every query must still agree.
TEST(GridMarchTest, AgreesWithBruteForceWhileACrowdCrossesTheField) {
  PhysicsWorld world(1.0f);
  std::mt19937 rng(5u);
  std::uniform_real_distribution<float> spread(-5.0f, 5.0f);
  // A guard that stays put holds the oldest cells while the crowd moves on.
  for (int i = 0; i < 50; ++i) world.AddSphere({spread(rng), spread(rng), 0.0f}, 0.4f, kHeroLayer);
  std::vector<ColliderId> ids;
  for (int i = 0; i < 300; ++i) ids.push_back(world.AddSphere({spread(rng), spread(rng), 0.0f}, 0.4f, kMonsterLayer));
  std::vector<ColliderId> grid;
  std::vector<ColliderId> brute;
  for (int step = 0; step < 400; ++step) {
    // Over 400 steps this carries the crowd 200 units along x and 20 along y, while it keeps its
    // shape.
    for (const ColliderId id : ids) world.SetCenter(id, world.Get(id)->center + glm::vec3(0.5f, 0.05f, 0.0f));
    // Follows the crowd's starting area at the same pace, one step behind, with the same spread
    // around it.
    const glm::vec3 at(0.5f * static_cast<float>(step) + spread(rng), 0.05f * static_cast<float>(step) + spread(rng), 0.0f);
    world.OverlapSphere(at, 2.0f, LayerMask::All(), grid);
    world.OverlapSphereBruteForce(at, 2.0f, LayerMask::All(), brute);
    ASSERT_EQ(grid, brute) << "step " << step;
    ASSERT_FALSE(brute.empty()) << "step " << step;  // the query stays inside the crowd
    // Also queries where the guard stands, whose old cells must survive the tidying of those the
    // crowd left.
    const glm::vec3 home(spread(rng), spread(rng), 0.0f);
    world.OverlapSphere(home, 2.0f, LayerMask::All(), grid);
    world.OverlapSphereBruteForce(home, 2.0f, LayerMask::All(), brute);
    ASSERT_EQ(grid, brute) << "at home, step " << step;
  }
}

}  // namespace
}  // namespace engine
