#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/object/Component.h"
#include "engine/core/object/Object.h"
#include "base/Timer.h"

namespace riftguard {

// The game's timer service: lives on the module root and runs every listed
// timer once per frame in its Update, in listing order.
class TimerMgr : public engine::Component {
 public:
  bool UsesLateUpdate() const override { return false; }  // Update only
  TimerMgr() = default;
  // A copy starts with no timers: timers belong to the one service.
  TimerMgr(const TimerMgr& other) : engine::Component(other) {}

  // The service made last; null before there is one.
  static TimerMgr* Instance() { return s_instance.Get(); }

  void AddTimer(std::shared_ptr<Timer> t);
  // Pauses or resumes every listed timer.
  void IsPauseAllTimer(bool isPause);
  // Drops every listed timer without calling anything.
  void ClearTimer();
  // Listing order.
  const std::vector<std::shared_ptr<Timer>>& TimerList() const { return m_timerList; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void Update() override;

 private:
  static inline engine::Handle<TimerMgr> s_instance;
  std::vector<std::shared_ptr<Timer>> m_timerList;
  std::uint64_t m_clearCount = 0;  // lets the walk notice a clear made by a callback
};

}  // namespace riftguard
