/*
 * Checks the order in which sprites and texts reach the drawn frame, and which renderers are left
 * out. Each sprite carries its name as its texture, so the list from DrawnNames reads as the
 * drawing order, back to front. Registration settles ties, and since enabling registers a renderer
 * anew, the order of calls in a test is part of what it checks.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/render/SpriteRenderer.h"
#include "engine/core/render/TextMesh.h"
#include "tests/engine/core/render/RenderTestSupport.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

class RenderOrderTest : public RenderTest {
 protected:
  // The texture names the sprite in the drawn order.
  SpriteRenderer& AddSprite(const std::string& name, int sortingOrder, float z, Transform* parent = nullptr) {
    GameObject& go = world.CreateGameObject(name, parent);
    go.GetTransform().SetPosition({0.f, 0.f, z});
    SpriteRenderer& sprite = go.AddComponent<SpriteRenderer>();
    sprite.sprite.texture = name;
    sprite.sortingOrder = sortingOrder;
    return sprite;
  }
};

TEST_F(RenderOrderTest, SortsByOrderThenFartherZThenRegistration) {
  // Added in scrambled order, so registration alone could not give the expected list. The ground's
  // -5 outranks its z of 3, and among the zeros z 2 comes before 0 and 0 before -1.
  AddSprite("front-ui", 10, 0.f);
  AddSprite("ground", -5, 3.f);
  AddSprite("unit-a", 0, 0.f);
  AddSprite("far-unit", 0, 2.f);
  AddSprite("unit-b", 0, 0.f);
  AddSprite("near-unit", 0, -1.f);
  EXPECT_THAT(DrawnNames(Draw()),
              ElementsAre("ground", "far-unit", "unit-a", "unit-b", "near-unit", "front-ui"));
  // Nothing moved: the next frame draws the same.
  EXPECT_EQ(DrawnNames(Draw()), DrawnNames(Draw()));
}

TEST_F(RenderOrderTest, ReenabledRendererGoesBehindItsEquals) {
  SpriteRenderer& first = AddSprite("first", 0, 0.f);
  AddSprite("second", 0, 0.f);
  first.SetEnabled(false);
  first.SetEnabled(true);
  // Order and z are equal, so this is the registration order: switching off gives up the place,
  // and switching on joins at the end.
  EXPECT_THAT(DrawnNames(Draw()), ElementsAre("second", "first"));

  first.GetGameObject().SetActive(false);
  first.GetGameObject().SetActive(true);
  // Registered after the first sprite came back, so it ends up last.
  AddSprite("third", 0, 0.f);
  EXPECT_THAT(DrawnNames(Draw()), ElementsAre("second", "first", "third"));
}

TEST_F(RenderOrderTest, SkipsDisabledHiddenInactiveAndDestroyedRenderers) {
  AddSprite("shown", 0, 0.f);
  AddSprite("disabled", 0, 0.f).SetEnabled(false);
  AddSprite("hidden", 0, 0.f).visible = false;
  AddSprite("inactive", 0, 0.f).GetGameObject().SetActive(false);
  GameObject& parent = world.CreateGameObject("Parent");
  AddSprite("under-inactive", 0, 0.f, &parent.GetTransform());
  // Done after the child exists, so the child has to drop out through its parent, not by a call of
  // its own.
  parent.SetActive(false);
  SpriteRenderer& doomed = AddSprite("destroyed", 0, 0.f);
  world.Destroy(doomed.GetGameObject());
  // RunFrame draws before it processes destroys, so a doomed object is still seen in the frame
  // that removes it.
  EXPECT_THAT(DrawnNames(RunFrame()), ElementsAre("shown", "destroyed"));  // destroyed at the frame's end
  EXPECT_THAT(DrawnNames(RunFrame()), ElementsAre("shown"));
  // A renderer that is merely not visible keeps its registration and so its place among equals;
  // the other ways of leaving give it up.
  EXPECT_EQ(renderSystem.RegisteredCount(), 2u);  // shown and hidden
}

TEST_F(RenderOrderTest, ClonedRendererDrawsAfterItsOriginal) {
  SpriteRenderer& original = AddSprite("unit", 0, 0.f);
  original.color = {1.f, 0.f, 0.f, 1.f};
  world.Clone(original.GetGameObject());
  const FrameDrawData frame = Draw();
  ASSERT_EQ(frame.world.Commands().size(), 2u);
  // The second command belongs to the clone, which must have taken over the colour.
  EXPECT_EQ(frame.world.Commands()[1].command.vertices[0].color, original.color);
}

TEST_F(RenderOrderTest, TextInterleavesWithSpritesByTheSameKeys) {
  AddSprite("unit", 0, 0.f);
  GameObject& go = world.CreateGameObject("Damage");
  go.GetTransform().SetPosition({0.f, 0.f, 0.f});
  TextMesh& text = go.AddComponent<TextMesh>();
  text.text = "120";
  // Registered before "later-unit" but drawn after it, since the sorting order is compared first.
  AddSprite("effect", 1, 0.f);
  AddSprite("later-unit", 0, 0.f);
  EXPECT_THAT(DrawnNames(Draw()), ElementsAre("unit", "120", "later-unit", "effect"));
}

TEST_F(RenderOrderTest, OverlayReachesTheFrameUntilCleared) {
  const Color grey{0.3f, 0.3f, 0.3f, 0.6f};
  EXPECT_EQ(Draw().overlay, Color::Clear());
  renderSystem.SetOverlay(grey);
  EXPECT_EQ(renderSystem.Overlay(), grey);
  // The overlay is kept in the render system, not in the frame, so it stays until it is set again.
  EXPECT_EQ(Draw().overlay, grey);
  renderSystem.SetOverlay(Color::Clear());
  EXPECT_EQ(Draw().overlay, Color::Clear());
}

}  // namespace
}  // namespace engine
