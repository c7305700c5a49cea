/*
 * Loads effects by the same paths the skill and buff tables lead to and checks that each one has
 * its own look, animation and sound. The set of paths is gathered from the tables, so a new table
 * row is covered without touching the tests. The kind of an effect is read from its name and
 * decides what else it needs: bullets must carry movement and hit checks, and hits must be
 * quieter. The last tests run frames to follow a fade and a flight over time.
 */
#include <gtest/gtest.h>

#include <set>

#include "combat/ToMove.h"
#include "engine/core/render/ShapeRenderer.h"
#include "presentation/EffectLooks.h"
#include "presentation/FxAnimator.h"
#include "combat/FxCheckEvent.h"
#include "presentation/FxController.h"
#include "presentation/ParticleAutoDestruction.h"
#include "data/tables/CellLists.h"
#include "tests/combat/Arena.h"

namespace riftguard {
namespace {

// Every effect path the skill and buff tables name, plus the shared ones.
std::set<std::string> TableEffectPaths() {
  // A set, because several skills may share an effect; each path is then tested once. Cells that
  // do not parse and empty buff cells add nothing.
  std::set<std::string> paths = {PathUtil::PlantAreaFxPath, PathUtil::DeadFxPath};
  for (const SkillData& skill : TableDataClassCode::SkillDataTable())
    for (const std::string* cell : {&skill.ReleaseEffect, &skill.PointEffect, &skill.BulletEffect, &skill.HitEffect})
      if (auto parsed = ParseEffectCell(*cell)) paths.insert(PathUtil::GetSkillEffectPath(parsed->effect));
  for (const BuffData& buff : TableDataClassCode::BuffDataTable())
    if (!buff.BuffEffect.empty()) paths.insert(PathUtil::GetBuffEffectPath(buff.BuffEffect));
  return paths;
}

class EffectLooksTest : public ::testing::Test {
 protected:
  testing::Arena arena;
};

TEST_F(EffectLooksTest, EveryEffectTheTablesNameIsDrawnAndAnimated) {
  const std::set<std::string> paths = TableEffectPaths();
  // Guards against tables that failed to load, which would let the loop below pass with almost
  // nothing to check.
  ASSERT_GT(paths.size(), 10u);
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    engine::GameObject* effect = ResLoader::LoadAndInstantiate(path);
    ASSERT_NE(effect, nullptr);
    const std::string name = effect->Name();
    EXPECT_TRUE(HasOwnEffectLook(name)) << "drawn with the plain look of its kind";
    engine::Transform* look = effect->GetTransform().Find(FxAnimator::kLookName);
    ASSERT_NE(look, nullptr);
    EXPECT_FALSE(look->GetGameObject().GetComponentsInChildren<engine::ShapeRenderer>().empty());
    EXPECT_NE(effect->GetComponent<FxAnimator>(), nullptr);
    // A bullet has to fly and to notice what it meets, so both components must be on the effect's
    // root object.
    if (KindOfEffectName(name) == EffectKind::Bullet) {
      EXPECT_NE(effect->GetComponent<FxCheckEvent>(), nullptr);
      EXPECT_NE(effect->GetComponent<ToMove>(), nullptr);
    }
  }
}

// Each effect sounds once when it appears, with its own generated sound
// (hits quieter); the sound is made once and shared by every copy.
TEST_F(EffectLooksTest, EveryEffectSoundsOnceWithItsOwnSound) {
  std::set<const engine::AudioClip*> clips;
  for (const std::string& path : TableEffectPaths()) {
    // The two shared effects are left out here, which is why 2 is taken off the count at the end.
    if (path == PathUtil::PlantAreaFxPath || path == PathUtil::DeadFxPath) continue;
    SCOPED_TRACE(path);
    engine::GameObject* effect = ResLoader::LoadAndInstantiate(path);
    ASSERT_NE(effect, nullptr);
    auto* sound = effect->GetComponentInChildren<FxAudioEvent>(true);
    ASSERT_NE(sound, nullptr);
    ASSERT_NE(sound->audioClip, nullptr);
    // Works in both directions: a hit must be below 0.5 and any other kind at 0.5 or above.
    EXPECT_EQ(sound->volume < 0.5f, KindOfEffectName(effect->Name()) == EffectKind::Hit);
    clips.insert(sound->audioClip.get());
    engine::GameObject* twin = ResLoader::LoadAndInstantiate(path);
    // Compares the pointers, not the samples: the second copy must hold the very same clip.
    EXPECT_EQ(twin->GetComponentInChildren<FxAudioEvent>(true)->audioClip, sound->audioClip);
    arena.Frames(2);
    EXPECT_FALSE(sound->Enabled()) << "played, and not again";
  }
  // The set holds distinct clips, so a clip used by two paths would leave it smaller than the
  // number of paths tested.
  EXPECT_EQ(clips.size(), TableEffectPaths().size() - 2) << "two effects share a sound";
}

TEST(EffectKindTest, NamesTellTheKind) {
  const std::pair<const char*, EffectKind> cases[] = {
      {"ArrowBullet", EffectKind::Bullet}, {"HitClaw", EffectKind::Hit},   {"MeteorImpact", EffectKind::Hit},
      {"MistPoint", EffectKind::Point},    {"SlowBuff", EffectKind::Buff}, {"PlantArea", EffectKind::Area},
      {"EnemyDead", EffectKind::Death},    {"SweepArc", EffectKind::Release}};
  // The name is streamed into the message because the loop has no trace of its own.
  for (const auto& [name, kind] : cases) EXPECT_EQ(KindOfEffectName(name), kind) << name;
}

TEST_F(EffectLooksTest, AnEffectFadesInAndOutOverItsLifetime) {
  engine::GameObject* effect = ResLoader::LoadAndInstantiate(PathUtil::GetSkillEffectPath("MistPoint"));
  ASSERT_NE(effect, nullptr);
  effect->GetOrAddComponent<ParticleAutoDestruction>().duration = 2.f;
  // The effect destroys itself before the test ends, so the last check asks a handle; the raw
  // pointer would dangle by then.
  const engine::Handle<engine::GameObject> handle(effect);
  const FxAnimator& animator = *effect->GetComponent<FxAnimator>();
  // With a lifetime of 2 s the three waits end at 1 s, fully shown, at 1.9 s, with 0.1 s left and
  // mostly faded, and at 2.2 s, when the effect is gone.
  arena.Seconds(1.f);
  EXPECT_FLOAT_EQ(animator.Fade(), 1.f);
  arena.Seconds(0.9f);
  EXPECT_LT(animator.Fade(), 0.5f);
  arena.Seconds(0.3f);
  EXPECT_FALSE(handle.Get()) << "the effect ends with its lifetime";
}

TEST_F(EffectLooksTest, ABulletsLookPointsAlongItsFlight) {
  engine::GameObject* bullet = ResLoader::LoadAndInstantiate(PathUtil::GetSkillEffectPath("ArrowBullet"));
  ASSERT_NE(bullet, nullptr);
  ToMove& mover = *bullet->GetComponent<ToMove>();
  // The goal is set before the mover is enabled, so that its first step already heads the right
  // way.
  mover.to = {0.f, 10.f, 0.f};  // straight up
  mover.SetEnabled(true);
  arena.Frames(3);
  // The look's right axis is its front. For a flight straight up it must turn from (1, 0) to (0,
  // 1).
  const glm::vec3 ahead = bullet->GetTransform().Find(FxAnimator::kLookName)->Right();
  EXPECT_NEAR(ahead.x, 0.f, 1e-3f);
  EXPECT_NEAR(ahead.y, 1.f, 1e-3f);
}

}  // namespace
}  // namespace riftguard
