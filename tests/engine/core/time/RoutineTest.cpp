/*
 * Runs coroutines on a host component in a small world and checks on which frame each step
 * resumes. StartRoutine runs the body up to its first wait at once, and after that the test moves
 * time on by calling Frame or Frames. Routines report either through Mark, which adds the frame
 * number to a shared log, or through counters and flags local to the test. The later tests cover
 * how routines end: on request, with their owner, or from inside their own body.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/FrameDriver.h"

namespace engine {
namespace {

class Host : public Component {};

struct LogHolder {
  std::vector<std::string> log;
};

class RoutineTest : public ::testing::Test, public LogHolder, public testing::WorldFixture {
 public:
  Host& host = world.CreateGameObject("host").AddComponent<Host>();

  // Frame on which each step of a routine ran.
  void Mark(const std::string& what) { log.push_back(what + "@" + std::to_string(world.GetTime().FrameCount())); }
};

TEST_F(RoutineTest, RunsToFirstWaitAtOnceThenOncePerFrame) {
  // The lambda captures nothing and takes its data as parameters. Parameters are copied into the
  // coroutine frame, while captures would stay in the temporary lambda object, which is gone after
  // this statement although the routine still runs.
  host.StartRoutine([](RoutineTest* t) -> Routine {
    t->Mark("begin");
    co_await NextFrame{};
    t->Mark("next");
    co_await NextFrame{};
    t->Mark("again");
  }(this));
  EXPECT_EQ(log, (std::vector<std::string>{"begin@0"}));
  Frames(3);
  EXPECT_EQ(log, (std::vector<std::string>{"begin@0", "next@1", "again@2"}));
}

TEST_F(RoutineTest, TimeScaleZeroFreezesScaledWaitsOnly) {
  int polls = 0;
  bool scaledDone = false, realDone = false;
  host.StartRoutine([](bool* done) -> Routine {
    co_await WaitSeconds{0.5f};
    *done = true;
  }(&scaledDone));
  host.StartRoutine([](bool* done) -> Routine {
    co_await WaitRealSeconds{0.5f};
    *done = true;
  }(&realDone));
  host.StartRoutine([](int* n) -> Routine {
    while (true) {
      ++*n;
      co_await NextFrame{};
    }
  }(&polls));
  world.GetTime().SetTimeScale(0.f);
  Frames(60);
  EXPECT_FALSE(scaledDone);
  EXPECT_TRUE(realDone);
  // One poll when the routine started plus one in each of the 60 frames: NextFrame ignores the
  // time scale.
  EXPECT_EQ(polls, 61);
  world.GetTime().SetTimeScale(1.f);
  // Half a second takes 30 frames of 1/60 s, so 31 leaves one to spare for rounding in the summed
  // time.
  Frames(31);
  EXPECT_TRUE(scaledDone);
}

TEST_F(RoutineTest, WaitSecondsResumesOnTheFrameThatReachesTheTime) {
  host.StartRoutine([](RoutineTest* t) -> Routine {
    co_await WaitSeconds{1.f};
    t->Mark("done");
  }(this));
  Frames(59);
  EXPECT_TRUE(log.empty());
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"done@60"}));
}

TEST_F(RoutineTest, EndOfFrameRunsAfterLateUpdateOfTheSameFrame) {
  struct Late : Component {
    RoutineTest* t = nullptr;
    void LateUpdate() override { t->Mark("late"); }
  };
  host.GetGameObject().AddComponent<Late>().t = this;
  host.StartRoutine([](RoutineTest* t) -> Routine {
    co_await EndOfFrame{};
    t->Mark("eof");
    co_await EndOfFrame{};
    t->Mark("eof2");
  }(this));
  Frames(2);
  // The second EndOfFrame is awaited while the end of frame 1 is being handled, yet it must wait
  // for frame 2 and not resume in the same pass.
  EXPECT_EQ(log, (std::vector<std::string>{"late@1", "eof@1", "late@2", "eof2@2"}));
}

TEST_F(RoutineTest, WaitUntilAndNestedRoutines) {
  bool open = false;
  auto inner = [](RoutineTest* t, bool* gate) -> Routine {
    co_await WaitUntil{[gate] { return *gate; }};
    t->Mark("inner");
  };
  host.StartRoutine([](RoutineTest* t, auto innerFn, bool* gate) -> Routine {
    co_await innerFn(t, gate);
    t->Mark("outer");
  }(this, inner, &open));
  Frames(3);
  EXPECT_TRUE(log.empty());
  open = true;
  Frame();
  // When the inner routine finishes, the outer one goes on in the same frame, without losing one
  // to the hand-over.
  EXPECT_EQ(log, (std::vector<std::string>{"inner@4", "outer@4"}));
}

TEST_F(RoutineTest, AwaitsAsyncOperations) {
  auto load = world.LoadSceneAsync("Missing");
  bool done = false;
  // The operation is passed by value, so the coroutine frame shares ownership of it for as long as
  // it waits.
  host.StartRoutine([](std::shared_ptr<SceneOperation> op, bool* flag) -> Routine {
    co_await std::shared_ptr<IAsyncOperation>(op);
    *flag = true;
  }(load, &done));
  Frame();  // the operation completes (as failed) at the end of this frame
  EXPECT_FALSE(done);
  Frame();
  EXPECT_TRUE(done);
}

TEST_F(RoutineTest, StopsWithOwnerDeactivationAndOnRequest) {
  int ticks = 0;
  auto counter = [](int* n) -> Routine {
    while (true) {
      ++*n;
      co_await NextFrame{};
    }
  };
  RoutineId id = host.StartRoutine(counter(&ticks));
  Frames(2);
  host.StopRoutine(id);
  Frames(2);
  // One tick at the start and one in each of two frames; the two frames after the stop add none.
  EXPECT_EQ(ticks, 3);

  host.StartRoutine(counter(&ticks));
  host.GetGameObject().SetActive(false);
  Frames(2);
  EXPECT_EQ(ticks, 4);
  EXPECT_EQ(host.StartRoutine(counter(&ticks)), 0u);  // refused on an inactive object
  host.GetGameObject().SetActive(true);

  // Activating the object again does not revive the routine stopped by the deactivation: this
  // start makes the count 5 and the next frame 6. A revived one would push it higher.
  host.StartRoutine(counter(&ticks));
  world.Destroy(host.GetGameObject());
  Frames(3);  // runs once more in the frame whose end destroys the owner
  EXPECT_EQ(ticks, 6);
  EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST_F(RoutineTest, RoutineMayStopItself) {
  int steps = 0;
  struct Self : Component {};
  auto& self = world.CreateGameObject("self").AddComponent<Self>();
  self.StartRoutine([](Self* s, int* n) -> Routine {
    while (true) {
      ++*n;
      // The routine is still executing when it is stopped, so its coroutine frame has to stay
      // alive until the co_await below suspends it. It is not resumed after that, and the count
      // stays at 2.
      if (*n == 2) s->StopAllRoutines();
      co_await NextFrame{};
    }
  }(&self, &steps));
  Frames(4);
  EXPECT_EQ(steps, 2);
}

}  // namespace
}  // namespace engine
