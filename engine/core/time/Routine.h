#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object/Object.h"

namespace engine {

class Time;
class RoutineScheduler;

// Anything a routine can wait for to finish (scene loads, resource loads).
class IAsyncOperation {
 public:
  virtual ~IAsyncOperation() = default;
  virtual bool IsDone() const = 0;
  virtual float Progress() const = 0;
};

// What a routine may co_await.
struct WaitSeconds { float seconds; };      // scaled time: stands still at time scale 0
struct WaitRealSeconds { float seconds; };  // unscaled time
struct NextFrame {};
struct EndOfFrame {};
struct WaitUntil { std::function<bool()> condition; };

// A deferred routine, written as a C++20 coroutine:
//   Routine Blink() { while (true) { Toggle(); co_await WaitSeconds{0.5f}; } }
// Started by a component, resumed once per frame by the scheduler, and
// destroyed with its owner. A routine may co_await another routine, which
// runs to completion in its place.
class Routine {
 public:
  struct Wait {
    enum class Kind { None, GameTime, RealTime, Frame, EndOfFrame, Condition } kind = Kind::None;
    double target = 0.0;
    std::uint64_t frame = 0;        // frame on which the wait began
    std::uint64_t endOfFrame = 0;   // end-of-frame step count when it began
    std::function<bool()> condition;
  };

  struct promise_type {
    Wait wait;
    RoutineScheduler* scheduler = nullptr;
    std::coroutine_handle<promise_type> parent;
    std::coroutine_handle<promise_type>* active = nullptr;  // root's innermost coroutine
    bool failed = false;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    struct Suspend {
      bool await_ready() noexcept { return false; }
      void await_suspend(std::coroutine_handle<>) noexcept {}
      void await_resume() noexcept {}
    };
    Suspend await_transform(WaitSeconds w);
    Suspend await_transform(WaitRealSeconds w);
    Suspend await_transform(NextFrame);
    Suspend await_transform(EndOfFrame);
    Suspend await_transform(WaitUntil w);
    Suspend await_transform(std::shared_ptr<IAsyncOperation> op);

    // Owns the child coroutine for as long as the parent waits on it.
    struct ChildAwaiter {
      std::coroutine_handle<promise_type> child;
      explicit ChildAwaiter(std::coroutine_handle<promise_type> h) : child(h) {}
      ChildAwaiter(ChildAwaiter&& other) noexcept : child(other.child) { other.child = nullptr; }
      ChildAwaiter(const ChildAwaiter&) = delete;
      ChildAwaiter& operator=(const ChildAwaiter&) = delete;
      ChildAwaiter& operator=(ChildAwaiter&&) = delete;
      ~ChildAwaiter() {
        if (child) child.destroy();
      }
      bool await_ready() noexcept { return !child || child.done(); }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> waiting) noexcept;
      void await_resume() noexcept {}
    };
    ChildAwaiter await_transform(Routine child);
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : m_handle(other.m_handle) { other.m_handle = nullptr; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

 private:
  friend class RoutineScheduler;
  explicit Routine(std::coroutine_handle<promise_type> h) : m_handle(h) {}
  std::coroutine_handle<promise_type> Release() {
    auto h = m_handle;
    m_handle = nullptr;
    return h;
  }
  std::coroutine_handle<promise_type> m_handle;
};

inline Routine::promise_type::ChildAwaiter Routine::promise_type::await_transform(Routine child) {
  return ChildAwaiter(child.Release());
}

using RoutineId = std::uint64_t;

// Resumes routines at the two points of the frame: after the updates, and at
// the end of the frame. A wait that begins in one frame is first examined in
// the next one (an end-of-frame wait at that frame's end).
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Time& time) : m_time(&time) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the routine at once up to its first wait. Returns 0 when it ended
  // without waiting.
  RoutineId Start(Routine routine, ObjectId owner);
  void Stop(RoutineId id);
  void StopAll(ObjectId owner);
  void StopEverything();
  bool IsRunning(RoutineId id) const;
  std::size_t Count() const;

  void RunFrameStep();
  void RunEndOfFrameStep();

  const Time& GetTime() const { return *m_time; }
  std::uint64_t EndOfFrameCount() const { return m_endOfFrameCount; }

 private:
  struct Entry {
    RoutineId id;
    ObjectId owner;
    std::coroutine_handle<Routine::promise_type> root;
    std::coroutine_handle<Routine::promise_type> active;
    bool stopped = false;
  };
  bool IsReady(const Routine::Wait& wait, bool endOfFrameStep) const;
  void Resume(Entry& entry);
  void Step(bool endOfFrameStep);
  void Compact();

  const Time* m_time;
  std::vector<std::unique_ptr<Entry>> m_entries;
  RoutineId m_nextId = 1;
  std::uint64_t m_endOfFrameCount = 0;
  Entry* m_running = nullptr;
  int m_stepDepth = 0;
};

}  // namespace engine
