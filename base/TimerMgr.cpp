#include "base/TimerMgr.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/core/object/World.h"
#include "base/DLog.h"

namespace riftguard {

void TimerMgr::OnCreate() { s_instance = this; }

void TimerMgr::OnDestroy() {
  if (s_instance.Get() == this) s_instance.Reset();
}

void TimerMgr::AddTimer(std::shared_ptr<Timer> t) {
  if (t) m_timerList.push_back(std::move(t));
}

void TimerMgr::IsPauseAllTimer(bool isPause) {
  for (const auto& timer : m_timerList) timer->isPause = isPause;
}

void TimerMgr::ClearTimer() {
  m_timerList.clear();
  ++m_clearCount;
}

void TimerMgr::Update() {
  const engine::Time& frameTime = GetWorld().GetTime();
  // Walks by index: timers added by a callback are appended and run in this
  // same walk, and removing the current one must not skip its successor.
  // A callback that clears the list starts the walk over on what it added.
  try {
    std::size_t i = 0;
    while (i < m_timerList.size()) {
      const std::shared_ptr<Timer> timer = m_timerList[i];  // kept alive through its callbacks
      const std::uint64_t clearsBefore = m_clearCount;
      timer->Run(frameTime);
      if (m_clearCount != clearsBefore)
        i = 0;
      else if (!timer->isActive && timer->isDestroy)
        m_timerList.erase(m_timerList.begin() + static_cast<std::ptrdiff_t>(i));
      else
        ++i;
    }
  } catch (const std::exception& e) {
    // The rest of this frame's timers wait for the next frame; the failing
    // timer keeps whatever state it reached.
    DLog::Error(std::string("计时器回调出错：") + e.what());
  } catch (...) {
    DLog::Error("计时器回调出错");
  }
}

}  // namespace riftguard
