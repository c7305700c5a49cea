/*
 * Drives an Animator through whole world frames on a fixed clock and checks its states, times and
 * notifications. The fixture registers a three-state controller in a library, attaches a listener
 * that logs each state entered, and then gives the controller to the animator. Tests change states
 * with SetTrigger or Play, advance time with RunFrames and compare exact sums of quarter seconds.
 * The last test covers the library alone, with no world.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/anim/Animator.h"
#include "engine/core/anim/AnimatorControllerLibrary.h"
#include "engine/core/app/Log.h"
#include "engine/core/object/World.h"
#include "engine/core/time/Clock.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

// Each state has a name, a length in seconds and whether it loops. The order counts: the first
// state is where an animator starts, and ClipLength's index follows it.
AnimatorController Knight() {
  return {"Knight", {{"Idle", 1.f, true}, {"Attack", 0.5f, false}, {"Die", 2.f, false}}};
}

class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() {
    library.Register(Knight());
    // Set before SetController, which enters the first state at once. Attached later, the listener
    // would miss that first Idle.
    animator.onStateEnter = [this](Animator&, const AnimatorState& state) { entered.push_back(state.name); };
    animator.SetController(library.Find("Knight"));
  }

  // The frame steps an animator runs in.
  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
      world.BeginFrame();
      world.RunPendingStarts();
      world.RunUpdates();
      world.RunLateUpdates();
      world.ProcessDestroys();
    }
  }

  FixedStepClock clock{0.25};  // quarter-second frames keep the sums exact
  // Built on the clock, so the clock is declared before it and destroyed after it.
  World world{clock};
  AnimatorControllerLibrary library;
  // The world owns the object behind this reference, so it is usable only while the world lives.
  Animator& animator = world.CreateGameObject("Knight").AddComponent<Animator>();
  std::vector<std::string> entered;
};

TEST_F(AnimatorTest, StartsInTheControllersFirstState) {
  EXPECT_EQ(animator.ControllerName(), "Knight");
  EXPECT_EQ(animator.CurrentStateName(), "Idle");
  EXPECT_THAT(entered, ElementsAre("Idle"));
  // A null controller is allowed and leaves empty names and no states.
  animator.SetController(nullptr);
  EXPECT_EQ(animator.ControllerName(), "");
  EXPECT_EQ(animator.CurrentStateName(), "");
  EXPECT_EQ(animator.StateCount(), 0u);
}

TEST_F(AnimatorTest, TriggerForTheCurrentStateIsIgnored) {
  RunFrames(1);
  EXPECT_TRUE(animator.SetTrigger("Attack"));
  // One frame takes Attack to 0.25 seconds. The refused trigger below must leave that time as it
  // is, where a restart would show 0.
  RunFrames(1);
  EXPECT_FALSE(animator.SetTrigger("Attack"));  // mid-swing: keeps swinging
  EXPECT_EQ(animator.StateTime(), 0.25);
  EXPECT_FALSE(animator.SetTrigger("Dodge"));    // names no state
  EXPECT_EQ(animator.CurrentStateName(), "Attack");
  EXPECT_THAT(entered, ElementsAre("Idle", "Attack"));
}

TEST_F(AnimatorTest, PlayRestartsEvenTheCurrentState) {
  RunFrames(2);
  EXPECT_TRUE(animator.Play("Idle"));
  EXPECT_EQ(animator.StateTime(), 0.0);
  // The second argument is a fraction of the clip: 0.5 of Die's 2 seconds starts it at 1.0.
  EXPECT_TRUE(animator.Play("Die", 0.5f));
  EXPECT_EQ(animator.StateTime(), 1.0);
  // The restart counts as entering again, hence the second Idle.
  EXPECT_THAT(entered, ElementsAre("Idle", "Idle", "Die"));

  std::vector<std::string> warnings;
  SetLogSink([&](LogSeverity severity, std::string_view message) {
    if (severity == LogSeverity::Warning) warnings.emplace_back(message);
  });
  EXPECT_FALSE(animator.Play("Fly"));
  // The sink refers to the local vector, so it is removed before the vector goes out of scope.
  SetLogSink(nullptr);
  EXPECT_EQ(warnings.size(), 1u);
  EXPECT_EQ(animator.CurrentStateName(), "Die");
}

TEST_F(AnimatorTest, BoolsReadBackWhatWasSet) {
  // A bool that was never set reads as false.
  EXPECT_FALSE(animator.GetBool("Moving"));
  animator.SetBool("Moving", true);
  animator.SetBool("Stunned", false);
  EXPECT_TRUE(animator.GetBool("Moving"));
  EXPECT_FALSE(animator.GetBool("Stunned"));
  animator.SetBool("Moving", false);
  EXPECT_FALSE(animator.GetBool("Moving"));
}

TEST_F(AnimatorTest, ClipLengthsByIndexAndName) {
  EXPECT_EQ(animator.StateCount(), 3u);
  // The explicit size_t picks the overload that takes an index.
  EXPECT_EQ(animator.ClipLength(std::size_t{1}), 0.5f);
  EXPECT_EQ(animator.ClipLength("Die"), 2.f);
  // The valid indices are 0 to 2. An index or name that matches no state gives length 0.
  EXPECT_EQ(animator.ClipLength(std::size_t{3}), 0.f);
  EXPECT_EQ(animator.ClipLength("Fly"), 0.f);
}

// Attack lasts 0.5 seconds: one frame gives 0.25 / 0.5 = 0.5, and four frames would give 2 but
// stop at 1. Idle loops over 1 second, so six frames count on to 1.5.
TEST_F(AnimatorTest, NormalizedTimeStopsForOneShotsAndCountsLoops) {
  animator.Play("Attack");
  RunFrames(1);
  EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.5f);
  RunFrames(3);
  EXPECT_FLOAT_EQ(animator.NormalizedTime(), 1.f);
  animator.Play("Idle");
  RunFrames(6);
  EXPECT_FLOAT_EQ(animator.NormalizedTime(), 1.5f);
}

// Speed 2 makes a frame worth 0.5 seconds. Speed -4 then takes away a whole second, and 0.5 - 1 is
// held at 0.
TEST_F(AnimatorTest, SpeedScalesAndNegativeSpeedStopsAtTheStart) {
  animator.speed = 2.f;
  RunFrames(1);
  EXPECT_EQ(animator.StateTime(), 0.5);
  animator.speed = -4.f;
  RunFrames(1);
  EXPECT_EQ(animator.StateTime(), 0.0);
}

struct UpdateModeCase {
  AnimatorUpdateMode mode;
  double expectedTime;  // after two frames at time scale 0
};

class AnimatorUpdateModeTest : public AnimatorTest, public ::testing::WithParamInterface<UpdateModeCase> {};

TEST_P(AnimatorUpdateModeTest, PausedGameFreezesOnlyScaledAnimators) {
  animator.updateMode = GetParam().mode;
  world.GetTime().SetTimeScale(0.f);
  RunFrames(2);
  EXPECT_EQ(animator.StateTime(), GetParam().expectedTime);
}

INSTANTIATE_TEST_SUITE_P(Modes, AnimatorUpdateModeTest,
                         ::testing::Values(UpdateModeCase{AnimatorUpdateMode::Scaled, 0.0},
                                           UpdateModeCase{AnimatorUpdateMode::Unscaled, 0.5}));

// The listener captured this fixture, so a copied one would log the twin's states as the
// original's. Playing Die on the twin must leave the log at Idle alone.
TEST_F(AnimatorTest, CloneKeepsStateButNotTheListener) {
  RunFrames(1);
  animator.SetBool("Moving", true);
  GameObject& copy = world.Clone(animator.GetGameObject());
  Animator& twin = *copy.GetComponent<Animator>();
  EXPECT_EQ(twin.CurrentStateName(), "Idle");
  EXPECT_EQ(twin.StateTime(), 0.25);
  EXPECT_TRUE(twin.GetBool("Moving"));
  EXPECT_FALSE(twin.onStateEnter);
  twin.Play("Die");
  EXPECT_THAT(entered, ElementsAre("Idle"));
}

TEST(AnimatorControllerLibraryTest, FindsByNameAndLastRegistrationWins) {
  AnimatorControllerLibrary library;
  library.Register(Knight());
  EXPECT_EQ(library.Find("Archer"), nullptr);
  const std::shared_ptr<const AnimatorController> first = library.Find("Knight");
  ASSERT_NE(first, nullptr);

  std::vector<std::string> warnings;
  SetLogSink([&](LogSeverity severity, std::string_view message) {
    if (severity == LogSeverity::Warning) warnings.emplace_back(message);
  });
  // The same name again replaces the entry and logs one warning. The shared pointer taken earlier
  // still holds the old controller with its three states, so animators using it are not disturbed.
  library.Register({"Knight", {{"Idle", 3.f, true}}});
  SetLogSink(nullptr);
  EXPECT_EQ(warnings.size(), 1u);
  EXPECT_EQ(library.Count(), 1u);
  EXPECT_EQ(library.Find("Knight")->states.size(), 1u);
  EXPECT_EQ(first->states.size(), 3u);  // holders of the old one keep it
}

}  // namespace
}  // namespace engine
