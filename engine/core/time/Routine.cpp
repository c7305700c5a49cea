/*
 * Runs coroutines cooperatively from two steps per frame. Start takes over the coroutine and runs
 * it to its first suspension or its end; each wait it begins is recorded in its promise, and Step
 * resumes the entries whose innermost wait is ready. Awaiting a child moves the entry's active
 * handle down to it, and the child's end moves it back up. Stopping only marks an entry, and
 * Compact frees marked ones once no step or start is on the stack.
 */
#include "engine/core/time/Routine.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/app/Log.h"
#include "engine/core/time/Time.h"

namespace engine {
namespace {
// Allows for rounding in summed frame times, which could otherwise delay a wait by a frame.
constexpr double kTimeEpsilon = 1e-6;
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (m_handle) m_handle.destroy();
    m_handle = other.m_handle;
    other.m_handle = nullptr;
  }
  return *this;
}

Routine::~Routine() {
  if (m_handle) m_handle.destroy();
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  promise_type& p = h.promise();
  if (p.parent) {
    // Points the entry back at the parent before control transfers, so the next Step examines the
    // parent's wait and not the finished child's.
    if (p.active) *p.active = p.parent;
    return p.parent;
  }
  // A root has nobody to continue, so control returns to Resume, which sees done() and marks the
  // entry.
  return std::noop_coroutine();
}

// The exception stops here: the coroutine then reaches final_suspend, so an awaiting parent
// carries on as if the child had finished normally.
void Routine::promise_type::unhandled_exception() {
  failed = true;
  try {
    throw;
  } catch (const std::exception& e) {
    LogError(std::string("routine ended by an exception: ") + e.what());
  } catch (...) {
    LogError("routine ended by an unknown exception");
  }
}

namespace {
Routine::Wait MakeWait(Routine::promise_type& p, Routine::Wait::Kind kind) {
  Routine::Wait w;
  w.kind = kind;
  if (p.scheduler) {
    // Stamps the wait with the current counts, which IsReady compares to hold it until a later
    // step.
    w.frame = p.scheduler->GetTime().FrameCount();
    w.endOfFrame = p.scheduler->EndOfFrameCount();
  }
  return w;
}
}  // namespace

Routine::promise_type::Suspend Routine::promise_type::await_transform(WaitSeconds w) {
  wait = MakeWait(*this, Wait::Kind::GameTime);
  wait.target = (scheduler ? scheduler->GetTime().GameTime() : 0.0) + w.seconds;
  return {};
}

Routine::promise_type::Suspend Routine::promise_type::await_transform(WaitRealSeconds w) {
  wait = MakeWait(*this, Wait::Kind::RealTime);
  wait.target = (scheduler ? scheduler->GetTime().UnscaledTime() : 0.0) + w.seconds;
  return {};
}

Routine::promise_type::Suspend Routine::promise_type::await_transform(NextFrame) {
  wait = MakeWait(*this, Wait::Kind::Frame);
  return {};
}

Routine::promise_type::Suspend Routine::promise_type::await_transform(EndOfFrame) {
  wait = MakeWait(*this, Wait::Kind::EndOfFrame);
  return {};
}

Routine::promise_type::Suspend Routine::promise_type::await_transform(WaitUntil w) {
  wait = MakeWait(*this, Wait::Kind::Condition);
  wait.condition = std::move(w.condition);
  return {};
}

Routine::promise_type::Suspend Routine::promise_type::await_transform(
    std::shared_ptr<IAsyncOperation> op) {
  wait = MakeWait(*this, Wait::Kind::Condition);
  // A null operation counts as done. The lambda shares ownership, so the operation lives as long
  // as the wait holds it.
  wait.condition = [op = std::move(op)] { return !op || op->IsDone(); };
  return {};
}

std::coroutine_handle<> Routine::promise_type::ChildAwaiter::await_suspend(
    std::coroutine_handle<promise_type> waiting) noexcept {
  promise_type& childPromise = child.promise();
  childPromise.parent = waiting;
  // The child inherits the scheduler for its own waits and the root entry's active slot, so
  // nesting works to any depth.
  childPromise.scheduler = waiting.promise().scheduler;
  childPromise.active = waiting.promise().active;
  if (childPromise.active) *childPromise.active = child;
  return child;
}

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

RoutineId RoutineScheduler::Start(Routine routine, ObjectId owner) {
  auto handle = routine.Release();
  if (!handle) return 0;
  auto entry = std::make_unique<Entry>();
  entry->id = m_nextId++;
  entry->owner = owner;
  entry->root = handle;
  entry->active = handle;
  handle.promise().scheduler = this;
  // Points into the heap-allocated entry, so the address survives growth of m_entries.
  handle.promise().active = &entry->active;
  Entry& ref = *entry;
  m_entries.push_back(std::move(entry));
  ++m_stepDepth;  // keep the entry alive while its first slice runs
  Resume(ref);
  --m_stepDepth;
  // Read before Compact, which may free the entry that ref points to.
  const RoutineId id = ref.id;
  const bool ended = ref.stopped;
  if (m_stepDepth == 0) Compact();
  return ended ? 0 : id;
}

void RoutineScheduler::Resume(Entry& entry) {
  Entry* previous = m_running;
  m_running = &entry;
  entry.active.resume();
  m_running = previous;
  if (entry.root.done()) entry.stopped = true;
}

// During a step this only marks the entry, so a routine that stops itself still runs on to its
// next wait before its frame is destroyed.
void RoutineScheduler::Stop(RoutineId id) {
  for (auto& e : m_entries)
    if (e->id == id) e->stopped = true;
  if (m_stepDepth == 0) Compact();
}

void RoutineScheduler::StopAll(ObjectId owner) {
  for (auto& e : m_entries)
    if (e->owner == owner) e->stopped = true;
  if (m_stepDepth == 0) Compact();
}

void RoutineScheduler::StopEverything() {
  for (auto& e : m_entries) e->stopped = true;
  if (m_stepDepth == 0) Compact();
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
  return std::any_of(m_entries.begin(), m_entries.end(),
                     [id](const auto& e) { return e->id == id && !e->stopped; });
}

std::size_t RoutineScheduler::Count() const {
  return static_cast<std::size_t>(std::count_if(m_entries.begin(), m_entries.end(),
                                                [](const auto& e) { return !e->stopped; }));
}

bool RoutineScheduler::IsReady(const Routine::Wait& wait, bool endOfFrameStep) const {
  using Kind = Routine::Wait::Kind;
  // A wait begun at count 5 is ready at 6, in the same frame's end step; one begun inside that
  // step is stamped 6 and waits for 7.
  if (wait.kind == Kind::EndOfFrame) return endOfFrameStep && m_endOfFrameCount > wait.endOfFrame;
  if (endOfFrameStep || m_time->FrameCount() <= wait.frame) return false;
  switch (wait.kind) {
    case Kind::GameTime: return m_time->GameTime() + kTimeEpsilon >= wait.target;
    case Kind::RealTime: return m_time->UnscaledTime() + kTimeEpsilon >= wait.target;
    case Kind::Condition: return !wait.condition || wait.condition();
    default: return true;
  }
}

void RoutineScheduler::Step(bool endOfFrameStep) {
  ++m_stepDepth;
  // Routines started during this step join the list and wait for a later one.
  const std::size_t count = m_entries.size();
  for (std::size_t i = 0; i < count; ++i) {
    Entry& e = *m_entries[i];
    if (e.stopped) continue;
    if (!IsReady(e.active.promise().wait, endOfFrameStep)) continue;
    Resume(e);
  }
  --m_stepDepth;
  if (m_stepDepth == 0) Compact();
}

void RoutineScheduler::RunFrameStep() { Step(false); }

void RoutineScheduler::RunEndOfFrameStep() {
  ++m_endOfFrameCount;
  Step(true);
}

void RoutineScheduler::Compact() {
  // Destroying a frame can run destructors that stop other routines, so
  // take the finished entries out first.
  std::vector<std::unique_ptr<Entry>> finished;
  auto split = std::stable_partition(m_entries.begin(), m_entries.end(),
                                     [](const auto& e) { return !e->stopped; });
  std::move(split, m_entries.end(), std::back_inserter(finished));
  m_entries.erase(split, m_entries.end());
  // Destroying the root also frees a child it is awaiting, since the ChildAwaiter lives in the
  // parent's frame.
  for (auto& e : finished) e->root.destroy();
}

}  // namespace engine
