/*
 * Runs the guide inside a headless app and checks which step shows, what a followed tap does and
 * what ends up in the save. Most tests hand GuidePlayer a lambda that edits the save's JSON, so a
 * scenario can begin in the middle of the guide. From there they alternate between waiting for a
 * step key such as "2_1" and following that step. The results are read back from the controller,
 * the overlay and PlayerDataClass.
 */
#include <gtest/gtest.h>

#include "engine/core/render/Camera.h"
#include "engine/core/ui/Button.h"
#include "views/guide/GuideController.h"
#include "views/guide/GuideRules.h"
#include "views/guide/GuideView.h"
#include "data/save/PlayerDataClass.h"
#include "data/save/S.h"
#include "views/screens/CharacterView.h"
#include "views/screens/CollegeView.h"
#include "views/screens/DrawView.h"
#include "views/screens/MainView.h"
#include "app/GameScenes.h"
#include "base/SceneLoader.h"
#include "tests/views/guide/GuidePlayer.h"

namespace riftguard {
namespace {

using testing::GuidePlayer;

// Frames until a step shows (or a second of frames has gone).
std::string NextShown(GuidePlayer& player, int frames = 120) {
  // Showing() is tested before the first frame runs, so a step that is already up is returned at
  // once, and a caller that has just followed a step needs the old one gone first. When the frames
  // run out the result is the empty key, which fails the caller's comparison.
  for (int i = 0; i < frames && GuidePlayer::Showing().empty(); ++i) player.app.Frames(1);
  return GuidePlayer::Showing();
}

std::int32_t Pieces(std::int32_t skill) {
  const SkillsData* owned = PlayerDataClass::GetOneSkillsData(skill);
  // -1 keeps "not owned" apart from "owned with no pieces", which is 0; the tests below rely on
  // that difference.
  return owned ? owned->piece_count : -1;
}

TEST(GuideSteps, ASavePastTheLastGuideOpensNoOverlay) {
  GuidePlayer player("guide-closed", [](nlohmann::json& save) { save["guide_id"] = 5; });
  // The overlay's absence means something only after the controller has had time to open one,
  // hence the 60 frames.
  player.app.Frames(60);
  ASSERT_NE(GuidePlayer::Controller(), nullptr);
  EXPECT_FALSE(GuidePlayer::Controller()->isOpenGuide);
  EXPECT_EQ(GuidePlayer::Overlay(), nullptr);
  EXPECT_EQ(player.app.World().Find("NewBeeUI"), nullptr);
}

TEST(GuideSteps, APlayerPastStageOneSkipsTheFirstGuideAndStoresTheSecond) {
  GuidePlayer player("guide-skip", [](nlohmann::json& save) { save["chapter"] = 2; });
  EXPECT_EQ(NextShown(player), "2_1");
  // The save is checked as well as the controller, because a skip held only in memory would be
  // lost at the next start.
  EXPECT_EQ(GuidePlayer::SavedGuide(), 2);
  EXPECT_EQ(GuidePlayer::Controller()->GuideId(), 2);
  EXPECT_EQ(GuidePlayer::Controller()->StepId(), 1);
}

TEST(GuideSteps, AForcedStepPassesOnlyThroughItsTarget) {
  GuidePlayer player("guide-forced");
  ASSERT_EQ(NextShown(player), "1_1");
  GuideView& view = *GuidePlayer::Overlay();
  EXPECT_TRUE(view.IsForce());
  EXPECT_FALSE(testing::Showing(view.bgBtn.Get())) << "no full-screen tap on a forced step";
  EXPECT_TRUE(view.maskPanel.Get()->ActiveInHierarchy());
  // A tap on the hero's door, beside the target, neither passes the step nor opens the hero.
  testing::TapButton(player.app, *testing::ButtonIn(*player.Home(), "HeroBtn"));
  // Half a minute of game time is not needed: 30 frames are enough for a wrongly accepted tap to
  // show as a new step or an open hero view.
  player.app.Frames(30);
  EXPECT_EQ(GuidePlayer::Showing(), "1_1");
  EXPECT_FALSE(testing::Showing(player.Home()->heroView.Get()));
}

TEST(GuideSteps, AForwardedTapSkipsAButtonThatCannotBeUsed) {
  GuidePlayer player("guide-unusable");
  ASSERT_EQ(NextShown(player), "1_1");
  // The button is disabled only once the step is up, so the guided tap meets a target it cannot
  // press. The scene then stays the same while the step counter still moves on to 2.
  player.Home()->challengeBtn.Get()->interactable = false;
  player.Follow();
  player.app.Frames(30);
  EXPECT_EQ(player.app.World().ActiveScene().Name(), kStartScene) << "the challenge was not pressed";
  EXPECT_EQ(GuidePlayer::Controller()->StepId(), 2);
}

TEST(GuideSteps, ASceneChangeRestartsTheStepInTheNewScene) {
  GuidePlayer player("guide-scene", [](nlohmann::json& save) { save["guide_id"] = 2; });
  ASSERT_EQ(NextShown(player), "2_1");
  // Kept only to compare addresses after the load; it must not be dereferenced once the old scene
  // is gone.
  const engine::GameObject* before = GuidePlayer::Overlay()->Target();
  SceneLoader::Instance->LoadSceneAsync(kStartScene, LoadSceneMode::Single);
  // A single frame catches the gap between the old step stopping and the new one showing; more
  // frames could let the step come back before the check.
  player.app.Frames(1);
  EXPECT_EQ(GuidePlayer::Showing(), "") << "the step stopped for the change";
  EXPECT_EQ(NextShown(player), "2_1");
  // The overlay is fetched again after the load, and its parent is compared with the canvas now in
  // the world.
  GuideView& view = *GuidePlayer::Overlay();
  EXPECT_EQ(view.GetTransform().Parent(), &player.app.World().Find("UICanvas")->GetTransform());
  ASSERT_NE(view.Target(), nullptr);
  EXPECT_NE(view.Target(), before) << "it points at the new scene's button";
  EXPECT_EQ(view.Target()->Name(), "CollegeBtn");
}

TEST(GuideSteps, ALevelStepAlreadyReachedPassesByItself) {
  GuidePlayer player("guide-level", [](nlohmann::json& save) {
    save["guide_id"] = 3;
    save["heros"][0]["hero_level"] = 2;
  });
  ASSERT_EQ(NextShown(player), "3_1");
  player.Follow();
  EXPECT_EQ(NextShown(player), "3_3") << "step 2 wants level 2, which the hero has";
  // 0 also says that the skill is owned, since Pieces gives -1 for a missing one.
  EXPECT_EQ(Pieces(1001), 0) << "nothing was granted";
  EXPECT_EQ(GuidePlayer::SavedGuide(), 3);
}

TEST(GuideSteps, ALevelStepGrantsItsPiecesAndLevelsTheHeroWithoutGold) {
  GuidePlayer player("guide-level-grant", [](nlohmann::json& save) {
    save["guide_id"] = 3;
    // erase(1) removes by array position, not by skill id. The equipped list is then rewritten
    // with two other ids, so it cannot name the removed skill.
    save["skills"].erase(1);  // 1001 is not owned
    save["heros"][0]["equip_skills"] = "1013;1007";
  });
  ASSERT_EQ(NextShown(player), "3_1");
  player.Follow();
  ASSERT_EQ(NextShown(player), "3_2");
  player.Follow();
  player.app.Frames(5);
  EXPECT_EQ(Pieces(1001), 5) << "an unowned skill comes with its pieces";
  EXPECT_EQ(PlayerDataClass::GetOneSkillsData(1001)->skill_level, 1);
  EXPECT_EQ(PlayerDataClass::GetOneHerosData(1)->hero_level, 2) << "the guided press waives the gold";
}

TEST(GuideSteps, AGrantMadeBeforeARestartStillOpensTheDrawResult) {
  GuidePlayer player("guide-regrant", [](nlohmann::json& save) {
    save["guide_id"] = 2;
    // This is the state a grant leaves behind when guide 2 has to begin again: the skill is owned,
    // yet its steps are still to come.
    save["skills"].push_back({{"skill_id", 1020}, {"skill_level", 1}, {"piece_count", 0}});
  });
  ASSERT_EQ(NextShown(player), "2_1");
  player.Follow();
  EXPECT_EQ(NextShown(player), "2_3") << "the grant step passes and the result opens";
  const DrawView* drawn = player.Home()->collegeView.Get()->drawView.Get();
  EXPECT_TRUE(testing::Showing(drawn));
  const auto& cards = player.Home()->collegeView.Get()->ContentList();
  ASSERT_EQ(cards.size(), 1u);
  EXPECT_EQ(cards[0].skillID, 1020);
  EXPECT_EQ(Pieces(1020), 0) << "granted once only";
  // The five include the 1020 row added above, so a second row for the same skill would make six.
  EXPECT_EQ(PlayerDataClass::GetAllSkillsData().size(), 5u);
}

// The camera still settles on the hero after a step is placed: the hole over
// a target on the field goes with the target, so it never lights the grass
// beside it.
TEST(GuideSteps, AHoleOverAFieldTargetFollowsItAcrossTheScreen) {
  GuidePlayer player("guide-field-target");
  ASSERT_EQ(NextShown(player), "1_1");
  player.Follow();
  ASSERT_TRUE(player.WaitForStep("1_2"));
  player.app.Frames(2);
  GuideView& view = *GuidePlayer::Overlay();
  const engine::GameObject* target = view.Target();
  engine::Camera* camera = engine::Camera::Main(player.app.World());
  ASSERT_TRUE(target && camera);
  const glm::vec2 screenSize = player.app.Platform().ScreenSize();
  // Distance on screen between the hole's centre and the target's projected position. The offset
  // is taken off before ToScreen because it is in the overlay's units, not in screen pixels.
  auto offTarget = [&] {
    const glm::vec2 at = camera->WorldToScreenPoint(target->GetTransform().Position(), screenSize);
    return glm::distance(player.ToScreen(view.TapPoint() - guide::kWorldTargetOffset), at);
  };
  EXPECT_LT(offTarget(), 2.f);
  const glm::vec2 before = view.TapPoint();
  camera->GetTransform().SetPosition(camera->GetTransform().Position() + glm::vec3(2.f, -1.5f, 0.f));
  player.app.Frames(2);
  // Without this check a camera pulled straight back to its old place would let the last line pass
  // with a hole that never moved.
  EXPECT_GT(glm::distance(view.TapPoint(), before), 20.f) << "the camera moved the target on screen";
  EXPECT_LT(offTarget(), 2.f);
}

}  // namespace
}  // namespace riftguard
