/*
 * Counts frame time towards a total and calls the hooks on the way. Create() hands the timer to
 * TimerMgr, Run() advances it by one step, and Reset() makes a finished or paused one ready to run
 * again from zero.
 */
#include "base/Timer.h"

#include <utility>

#include "engine/core/time/Time.h"
#include "base/DLog.h"
#include "base/TimerMgr.h"

namespace riftguard {

std::shared_ptr<Timer> Timer::Create(float totalTime, bool isDestroy, bool isPause) {
  auto timer = std::make_shared<Timer>(ConstructKey{}, totalTime, isDestroy, isPause);
  if (TimerMgr* manager = TimerMgr::Instance())
    manager->AddTimer(timer);
  else
    DLog::Error("计时器创建时没有TimerMgr，计时器不会运行");
  return timer;
}

Timer::Timer(ConstructKey, float total, bool destroyWhenDone, bool paused)
    : totalTime(total), isDestroy(destroyWhenDone), isPause(paused) {}

void Timer::Run(const engine::Time& frameTime) {
  if (isPause || !isActive) return;
  if (onEnter && !isOnEnter) {
    isOnEnter = true;
    onEnter();
  }
  if (onStay) onStay();
  const float step = m_useScaleTime ? frameTime.UnscaledDeltaTime() : frameTime.DeltaTime();
  curtime += step;
  if (onInterval) {
    curInterval += step;
    // At most one call per Run(), with the excess carried over: at an interval of 1 and steps of
    // 0.6, the second step reaches 1.2, calls, and leaves 0.2.
    if (curInterval > intervalTime) {
      onInterval(args);
      curInterval -= intervalTime;
    }
  }
  if (curtime > totalTime) {
    // Cleared before onEnd runs, so that onEnd may call Reset() and start the timer again.
    curtime = 0.f;
    isActive = false;
    if (onEnd) onEnd();
  }
}

void Timer::SetInterval(float interval, IntervalAct intervalFunc, std::any intervalArgs) {
  intervalTime = interval;
  onInterval = std::move(intervalFunc);
  args = std::move(intervalArgs);
  curInterval = 0.f;
  if (onInterval) onInterval(args);
}

void Timer::Reset() {
  curtime = 0.f;
  isPause = false;
  curInterval = 0.f;
  isActive = true;
  isOnEnter = false;
}

}  // namespace riftguard
