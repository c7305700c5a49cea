#include <gtest/gtest.h>

#include "battle/BattleScene.h"
#include "battle/GameController.h"
#include "battle/TeleportationArray.h"
#include "engine/core/render/Camera.h"
#include "engine/core/render/ShapeRenderer.h"
#include "presentation/Battlefield.h"
#include "presentation/GroundPattern.h"
#include "presentation/ShapeMotion.h"
#include "presentation/TransformLook.h"
#include "save/PlayerDataClass.h"
#include "tests/skills/Arena.h"

namespace riftguard {
namespace {

class BattlefieldLookTest : public ::testing::Test {
 protected:
  BattlefieldLookTest() {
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
    for (engine::Transform* anchor : field->Children())
      onAnchor |= anchor->GetGameObject().Name() == "MonsterPos" && glm::length(anchor->Position() - child->Position()) < 1e-4f;
    EXPECT_TRUE(onAnchor);
  }
  const auto* ground = field->Find("Ground")->GetGameObject().GetComponent<GroundPattern>();
  std::size_t vertices = 0;
  for (const GroundPattern::Patch& patch : ground->LocalPatches()) vertices += patch.triangles.vertices.size();
  EXPECT_GT(vertices, 1000u);  // a pattern, not one flat quad
  // Only the patches near the view are drawn.
  const engine::FrameDrawData& frame = arena.app.Platform().LastPresented();
  std::size_t groundCommands = 0;
  for (const auto& entry : frame.world.Commands()) groundCommands += entry.command.order == ground->sortingOrder;
  EXPECT_GT(groundCommands, 0u);
  EXPECT_LT(groundCommands, ground->LocalPatches().size() / 2);
}

TEST_F(BattlefieldLookTest, TheArrayLookGrowsWithTheArrayAndSoursAsItFalls) {
  auto* array = arena.World().FindObjectOfType<TeleportationArray>();
  ASSERT_NE(array, nullptr);
  engine::Transform* look = array->GetTransform().GetChild(0)->Find("ArrayLook");
  ASSERT_NE(look, nullptr);
  EXPECT_NEAR(look->LossyScale().x, array->Range(), 1e-4f);
  engine::ShapeRenderer* glow = look->Find("OuterGlow")->GetGameObject().GetComponent<engine::ShapeRenderer>();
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
  SetTransformLook(arena.World(), true);
  arena.Frames(1);
  std::size_t looks = 0;
  for (engine::Transform* child : camera->GetTransform().Children()) looks += child->GetGameObject().Name() == "TransformLook";
  EXPECT_EQ(looks, 1u);
  const engine::FrameDrawData& frame = arena.app.Platform().LastPresented();
  int overlays = 0;
  for (const auto& entry : frame.world.Commands()) overlays += entry.command.order >= 200;
  EXPECT_GT(overlays, 0);
  SetTransformLook(arena.World(), false);
  arena.Frames(1);
  EXPECT_FALSE(TransformLookShown(arena.World()));
}

}  // namespace
}  // namespace riftguard
