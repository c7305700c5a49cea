/*
 * Checks that a TextMesh queues a text command, apart from the sprite commands, built from its
 * fields and its transform, and that clearing the string stops it from queuing one.
 */
#include <gtest/gtest.h>

#include "engine/core/render/TextMesh.h"
#include "tests/engine/core/render/RenderTestSupport.h"

namespace engine {
namespace {

TEST_F(RenderTest, DamageNumberIsCentredTextAtItsTransform) {
  GameObject& go = world.CreateGameObject("Damage");
  go.GetTransform().SetPosition({3.f, 2.f, -1.f});
  go.GetTransform().SetEulerAngles({0.f, 0.f, 45.f});  // text stays upright
  go.GetTransform().SetLocalScale({1.f, 1.5f, 1.f});
  TextMesh& text = go.AddComponent<TextMesh>();
  text.text = "-42";
  text.font = "Fonts/Numbers";
  text.size = 0.4f;
  text.color = {1.f, 0.2f, 0.2f, 1.f};
  text.sortingOrder = 7;

  const FrameDrawData frame = Draw();
  ASSERT_EQ(frame.world.Texts().size(), 1u);
  EXPECT_TRUE(frame.world.Commands().empty());
  const TextCommand& command = frame.world.Texts()[0].text;
  EXPECT_EQ(command.text, "-42");
  EXPECT_EQ(command.font, "Fonts/Numbers");
  // 0.4 times the y scale of 1.5 gives 0.6; the x scale of 1 would have left it at 0.4.
  EXPECT_NEAR(command.size, 0.6f, 1e-6f);
  EXPECT_EQ(command.color, text.color);
  // The z of -1 is dropped, as the command holds a 2D position.
  EXPECT_EQ(command.position, glm::vec2(3.f, 2.f));
  EXPECT_EQ(command.align, TextAlign::Center);
  EXPECT_EQ(command.order, 7);

  text.text.clear();
  EXPECT_TRUE(Draw().world.Texts().empty());
}

}  // namespace
}  // namespace engine
