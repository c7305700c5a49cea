/*
 * Steps a world frame by frame and checks how TimerMgr runs the timers made by Timer::Create. The
 * fixture puts the service in the world first, since a timer created without one is logged and not
 * run. The tests hook counters into the callbacks, run frames, then compare the counts, the
 * timer's own state and its place in the manager's list. Whether a timer stays in that list after
 * it ends is the second argument of Create.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/object/World.h"
#include "engine/core/time/Clock.h"
#include "base/DLog.h"
#include "base/Timer.h"
#include "base/TimerMgr.h"
#include "tests/support/FrameDriver.h"

namespace riftguard {
namespace {

// A world at a chosen frame rate with the timer service on one object.
class TimerTest : public ::testing::Test {
 protected:
  explicit TimerTest(double frameSeconds = 1.0 / 30.0) : clock(frameSeconds), world(clock) {
    manager = &world.CreateGameObject("Module").AddComponent<TimerMgr>();
    DLog::SetSink([this](LogLevel, const std::string& text) { logged.push_back(text); });
  }
  // The sink captures this and writes to `logged`, so it has to go before the members do.
  ~TimerTest() override { DLog::SetSink(nullptr); }

  void Frame() { engine::testing::RunFrameSteps(world); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // Compares shared pointers, so it finds this very timer and not another one with equal settings.
  bool Listed(const std::shared_ptr<Timer>& timer) const {
    for (const auto& t : manager->TimerList())
      if (t == timer) return true;
    return false;
  }

  // Declared before world, which is constructed from it.
  engine::FixedStepClock clock;
  engine::World world;
  TimerMgr* manager = nullptr;
  std::vector<std::string> logged;
};

// Frames of a quarter second add up exactly, so interval edges are exact.
class QuarterSecondTimerTest : public TimerTest {
 protected:
  QuarterSecondTimerTest() : TimerTest(0.25) {}
};

TEST_F(TimerTest, OneSecondAt30FpsEndsOnceOnTheFirstFrameBeyondOneSecond) {
  int firstEndFrame = 0;
  // Adds up the same float steps to find the first frame whose sum exceeds 1. Thirty steps land
  // right beside 1, where rounding decides whether one more is needed, so the frame is computed
  // and not written as a literal.
  for (float elapsed = 0.f; elapsed <= 1.f; ++firstEndFrame) elapsed += static_cast<float>(1.0 / 30.0);

  auto timer = Timer::Create(1.f, true, false);
  int frame = 0, enters = 0, stays = 0, ends = 0, endFrame = 0, staysAtEnd = 0;
  timer->onEnter = [&] { ++enters; };
  timer->onStay = [&] { ++stays; };
  timer->onEnd = [&] {
    ++ends;
    endFrame = frame;
    // Taken at the moment of the end, so it shows whether onStay had already run in that frame
    // before onEnd.
    staysAtEnd = stays;
  };
  // Ten frames beyond the expected end would expose a second onEnd or a late onStay.
  for (frame = 1; frame <= firstEndFrame + 10; ++frame) Frame();

  EXPECT_EQ(enters, 1);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(endFrame, firstEndFrame);
  EXPECT_EQ(staysAtEnd, firstEndFrame);  // onStay ran on the ending frame too
  EXPECT_EQ(stays, firstEndFrame);
  EXPECT_FALSE(timer->isActive);
  EXPECT_FALSE(Listed(timer));
}

TEST_F(TimerTest, KeptTimerStaysListedAndRunsAgainAfterReset) {
  auto timer = Timer::Create(0.1f, false, false);
  int enters = 0, ends = 0;
  timer->onEnter = [&] { ++enters; };
  timer->onEnd = [&] { ++ends; };
  // Ten frames are about 0.33 s, well past the 0.1 s duration, so rounding at the edge does not
  // matter.
  Frames(10);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(timer->isActive);
  EXPECT_TRUE(Listed(timer));

  // Reset makes the timer active again but does not touch the list. This one runs again because it
  // never left the list, and onEnter is called a second time.
  timer->Reset();
  Frames(10);
  EXPECT_EQ(enters, 2);
  EXPECT_EQ(ends, 2);
  EXPECT_TRUE(Listed(timer));
}

TEST_F(TimerTest, DroppedTimerStaysUsableButIsNotListedAgain) {
  auto timer = Timer::Create(0.1f, true, false);
  int ends = 0;
  timer->onEnd = [&] { ++ends; };
  Frames(10);
  ASSERT_FALSE(Listed(timer));

  timer->Reset();
  Frames(10);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(timer->isActive);  // reset, but nobody runs it
  EXPECT_FALSE(Listed(timer));
}

TEST_F(QuarterSecondTimerTest, IntervalCallsAtOnceThenEachTimeTheIntervalIsExceeded) {
  auto timer = Timer::Create(10.f, true, false);
  std::vector<int> callFrames;
  int frame = 0;
  timer->SetInterval(
      1.f,
      [&](const std::any& args) {
        // any_cast needs the exact stored type: the literal 7 arrives as an int, and a cast to
        // another type would throw.
        EXPECT_EQ(std::any_cast<int>(args), 7);
        callFrames.push_back(frame);
      },
      7);
  // The first call comes from inside SetInterval, before any frame has run.
  EXPECT_EQ(callFrames, std::vector<int>{0});

  // 1.0 s after frame 4 is not beyond the interval; 1.25 s after frame 5 is.
  for (frame = 1; frame <= 13; ++frame) Frame();
  // The later calls are four frames apart, exactly 1.0 s. That exceeds the interval because the
  // 0.25 s left over at frame 5 counts towards the next call: 2.25 s at frame 9 is beyond 2, and
  // 3.25 s at frame 13 is beyond 3.
  EXPECT_EQ(callFrames, (std::vector<int>{0, 5, 9, 13}));
}

struct TimeScaleCase {
  bool unscaled;
  bool ends;
};

class TimerTimeScaleTest : public TimerTest, public ::testing::WithParamInterface<TimeScaleCase> {};

TEST_P(TimerTimeScaleTest, OnlyTheUnscaledTimerRunsAtTimeScaleZero) {
  world.GetTime().SetTimeScale(0.f);
  auto timer = Timer::Create(0.5f, true, false);
  // Passing true makes the timer follow unscaled time, the reverse of what the method's name
  // suggests.
  timer->SetUseScaleTime(GetParam().unscaled);
  bool ended = false;
  timer->onEnd = [&] { ended = true; };
  // Thirty frames are about one second, twice the duration, so a timer that runs at all has ended.
  Frames(30);
  EXPECT_EQ(ended, GetParam().ends);
}

INSTANTIATE_TEST_SUITE_P(Modes, TimerTimeScaleTest,
                         ::testing::Values(TimeScaleCase{true, true}, TimeScaleCase{false, false}));

TEST_F(TimerTest, ClearEndsARunningTimerAtItsNextRun) {
  auto timer = Timer::Create(100.f, true, false);
  int stays = 0, ends = 0;
  timer->onStay = [&] { ++stays; };
  timer->onEnd = [&] { ++ends; };
  Frames(3);
  // Clear calls nothing itself. The next run still makes the fourth onStay call, then onEnd, and
  // drops the timer.
  timer->Clear();
  EXPECT_EQ(ends, 0);
  Frame();
  EXPECT_EQ(stays, 4);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(Listed(timer));
}

TEST_F(TimerTest, WalkRunsTheSuccessorOfARemovedTimerAndTimersAddedDuringIt) {
  std::vector<std::string> calls;
  auto first = Timer::Create(0.f, true, false);  // ends on its first run
  auto second = Timer::Create(100.f, true, false);
  std::shared_ptr<Timer> added;
  // Changes the list from within the walk: this timer is removed and another is appended. The walk
  // must neither skip `second`, which moves up a place, nor miss `added`, whose onStay is set
  // before the walk reaches it.
  first->onEnd = [&] {
    calls.push_back("first ends");
    added = Timer::Create(100.f, true, false);
    added->onStay = [&] { calls.push_back("added runs"); };
  };
  second->onStay = [&] { calls.push_back("second runs"); };
  Frame();
  EXPECT_EQ(calls, (std::vector<std::string>{"first ends", "second runs", "added runs"}));
  EXPECT_EQ(manager->TimerList(), (std::vector<std::shared_ptr<Timer>>{second, added}));
}

TEST_F(TimerTest, ClearTimerDuringTheWalkDropsEverythingWithoutCalls) {
  int laterRuns = 0, ends = 0;
  auto clearing = Timer::Create(100.f, true, false);
  auto later = Timer::Create(0.f, true, false);
  // Empties the list while it is being walked. `later` would end on its first run, so its zero
  // counts show that the walk stopped there and that clearing calls no onEnd.
  clearing->onStay = [&] { manager->ClearTimer(); };
  later->onStay = [&] { ++laterRuns; };
  later->onEnd = [&] { ++ends; };
  Frames(2);
  EXPECT_EQ(laterRuns, 0);
  EXPECT_EQ(ends, 0);
  EXPECT_TRUE(manager->TimerList().empty());
  EXPECT_TRUE(clearing->isActive);  // the caller's timer is still there to read
}

TEST_F(TimerTest, PauseAllHoldsEveryTimerUntilResumed) {
  auto a = Timer::Create(1.f, true, false);
  auto b = Timer::Create(1.f, true, false);
  Frame();
  // Both timers have the same duration and have seen the same frame, so one value serves for both,
  // and exact comparison is fine while they are held.
  const float before = a->curtime;
  // A setter despite its name: true holds the timers, false lets them go on.
  manager->IsPauseAllTimer(true);
  Frames(5);
  EXPECT_EQ(a->curtime, before);
  EXPECT_EQ(b->curtime, before);
  manager->IsPauseAllTimer(false);
  Frame();
  EXPECT_GT(a->curtime, before);
  EXPECT_GT(b->GetRemainTime(), 0.f);
}

TEST_F(TimerTest, ThrowingCallbackStopsThisFramesWalkOnly) {
  auto failing = Timer::Create(100.f, true, false);
  auto next = Timer::Create(100.f, true, false);
  bool fail = true;
  int nextRuns = 0;
  failing->onStay = [&] {
    if (fail) throw std::runtime_error("boom");
  };
  next->onStay = [&] { ++nextRuns; };
  Frame();
  EXPECT_EQ(nextRuns, 0);
  // The exception does not leave the frame: it becomes one log entry carrying its message, and the
  // rest of the list waits for the next frame.
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("boom"), std::string::npos);
  EXPECT_EQ(failing->curtime, 0.f);  // failed before advancing, and stays so

  fail = false;
  Frame();
  EXPECT_EQ(nextRuns, 1);
  EXPECT_GT(failing->curtime, 0.f);
}

TEST(TimerWithoutService, IsLoggedAndNeverRuns) {
  std::vector<std::string> logged;
  DLog::SetSink([&](LogLevel, const std::string& text) { logged.push_back(text); });
  // Uses no fixture, so no service may be left over from an earlier test; otherwise the timer
  // would be registered and run.
  ASSERT_EQ(TimerMgr::Instance(), nullptr);
  auto timer = Timer::Create(1.f, true, false);
  DLog::SetSink(nullptr);
  EXPECT_TRUE(timer->isActive);
  EXPECT_EQ(logged.size(), 1u);
}

}  // namespace
}  // namespace riftguard
