/*
 * Follows unit models through their poses: death and relive, the flash of a hit, the attack, and
 * the pure function that turns a state into a pose. Most tests drive the animator or the monster,
 * let time pass in the arena and then compare the current pose or the colours of the drawn pieces
 * with those at rest. The clip lengths are asked of the animator, so the waits follow the clips if
 * they change. The poses sit on the mesh object below the model's first child, not on the model
 * itself.
 */
#include <gtest/gtest.h>

#include "engine/core/anim/Animator.h"
#include "engine/core/render/ShapeRenderer.h"
#include "presentation/ModelPose.h"
#include "presentation/SkinnedMesh.h"
#include "tests/combat/Arena.h"

namespace riftguard {
namespace {

constexpr float kFrame = 1.f / 60.f;

class ModelPoseTest : public ::testing::Test {
 protected:
  // Loads the model that the unit's table row names and runs one frame, so that its components
  // have started before a test uses them.
  engine::GameObject& Model(std::int32_t unitId = 1010) {
    const UnitData& unit = TableDataClassCode::UnitDataTable().At(unitId);
    engine::GameObject* object = ResLoader::LoadAndInstantiate(PathUtil::GetModelPath(unit.ModelName));
    arena.Frames(1);
    return *object;
  }
  static engine::GameObject& Mesh(engine::GameObject& model) {
    return model.GetTransform().GetChild(0)->Find("Mesh")->GetGameObject();
  }
  static const ModelPose& PoseOfModel(engine::GameObject& model) { return *Mesh(model).GetComponent<ModelPose>(); }
  static std::vector<engine::ShapeRenderer*> Pieces(engine::GameObject& model) {
    return Mesh(model).GetComponentsInChildren<engine::ShapeRenderer>(true);
  }

  testing::Arena arena;
};

TEST_F(ModelPoseTest, DeathShrinksAndFadesToNothingByTheEndOfTheDeadClip) {
  engine::GameObject& model = Model();
  auto& animator = *model.GetComponent<engine::Animator>();
  const float length = animator.ClipLength("dead");
  ASSERT_GT(length, 0.f);
  animator.SetBool("dead", true);
  arena.Seconds(length * 0.5f);
  const Pose half = PoseOfModel(model).Current();
  EXPECT_GT(half.alpha, 0.3f);
  EXPECT_LT(half.alpha, 0.7f);
  EXPECT_LT(half.scale.x, 1.f);
  // The cast drops any part of a frame, so one more is added to be sure to pass the end: half of a
  // 1 s clip would be 30 + 1 frames.
  arena.Frames(static_cast<int>(length * 0.5f / kFrame) + 1);
  EXPECT_EQ(PoseOfModel(model).Current().alpha, 0.f);
  // At zero alpha the pieces must also be switched off, not just drawn fully transparent.
  for (engine::ShapeRenderer* piece : Pieces(model)) EXPECT_FALSE(piece->visible) << piece->Name();

  // Getting up again (the hero's relive) brings every piece back.
  animator.SetBool("dead", false);
  arena.Seconds(animator.ClipLength("relive") + 0.1f);
  EXPECT_FLOAT_EQ(PoseOfModel(model).Current().alpha, 1.f);
  for (engine::ShapeRenderer* piece : Pieces(model)) EXPECT_TRUE(piece->visible) << piece->Name();
}

// The plain sum of the channels, from 0 to 3 for colours within 0 to 1. Alpha is left out and
// checked separately.
float Brightness(engine::Color c) { return c.r + c.g + c.b; }

// The hit material lasts 0.05 s; the flash lights the whole body white-hot
// while it does, then fades, so that it is seen, and leaves no trace.
TEST_F(ModelPoseTest, AHitFlashesTheWholeBodyThenFadesBackToItsColours) {
  Monster& monster = arena.MakeMonster(1010, {0.f, 0.f, 0.f});
  arena.Frames(1);
  // The colours are kept by index and compared with a list fetched later, so the pieces must come
  // in the same order each time.
  std::vector<engine::Color> rest;
  for (engine::ShapeRenderer* piece : Pieces(monster.GetGameObject())) rest.push_back(piece->color);
  monster.HitEffect();
  arena.Frames(1);
  const std::vector<engine::ShapeRenderer*> pieces = Pieces(monster.GetGameObject());
  std::vector<float> lit;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    // Every piece at least half way to white-hot, red ones too (a red tint would not show on them).
    const float hot = Brightness(ModelPose::kFlashColor);
    // The mean of the resting and the flash brightness is the half-way mark: a piece at 1 and a
    // flash at 3 would ask for more than 2.
    EXPECT_GT(Brightness(pieces[i]->color), (Brightness(rest[i]) + hot) * 0.5f) << pieces[i]->Name();
    EXPECT_FLOAT_EQ(pieces[i]->color.a, rest[i].a);
    lit.push_back(Brightness(pieces[i]->color));
  }
  arena.Frames(6);  // the material is gone; the flash is fading
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    // A piece already as bright as the flash has no room to fade between the two, so the strict
    // comparisons below cannot apply to it.
    if (Brightness(rest[i]) >= Brightness(ModelPose::kFlashColor)) continue;
    EXPECT_LT(Brightness(pieces[i]->color), lit[i]) << pieces[i]->Name();
    EXPECT_GT(Brightness(pieces[i]->color), Brightness(rest[i])) << pieces[i]->Name();
  }
  // Waits a whole fade on top of the frames above; after that the colours must match exactly, so
  // no rounding may pile up in them.
  arena.Seconds(ModelPose::kFlashFadeSeconds);
  for (std::size_t i = 0; i < pieces.size(); ++i) EXPECT_EQ(pieces[i]->color, rest[i]) << pieces[i]->Name();
  EXPECT_EQ(PoseOfModel(monster.GetGameObject()).Current().flash, 0.f);
}

TEST_F(ModelPoseTest, ActionsPlayTheirPoseThenReturnToIdleSoTheyCanPlayAgain) {
  engine::GameObject& model = Model();
  auto& animator = *model.GetComponent<engine::Animator>();
  const float length = animator.ClipLength("attack");
  // The second round shows that the first left the animator ready: one stuck in its attack state
  // could not start it again.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(animator.SetTrigger("attack"));
    arena.Seconds(length * 0.5f);
    // The front of a model is its negative y, so a lunge moves the mesh that way.
    EXPECT_LT(PoseOfModel(model).Current().offset.y, -0.2f);  // lunging at its front
    // The extra 0.05 s carries the animator past the clip's end and into idle.
    arena.Seconds(length * 0.5f + 0.05f);
    EXPECT_EQ(animator.CurrentStateName(), "idle");
    EXPECT_NEAR(PoseOfModel(model).Current().offset.y, 0.f, 1e-4f);
  }
}

// Batch runs draw nothing: the pieces stay where they are, but a played
// action still ends, so the animator can play it again.
TEST(UndrawnModelPoseTest, ActionsStillReturnToIdleWhileThePiecesStayPut) {
  // False asks for an arena that does not draw.
  testing::Arena arena(false);
  const UnitData& unit = TableDataClassCode::UnitDataTable().At(1010);
  engine::GameObject& model = *ResLoader::LoadAndInstantiate(PathUtil::GetModelPath(unit.ModelName));
  arena.Frames(1);
  engine::Transform& mesh = *model.GetTransform().GetChild(0)->Find("Mesh");
  const glm::vec3 rest = mesh.LocalPosition();
  auto& animator = *model.GetComponent<engine::Animator>();
  const float length = animator.ClipLength("attack");
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(animator.SetTrigger("attack"));
    arena.Seconds(length * 0.5f);
    // The action is under way at half time although the mesh has not moved, so its end must come
    // from the clock and not from the pose.
    EXPECT_EQ(animator.CurrentStateName(), "attack");
    EXPECT_EQ(mesh.LocalPosition(), rest);
    arena.Seconds(length * 0.5f + 0.05f);
    EXPECT_EQ(animator.CurrentStateName(), "idle");
  }
}

TEST(PoseOfTest, StatesShapeThePose) {
  struct Case {
    const char* name;
    PoseInput input;
    bool moved;  // away from the rest position or turned
  };
  PoseInput idle;
  PoseInput walk;
  walk.walking = true;
  // The sway depends on the clock, so it has to be set: at a moment when the sway crosses zero a
  // walking pose could look like rest.
  walk.clock = 0.2f;  // a quarter step: the widest sway
  PoseInput cast;
  cast.action = "castPoint";
  cast.actionProgress = 0.5f;
  PoseInput deadEnd;
  deadEnd.dead = true;
  deadEnd.deadProgress = 1.f;
  // Dead and attacking at once: death must win, so the lunge may not show in the offset.
  deadEnd.action = "attack";  // a corpse does not swing
  deadEnd.actionProgress = 0.5f;
  const Case cases[] = {{"idle", idle, false}, {"walk", walk, true}, {"cast", cast, true}, {"dead", deadEnd, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Pose pose = PoseOf(c.input);
    // Either a turn or a shift counts as moved. The dead pose has to pass by its turn, as its
    // offset is required to be zero below.
    EXPECT_EQ(pose.turnDegrees != 0.f || pose.offset != glm::vec2(0.f), c.moved);
  }
  // Half way through the cast the body must have swelled by more than a tenth.
  EXPECT_GT(PoseOf(cast).scale.x, 1.1f);
  EXPECT_EQ(PoseOf(deadEnd).alpha, 0.f);
  EXPECT_EQ(PoseOf(deadEnd).offset, glm::vec2(0.f));
}

}  // namespace
}  // namespace riftguard
