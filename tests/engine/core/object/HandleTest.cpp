/*
 * Checks that a Handle reads empty once its object or component is gone, whether that happens at
 * the end of a frame, at once, or by removing a component. The handles are made while their
 * targets are alive and tested again after the world has dropped them. The last test covers the
 * packed form of the id alone.
 */
#include <gtest/gtest.h>

#include "tests/support/FrameDriver.h"

namespace engine {
namespace {

class Marker : public Component {};

TEST(HandleTest, ReadsEmptyOnceObjectAndItsPartsAreDestroyed) {
  testing::WorldFixture f;
  GameObject& parent = f.world.CreateGameObject("parent");
  GameObject& child = f.world.CreateGameObject("child", &parent.GetTransform());
  Handle<GameObject> hp(&parent), hc(&child);
  Handle<Marker> hm(&child.AddComponent<Marker>());
  f.world.Destroy(parent);
  EXPECT_TRUE(hp && hc && hm);  // still alive until the frame ends
  f.Frame();
  EXPECT_FALSE(hp);
  EXPECT_FALSE(hc);
  EXPECT_FALSE(hm);
  EXPECT_EQ(hp.Get(), nullptr);
}

TEST(HandleTest, StaleHandleNeverResolvesToAReusedSlot) {
  testing::WorldFixture f;
  Handle<GameObject> old(&f.world.CreateGameObject("old"));
  f.world.DestroyImmediate(*old);
  // The new object may take the place of the destroyed one, and the old handle must not resolve to
  // it.
  GameObject& fresh = f.world.CreateGameObject("fresh");
  EXPECT_FALSE(old);
  EXPECT_EQ(Handle<GameObject>(&fresh)->Name(), "fresh");
}

TEST(HandleTest, RemovedComponentReadsEmptyAndObjectLives) {
  testing::WorldFixture f;
  GameObject& go = f.world.CreateGameObject("go");
  Handle<Marker> hm(&go.AddComponent<Marker>());
  go.RemoveComponent(*hm);
  f.Frame();
  EXPECT_FALSE(hm);
  EXPECT_EQ(go.GetComponent<Marker>(), nullptr);
  EXPECT_EQ(go.Components().size(), 1u);  // the transform
}

TEST(HandleTest, PackedIdRoundTrips) {
  // The two parts differ, so packing that swapped or dropped one would fail the comparison.
  ObjectId id{7, 42};
  EXPECT_EQ(ObjectId::FromPacked(id.Packed()), id);
}

}  // namespace
}  // namespace engine
