/*
 * Checks that Collider components on game objects show up correctly in the queries of a
 * PhysicsScene. The fixture offers the scene to the world as a service before any unit exists, and
 * units are then found by layer, position and active state. Moves are followed by an explicit sync
 * before the query, and destruction by a frame.
 */
#include <gtest/gtest.h>

#include "engine/core/physics/Collider.h"
#include "engine/core/physics/PhysicsScene.h"
#include "tests/support/FrameDriver.h"

namespace engine {
namespace {

class ColliderTest : public ::testing::Test, public testing::WorldFixture {
 protected:
  PhysicsScene physics;
  void SetUp() override { world.GetServices().Set(&physics); }
  // The physics member is destroyed before the WorldFixture base, so the world is emptied here,
  // while the scene its colliders work with still exists.
  void TearDown() override { world.Clear(); }

  GameObject& Unit(const char* name, glm::vec3 pos, int layer) {
    GameObject& go = world.CreateGameObject(name);
    go.SetLayer(layer);
    // Placed before the collider is added, as the tests query new units without a sync.
    go.GetTransform().SetPosition(pos);
    go.AddComponent<Collider>(0.5f);
    return go;
  }
  std::vector<std::string> Names(const std::vector<Collider*>& hits) {
    std::vector<std::string> names;
    for (Collider* c : hits) names.push_back(c->Name());
    return names;
  }
};

TEST_F(ColliderTest, OverlapFiltersLayersAndInactiveObjectsInCreationOrder) {
  Unit("m1", {1, 0, 0}, kMonsterLayer);
  GameObject& hero = Unit("hero", {0, 1, 0}, kHeroLayer);
  GameObject& m2 = Unit("m2", {-1, 0, 0}, kMonsterLayer);
  Unit("far", {9, 9, 0}, kMonsterLayer);
  Unit("m3", {0, -1, 0}, kMonsterLayer);
  const LayerMask monsters = LayerMask::FromNames({"Monster"});
  // The query reaches 1 plus the collider radius of 0.5. All the units but far lie at distance 1,
  // and the mask drops the hero.
  EXPECT_EQ(Names(physics.OverlapSphere({0, 0, 0}, 1, monsters)), (std::vector<std::string>{"m1", "m2", "m3"}));

  m2.SetActive(false);
  EXPECT_EQ(Names(physics.OverlapSphere({0, 0, 0}, 1, monsters)), (std::vector<std::string>{"m1", "m3"}));
  m2.SetActive(true);  // comes back in its old place, not at the end
  EXPECT_EQ(Names(physics.OverlapSphere({0, 0, 0}, 1, monsters)), (std::vector<std::string>{"m1", "m2", "m3"}));
  EXPECT_EQ(Names(physics.OverlapSphere({0, 0, 0}, 1, LayerMask::FromNames({"Hero"}))),
            (std::vector<std::string>{hero.Name()}));
}

TEST_F(ColliderTest, MovedObjectsAreFoundAfterSyncAndDestroyedOnesNever) {
  GameObject& m = Unit("m", {5, 0, 0}, kMonsterLayer);
  const LayerMask monsters = LayerMask::FromNames({"Monster"});
  m.GetTransform().SetPosition({0, 0, 0});
  physics.SyncTransforms();
  EXPECT_EQ(physics.OverlapSphere({0, 0, 0}, 1, monsters).size(), 1u);
  world.Destroy(m);
  Frame();
  // Radius 10 covers both places the unit has been, so a leftover entry at either would be found.
  EXPECT_TRUE(physics.OverlapSphere({0, 0, 0}, 10, monsters).empty());
}

TEST_F(ColliderTest, SegmentCastIgnoresTheColliderItStartsIn) {
  Unit("shooter", {0, 0, 0}, kMonsterLayer);
  Unit("target", {3, 0, 0}, kMonsterLayer);
  const auto hit = physics.SegmentCast({0, 0, 0}, {10, 0, 0}, LayerMask::FromNames({"Monster"}));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->Name(), "target");
  // The target's surface starts at 3 - 0.5 = 2.5 along the segment.
  EXPECT_NEAR(hit->distance, 2.5f, 1e-4f);
}

}  // namespace
}  // namespace engine
