/*
 * Builds a real battle scene and inspects what dresses it: the ground, the gates, the array's look
 * and the overlay shown under the camera. Some checks walk the transform tree under the field,
 * others read the draw commands of the last presented frame, so frames have to run before a change
 * can be seen there. Commands are told apart by their sorting order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "combat/BattleScene.h"
#include "combat/GameController.h"
#include "combat/TeleportationArray.h"
#include "engine/core/render/Camera.h"
#include "engine/core/resources/ResourceStore.h"
#include "engine/core/render/ShapeRenderer.h"
#include "presentation/Battlefield.h"
#include "presentation/GroundPattern.h"
#include "presentation/ShapeMotion.h"
#include "presentation/TransformLook.h"
#include "data/save/PlayerDataClass.h"
#include "tests/combat/Arena.h"

namespace riftguard {
namespace {

class BattlefieldLookTest : public ::testing::Test {
 protected:
  BattlefieldLookTest() {
    // The singleton outlives each test, so its data is set up again every time, with saving
    // switched off first.
    PlayerDataClass::Singleton().settings.isSaveData = false;
    PlayerDataClass::Singleton().InitData();
    controller = &BuildBattleScene(arena.World());
    controller->levels = 1;
    // The battlefield builder dresses the field itself.
    field = arena.World().FindObjectOfType<TeleportationArray>()->GetTransform().Parent();
    arena.Frames(2);
  }
  std::size_t Count(const char* name) const {
    std::size_t n = 0;
    // The comparison adds 1 for a match and 0 otherwise. Only direct children of the field are
    // counted.
    for (engine::Transform* child : field->Children()) n += child->GetGameObject().Name() == name;
    return n;
  }

  testing::Arena arena;
  GameController* controller = nullptr;
  engine::Transform* field = nullptr;
};

TEST_F(BattlefieldLookTest, GroundGatesAndArrayAreDressed) {
  EXPECT_EQ(Count("Ground"), 1u);
  EXPECT_EQ(Count("GateLook"), Count("MonsterPos"));
  EXPECT_EQ(Count("GateLook"), 4u);
  for (engine::Transform* child : field->Children()) {
    if (child->GetGameObject().Name() != "GateLook") continue;
    // Each gate stands on its anchor.
    bool onAnchor = false;
    // The anchors all share one name, so a gate is matched to its anchor by position.
    for (engine::Transform* anchor : field->Children())
      onAnchor |= anchor->GetGameObject().Name() == "MonsterPos" && glm::length(anchor->Position() - child->Position()) < 1e-4f;
    EXPECT_TRUE(onAnchor);
  }
}

TEST_F(BattlefieldLookTest, TheGroundIsOneBakedQuadOverWhatTheCameraSees) {
  const auto* ground = field->Find("Ground")->GetGameObject().GetComponent<GroundPattern>();
  ASSERT_NE(ground, nullptr);
  const std::optional<engine::SpriteAsset> image = arena.app.App().Resources().LoadSprite(ground->ImagePath());
  ASSERT_TRUE(image.has_value());
  // Adding 0.5 before the cast rounds to the nearest pixel; a product that lands just under a
  // whole number would otherwise lose one.
  const int side = static_cast<int>(2.f * ground->halfExtent * ground->pixelsPerUnit + 0.5f);
  EXPECT_EQ(image->width, side);
  EXPECT_EQ(image->height, side);

  const engine::FrameDrawData& frame = arena.app.Platform().LastPresented();
  std::vector<const engine::DrawCommand*> commands;
  // The ground's sorting order picks its commands out of the frame, so nothing else in the scene
  // may draw at that order.
  for (const auto& entry : frame.world.Commands())
    if (entry.command.order == ground->sortingOrder) commands.push_back(&entry.command);
  ASSERT_EQ(commands.size(), 1u);
  const engine::DrawCommand& quad = *commands.front();
  EXPECT_EQ(quad.texture, ground->ImagePath());
  ASSERT_EQ(quad.vertices.size(), 4u);
  // Every corner shows the image where it lies (rows top first), and the
  // quad stops near the camera's box instead of covering the whole field.
  const float h = ground->halfExtent;
  const float texel = 1.f / ground->pixelsPerUnit;
  const glm::vec2 screen = arena.app.Platform().ScreenSize();
  const float aspect = screen.x / screen.y;
  const glm::vec2 view(frame.camera.orthographicSize * aspect, frame.camera.orthographicSize);
  for (const engine::DrawVertex& v : quad.vertices) {
    // Measured from the field's centre, x runs from -h to h and maps to u from 0 to 1. The v axis
    // is flipped: the top edge, y = h, gives 0 and the bottom edge gives 1.
    const glm::vec2 local = v.position - glm::vec2(field->Position());
    EXPECT_NEAR(v.uv.x, (local.x + h) / (2.f * h), 1e-4f);
    EXPECT_NEAR(v.uv.y, 1.f - (local.y + h) / (2.f * h), 1e-4f);
    const glm::vec2 fromCamera = glm::abs(v.position - frame.camera.center);
    // The quad may overshoot the camera's box by one texel at most, which leaves room for corners
    // snapped to whole texels.
    EXPECT_LE(fromCamera.x, view.x + texel);
    EXPECT_LE(fromCamera.y, view.y + texel);
    // It must also reach far enough sideways: to the camera's edge, or to the image's edge when
    // that is nearer, again within one texel.
    EXPECT_GE(fromCamera.x, std::min(view.x, h) - texel);
  }
}

TEST_F(BattlefieldLookTest, TheArrayLookGrowsWithTheArrayAndSoursAsItFalls) {
  auto* array = arena.World().FindObjectOfType<TeleportationArray>();
  ASSERT_NE(array, nullptr);
  engine::Transform* look = array->GetTransform().GetChild(0)->Find("ArrayLook");
  ASSERT_NE(look, nullptr);
  // With the range as its scale, a shape of radius 1 inside the look ends exactly where the
  // array's range does.
  EXPECT_NEAR(look->LossyScale().x, array->Range(), 1e-4f);
  engine::ShapeRenderer* glow = look->Find("OuterGlow")->GetGameObject().GetComponent<engine::ShapeRenderer>();
  // Copied by value, because the renderer's own colour changes with the damage below.
  const engine::Color healthy = glow->color;
  array->Damage(array->MaxHp() * 0.9f);
  arena.Frames(1);
  EXPECT_LT(glow->color.b, healthy.b * 0.6f);
  EXPECT_GT(glow->color.r, glow->color.b);
}

TEST_F(BattlefieldLookTest, TransformLookHangsUnderTheCameraOnceAndGoesAway) {
  engine::Camera* camera = engine::Camera::Main(arena.World());
  ASSERT_NE(camera, nullptr);
  SetTransformLook(arena.World(), true);
  // Asked for twice on purpose: the second call must not add another look.
  SetTransformLook(arena.World(), true);
  arena.Frames(1);
  std::size_t looks = 0;
  for (engine::Transform* child : camera->GetTransform().Children()) looks += child->GetGameObject().Name() == "TransformLook";
  EXPECT_EQ(looks, 1u);
  const engine::FrameDrawData& frame = arena.app.Platform().LastPresented();
  int overlays = 0;
  // Orders from 200 up are taken as the overlay's layer; at least one such command proves that the
  // look is drawn and not merely present in the tree.
  for (const auto& entry : frame.world.Commands()) overlays += entry.command.order >= 200;
  EXPECT_GT(overlays, 0);
  SetTransformLook(arena.World(), false);
  arena.Frames(1);
  EXPECT_FALSE(TransformLookShown(arena.World()));
}

}  // namespace
}  // namespace riftguard
