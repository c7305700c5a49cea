#pragma once
#include <any>
#include <functional>
#include <memory>

namespace engine {
class Time;
}

namespace riftguard {

// A one-shot countdown with optional enter, stay, interval and end callbacks,
// ticked once per frame by TimerMgr.
//
// Ownership: timers are shared. The service holds one reference while the
// timer is listed and callers keep their own, so a caller's timer stays
// valid after the service has dropped it (it simply never runs again).
// Callbacks outlive nothing by themselves: capture handles, not raw
// pointers, to objects that may be destroyed first.
class Timer {
  struct ConstructKey {
    explicit ConstructKey() = default;
  };

 public:
  using Callback = std::function<void()>;
  using IntervalAct = std::function<void(const std::any& args)>;

  // Makes a running timer and lists it with TimerMgr::Instance(); it first
  // runs at the service's next walk, which may still be in this frame.
  static std::shared_ptr<Timer> Create(float totalTime, bool isDestroy, bool isPause);

  Timer(ConstructKey, float totalTime, bool isDestroy, bool isPause);

  float curtime = 0.f;       // seconds run so far
  float totalTime = 0.f;     // seconds until the timer ends
  bool isActive = true;      // false once it has ended
  bool isDestroy = true;     // the service drops it once it has ended
  bool isPause = false;      // a paused timer ignores its frames
  float intervalTime = 0.f;  // period of onInterval
  float curInterval = 0.f;   // seconds since the last onInterval
  IntervalAct onInterval;
  std::any args;  // handed to onInterval
  Callback onEnter;
  bool isOnEnter = false;  // onEnter has been called
  Callback onStay;
  Callback onEnd;

  // True: the timer runs on unscaled frame time, so it keeps going while
  // the game is paused or slowed; false (default): on scaled time.
  bool UseScaleTime() const { return m_useScaleTime; }
  void SetUseScaleTime(bool unscaled) { m_useScaleTime = unscaled; }

  // One frame step; only the service calls it.
  void Run(const engine::Time& frameTime);

  // Sets the interval callback and calls it once at once.
  void SetInterval(float interval, IntervalAct intervalFunc, std::any intervalArgs);
  // Starts the timer again from zero. A timer the service has already
  // dropped is not listed again.
  void Reset();
  float GetRemainTime() const { return totalTime - curtime; }
  // Ends the timer at its next run, after onStay has been called once more.
  void Clear() { curtime = totalTime + 0.1f; }

 private:
  bool m_useScaleTime = false;
};

}  // namespace riftguard
