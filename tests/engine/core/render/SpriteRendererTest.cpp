/*
 * Checks the quad a sprite component builds and what reaches the frame's draw data. The geometry
 * tests place a GameObject, add a SpriteRenderer and compare the vertices of BuildQuad() with
 * corners worked out by hand. The last test goes through Draw() instead and reads the queued
 * command. They share one vertex order: index 0 is the sprite's bottom left and index 2 the corner
 * opposite it.
 */
#include <array>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/render/SpriteRenderer.h"
#include "tests/engine/core/render/RenderTestSupport.h"

namespace engine {
namespace {

struct QuadCase {
  std::string name;
  glm::vec3 position;
  float turnDegrees;
  glm::vec3 scale;
  glm::vec2 size;
  glm::vec2 pivot;
  // Compared index by index, so the order counts as much as the positions. It is the order in the
  // sprite's own frame: under a negative x scale the same corners run clockwise on screen.
  std::array<glm::vec2, 4> corners;  // expected, counter-clockwise from the sprite's bottom left
};

// GoogleTest finds this overload by the argument's namespace and prints the case by name when it
// fails, instead of dumping the struct's bytes.
std::ostream& operator<<(std::ostream& out, const QuadCase& c) { return out << c.name; }

class SpriteQuadTest : public RenderTest, public ::testing::WithParamInterface<QuadCase> {};

TEST_P(SpriteQuadTest, CornersFollowPositionTurnAndScale) {
  const QuadCase& c = GetParam();
  GameObject& go = world.CreateGameObject("Unit");
  go.GetTransform().SetPosition(c.position);
  go.GetTransform().SetEulerAngles({0.f, 0.f, c.turnDegrees});
  go.GetTransform().SetLocalScale(c.scale);
  SpriteRenderer& sprite = go.AddComponent<SpriteRenderer>();
  sprite.size = c.size;
  sprite.pivot = c.pivot;

  const DrawCommand quad = sprite.BuildQuad();
  // Fatal, because the loop below indexes four vertices and must not read past a shorter list.
  ASSERT_EQ(quad.vertices.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(quad.vertices[i].position.x, c.corners[i].x, 1e-4f) << "corner " << i;
    EXPECT_NEAR(quad.vertices[i].position.y, c.corners[i].y, 1e-4f) << "corner " << i;
  }
}

// TurnedQuarterAndScaled, first corner: size (2,1) with pivot (0.5,0) puts it at (-1,0), scale 2
// makes that (-2,0), the quarter turn (0,-2), and the position (3,4) moves it to (3,2). Scale
// comes before turn, and turn before position; another order gives other corners.
INSTANTIATE_TEST_SUITE_P(
    Transforms, SpriteQuadTest,
    ::testing::Values(
        QuadCase{"Centred", {0, 0, 0}, 0.f, {1, 1, 1}, {2, 1}, {0.5f, 0.5f}, {{{-1, -0.5f}, {1, -0.5f}, {1, 0.5f}, {-1, 0.5f}}}},
        QuadCase{"MovedFeetPivot", {3, 4, 1}, 0.f, {1, 1, 1}, {2, 3}, {0.5f, 0.f}, {{{2, 4}, {4, 4}, {4, 7}, {2, 7}}}},
        QuadCase{"TurnedQuarterAndScaled", {3, 4, 0}, 90.f, {2, 2, 1}, {2, 1}, {0.5f, 0.f}, {{{3, 2}, {3, 6}, {1, 6}, {1, 2}}}},
        QuadCase{"MirroredByScale", {0, 0, 0}, 0.f, {-1, 1, 1}, {2, 2}, {0.f, 0.f}, {{{0, 0}, {-2, 0}, {-2, 2}, {0, 2}}}},
        QuadCase{"TurnedHalf", {1, 1, 0}, 180.f, {1, 0.5f, 1}, {2, 2}, {0.5f, 0.5f}, {{{2, 1.5f}, {0, 1.5f}, {0, 0.5f}, {2, 0.5f}}}}),
    [](const auto& testInfo) { return testInfo.param.name; });

TEST_F(RenderTest, SpriteFollowsItsParent) {
  GameObject& parent = world.CreateGameObject("Squad");
  parent.GetTransform().SetPosition({10.f, 0.f, 0.f});
  parent.GetTransform().SetEulerAngles({0.f, 0.f, 90.f});
  parent.GetTransform().SetLocalScale({2.f, 2.f, 1.f});
  GameObject& child = world.CreateGameObject("Unit", &parent.GetTransform());
  child.GetTransform().SetLocalPosition({1.f, 0.f, 0.f});
  SpriteRenderer& sprite = child.AddComponent<SpriteRenderer>();
  sprite.size = {1.f, 1.f};
  sprite.pivot = {0.f, 0.f};

  const DrawCommand quad = sprite.BuildQuad();
  // Local (1,0) lands at (10,2); the quad's x edge runs up the screen, its y edge to -x.
  const std::array<glm::vec2, 4> expected{glm::vec2(10, 2), glm::vec2(10, 4), glm::vec2(8, 4), glm::vec2(8, 2)};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(quad.vertices[i].position.x, expected[i].x, 1e-4f) << "corner " << i;
    EXPECT_NEAR(quad.vertices[i].position.y, expected[i].y, 1e-4f) << "corner " << i;
  }
}

TEST_F(RenderTest, SpriteCarriesImageFlipTintAndOrder) {
  SpriteRenderer& sprite = world.CreateGameObject("Unit").AddComponent<SpriteRenderer>();
  sprite.sprite.texture = "Units/knight.png";
  sprite.sprite.hasRect = true;
  sprite.sprite.rect = {32.f, 0.f, 32.f, 48.f};
  sprite.color = {1.f, 0.5f, 0.5f, 0.8f};
  sprite.sortingOrder = 3;

  sprite.flipX = false;
  // Draw() is called once per flip state and both results are kept, so the two frames can be
  // compared after flipX has changed.
  const FrameDrawData plain = Draw();
  sprite.flipX = true;
  const FrameDrawData flipped = Draw();

  ASSERT_EQ(plain.world.Commands().size(), 1u);
  const DrawCommand& command = plain.world.Commands()[0].command;
  EXPECT_EQ(command.texture, "Units/knight.png");
  EXPECT_TRUE(command.subImage);
  EXPECT_EQ(command.subImageRect, sprite.sprite.rect);
  EXPECT_EQ(command.order, 3);
  // The bottom left shows the image's bottom left (uv y runs down the image).
  EXPECT_EQ(command.vertices[0].uv, glm::vec2(0.f, 1.f));
  // The uv values span 0 to 1 although a sub-image is set: they are relative to the cut-out, and
  // the rectangle travels separately in subImageRect.
  EXPECT_EQ(command.vertices[2].uv, glm::vec2(1.f, 0.f));
  for (const DrawVertex& v : command.vertices) EXPECT_EQ(v.color, sprite.color);

  const DrawCommand& mirrored = flipped.world.Commands()[0].command;
  EXPECT_EQ(mirrored.vertices[0].uv, glm::vec2(1.f, 1.f));
  EXPECT_EQ(mirrored.vertices[2].uv, glm::vec2(0.f, 0.f));
  EXPECT_EQ(mirrored.vertices[0].position, command.vertices[0].position);  // same place, mirrored image
}

}  // namespace
}  // namespace engine
