/*
 * Checks a pool of game objects that hands out returned objects first and makes new ones only when
 * it has none to give. A pool makes them either by copying an object or by loading a template
 * path, and puts them under the parent it was given. Put returns an object to the pool and Clear
 * destroys those it holds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object/World.h"
#include "base/ObjectPool.h"
#include "tests/base/ShellFixture.h"

namespace riftguard {
namespace {

class ObjectPoolTest : public testing::ShellFixture {
 protected:
  ObjectPoolTest() {
    app.App().Resources().RegisterTemplate(
        "Prefab/Effect/EnemyDead", [](engine::World& world, engine::Transform* p) -> engine::GameObject& {
          return world.CreateGameObject("EnemyDead", p);
        });
  }
  engine::Transform& Parent() { return parent.GetTransform(); }

  engine::GameObject& parent = World().CreateGameObject("Effects");
  engine::GameObject& original = World().CreateGameObject("Spark");
};

TEST_F(ObjectPoolTest, ClearDestroysEveryPooledObject) {
  ObjectPool pool(original, &Parent());
  // Handles rather than pointers, because they can still be asked about an object after it has
  // been destroyed.
  std::vector<engine::Handle<engine::GameObject>> pooled;
  for (int i = 0; i < 5; ++i) {
    engine::GameObject* made = pool.Get();
    ASSERT_NE(made, nullptr);
    pooled.emplace_back(made);
    pool.Put(made);
  }
  pool.Clear();
  EXPECT_EQ(pool.Count(), 0u);
  // The objects are checked after a frame, which gives their destruction time to take effect.
  app.Frames(1);
  for (const auto& handle : pooled) EXPECT_FALSE(handle);
}

TEST_F(ObjectPoolTest, GetGivesTheOldestPooledObjectStillInactive) {
  ObjectPool pool(original, &Parent());
  engine::GameObject* a = pool.Get();
  engine::GameObject* b = pool.Get();
  pool.Put(a);
  pool.Put(b);
  // A null object is ignored, so the count stays at 2.
  pool.Put(nullptr);
  EXPECT_EQ(pool.Count(), 2u);
  EXPECT_EQ(pool.Get(), a);
  // Get does not switch a pooled object on; the caller has to activate it.
  EXPECT_FALSE(a->ActiveSelf());
  EXPECT_EQ(pool.Get(), b);
}

TEST_F(ObjectPoolTest, EmptyPoolMakesNewObjectsUnderTheParent) {
  ObjectPool fromObject(original, &Parent());
  ObjectPool fromPath("Prefab/Effect/EnemyDead", &Parent());
  engine::GameObject* copy = fromObject.Get();
  engine::GameObject* loaded = fromPath.Get();
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(loaded, nullptr);
  EXPECT_NE(copy, &original);
  EXPECT_EQ(copy->Name(), "Spark");
  EXPECT_EQ(loaded->Name(), "EnemyDead");
  EXPECT_EQ(copy->Parent(), &parent);
  EXPECT_EQ(loaded->Parent(), &parent);

  // A path without a template gives null and one logged error.
  ObjectPool missing("Prefab/Effect/Missing", &Parent());
  EXPECT_EQ(missing.Get(), nullptr);
  EXPECT_EQ(logged, std::vector<std::string>{"<color=red>资源加载内容出错：Prefab/Effect/Missing</color>"});
}

TEST_F(ObjectPoolTest, PooledObjectDestroyedMeanwhileIsPassedOver) {
  ObjectPool pool(original, &Parent());
  engine::GameObject* gone = pool.Get();
  engine::GameObject* kept = pool.Get();
  pool.Put(gone);
  pool.Put(kept);
  // The pool still holds this object when it is destroyed, so Get has to skip the dead entry and
  // give the next live one.
  World().DestroyImmediate(*gone);
  EXPECT_EQ(pool.Get(), kept);
}

}  // namespace
}  // namespace riftguard
