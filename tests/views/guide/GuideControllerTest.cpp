/*
 * Tests how guides find the objects they point at and how they run from step to step. The first
 * group registers objects by hand in a bare world and looks them up by name and view. The second
 * starts the game from a save with a chosen guide_id, or loads a small table from text, and checks
 * step counts and the move to the next guide. Registered targets and tables are static, so each
 * test has to leave them as it found them.
 */
#include <gtest/gtest.h>

#include "engine/core/object/World.h"
#include "engine/core/ui/RectTransform.h"
#include "views/guide/GuideController.h"
#include "data/tables/TableDataClassCode.h"
#include "tests/views/guide/GuidePlayer.h"
#include "tests/support/FrameDriver.h"
#include "tests/data/tables/LogCapture.h"
#include "ui/view/BaseView.h"

namespace riftguard {
namespace {

// Targets in a bare world: two of the same name, one inside a view.
class GuideTargets : public ::testing::Test {
 protected:
  // The view's target sits two levels down, under Sheet, so a lookup by view can't stop at the
  // direct parent. The listener is added first and counts each registration raised.
  GuideTargets() {
    signSubscription = GuideController::SignRegiserEvent.Add([this] { ++raised; });
    engine::GameObject& view = fixture.world.CreateGameObject("CollegeUI");
    view.AddComponent<BaseView>();
    engine::GameObject& panel = fixture.world.CreateGameObject("Sheet", &view.GetTransform());
    inView = &fixture.world.CreateGameObject("SingleDrawBtn", &panel.GetTransform());
    loose = &fixture.world.CreateGameObject("SingleDrawBtn");
    fixture.Frame();
  }
  // The registry outlives the world, so entries left behind would point at destroyed objects. Some
  // tests register only one of the two or set both pointers to the same object, so UnRegisterSign
  // is also called for objects that are not registered.
  ~GuideTargets() override {
    signSubscription.Reset();
    for (engine::GameObject* o : {inView, loose}) GuideController::UnRegisterSign(*o);
  }

  engine::testing::WorldFixture fixture;
  engine::GameObject* inView = nullptr;
  engine::GameObject* loose = nullptr;
  int raised = 0;
  Subscription signSubscription;
};

TEST_F(GuideTargets, ARegistrationTwiceRaisesOnce) {
  // Counts are compared with an earlier value, as the shared registry need not start empty.
  const std::size_t before = GuideController::SignCount();
  GuideController::RegisterSign(*loose);
  GuideController::RegisterSign(*loose);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(GuideController::SignCount(), before + 1);
}

TEST_F(GuideTargets, AViewNameFindsOnlyTargetsInsideThatView) {
  GuideController::RegisterSign(*loose);
  GuideController::RegisterSign(*inView);
  EXPECT_EQ(GuideController::GetTargetObj("SingleDrawBtn", ""), loose) << "the first registered without a view";
  EXPECT_EQ(GuideController::GetTargetObj("SingleDrawBtn", "CollegeUI"), inView);
  EXPECT_EQ(GuideController::GetTargetObj("SingleDrawBtn", "HeroUI"), nullptr);
  EXPECT_EQ(GuideController::GetTargetObj("CollegeCloseBtn", ""), nullptr);
}

TEST_F(GuideTargets, ADestroyedTargetIsDroppedDuringTheLookup) {
  GuideController::RegisterSign(*loose);
  GuideController::RegisterSign(*inView);
  // Taken while both are registered. The dead entry leaves only during the lookup, so the count
  // has to be read after it.
  const std::size_t before = GuideController::SignCount();
  fixture.world.Destroy(*loose);
  fixture.Frame();
  loose = inView;  // the fixture unregisters what is left
  EXPECT_EQ(GuideController::GetTargetObj("SingleDrawBtn", ""), inView);
  EXPECT_EQ(GuideController::SignCount(), before - 1);
}

TEST(GuideTable, StepsAreCountedAndTheLastGuideIsTheHighestId) {
  testing::GuidePlayer player("guide-table", [](nlohmann::json& save) { save["guide_id"] = 5; });
  struct Case {
    std::int32_t guide, steps;
  };
  // Guide 5 lies beyond the last one and guide 0 does not exist; both count 0 steps instead of
  // failing.
  for (const Case& c : {Case{1, 9}, Case{2, 4}, Case{3, 7}, Case{4, 3}, Case{5, 0}, Case{0, 0}})
    EXPECT_EQ(GuideController::CountSteps(c.guide), c.steps) << "guide " << c.guide;
  EXPECT_EQ(GuideController::HighestGuideId(), 4);
  EXPECT_EQ(GuideController::Instance()->LastGuideId(), 4);
}

TEST(GuideTable, FinishingAGuideStartsTheNextOneInTheSameOverlay) {
  testing::GuidePlayer player("guide-next", [](nlohmann::json& save) { save["guide_id"] = 2; });
  for (int i = 0; i < 60 && testing::GuidePlayer::Showing().empty(); ++i) player.app.Frames(1);
  GuideController& controller = *GuideController::Instance();
  const GuideView* overlay = controller.View();
  ASSERT_NE(overlay, nullptr);
  // Guide 2 has 4 steps and starts at step 1: three calls reach step 4, and the fourth opens guide
  // 3 at step 1.
  for (int step = 1; step <= 4; ++step) controller.NextStep();
  EXPECT_EQ(controller.GuideId(), 3);
  EXPECT_EQ(controller.StepId(), 1);
  EXPECT_EQ(controller.MaxStepId(), 7);
  EXPECT_EQ(controller.View(), overlay);
  EXPECT_TRUE(controller.isOpenGuide);
}

// A table whose last row is not of the highest guide still closes only
// after that guide.
TEST(GuideTable, TheLastGuideIsTheHighestIdWhateverTheRowOrder) {
  // Only guide id and step vary; the other ten columns are filler that the table needs to be read.
  const auto row = [](const char* id, const char* step) {
    return std::string(id) + "\t" + step + "\tMainUI\t0\t\tChallengeBtn\t1\t0\t301\t1\t1\t0";
  };
  // The rows run 1, 2, 1, so taking the last row's guide would give 1 instead of 2. The two rows
  // of guide 1 are counted although they are not neighbours.
  TableDataClassCode::InitTablesDataFromTexts({{"Guide", testing::TableText({row("1", "1"), row("2", "1"), row("1", "2")})}});
  EXPECT_EQ(GuideController::HighestGuideId(), 2);
  EXPECT_EQ(GuideController::CountSteps(1), 2);
  // Drops the small table, which later tests would otherwise find in place of the real one.
  TableDataClassCode::Reset();
}

}  // namespace
}  // namespace riftguard
