/*
 * Pins down the rules for a list of listeners and the handles that keep them subscribed. Adding a
 * listener returns a handle, and the listener stays until that handle is reset, destroyed or given
 * another one, or until the list is cleared. Most of the cases change the list at an awkward
 * moment: while it is running, after a clear, or after the list itself is gone. The tests count
 * calls or record their order, and use IsSet to see whether a listener is left.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Multicast.h"

namespace riftguard {
namespace {

TEST(Multicast, ListenersRunInOrderAndChangesDuringARunCountFromTheNextOne) {
  Multicast<int> list;
  std::vector<std::string> calls;
  // Optional, so that a running listener can drop one handle and fill the other.
  std::optional<Subscription> second, late;
  const Subscription first = list.Add([&](int n) {
    calls.push_back("first " + std::to_string(n));
    second.reset();  // not called in this run any more
    // Filled during the first run, so this listener is first called in the second. The check keeps
    // the second run from adding another.
    if (!late) late = list.Add([&](int m) { calls.push_back("late " + std::to_string(m)); });
  });
  second = list.Add([&](int n) { calls.push_back("second " + std::to_string(n)); });
  const Subscription third = list.Add([&](int n) { calls.push_back("third " + std::to_string(n)); });
  list.Invoke(1);
  list.Invoke(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "third 1", "first 2", "third 2", "late 2"}));
}

// Every way a handle lets go takes its listener off, and only its own.
struct LetGoCase {
  const char* name;
  // Receives the handle to let go. The optional allows a case to destroy the handle itself as well
  // as to call something on it.
  std::function<void(std::optional<Subscription>&)> letGo;
};

class MulticastLetGo : public ::testing::TestWithParam<LetGoCase> {};

TEST_P(MulticastLetGo, TakesOnlyItsOwnListenerOff) {
  Multicast<> list;
  int mine = 0, other = 0;
  std::optional<Subscription> handle = list.Add([&] { ++mine; });
  const Subscription kept = list.Add([&] { ++other; });
  GetParam().letGo(handle);
  list.Invoke();
  EXPECT_EQ(mine, 0);
  EXPECT_EQ(other, 1);
  // The other listener is still subscribed, so the list must not report itself empty.
  EXPECT_TRUE(list.IsSet());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, MulticastLetGo,
    ::testing::Values(LetGoCase{"Destroyed", [](std::optional<Subscription>& h) { h.reset(); }},
                      LetGoCase{"Reset", [](std::optional<Subscription>& h) { h->Reset(); }},
                      LetGoCase{"ResetTwice",
                                [](std::optional<Subscription>& h) {
                                  h->Reset();
                                  // The second reset has nothing left to release and must not take
                                  // the other listener off.
                                  h->Reset();
                                }},
                      LetGoCase{"AssignedAnother",
                                [](std::optional<Subscription>& h) {
                                  // Assigning releases the old listener. The new one's list is
                                  // destroyed when this lambda returns, so the handle also
                                  // outlives the list it now belongs to.
                                  Multicast<> elsewhere;
                                  *h = elsewhere.Add([] {});
                                }},
                      LetGoCase{"MovedIntoOneThatGoes",
                                [](std::optional<Subscription>& h) {
                                  // The local takes the subscription over and is destroyed at the
                                  // closing brace, which takes the listener off. The optional
                                  // still holds a handle, but an empty one.
                                  const Subscription taken = std::move(*h);
                                }}),
    [](const auto& letGo) { return std::string(letGo.param.name); });

TEST(Multicast, AMovedHandleKeepsTheListenerUntilItsNewOwnerGoes) {
  Multicast<> list;
  int calls = 0;
  Subscription moved;
  {
    Subscription original = list.Add([&] { ++calls; });
    // The original is destroyed at the end of this block; having been moved from, it must not take
    // the listener with it.
    moved = std::move(original);
  }
  list.Invoke();
  Subscription again(std::move(moved));
  list.Invoke();
  EXPECT_EQ(calls, 2);
  again.Reset();
  moved.Reset();  // emptied by the move: nothing left to take off
  list.Invoke();
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(list.IsSet());
}

TEST(Multicast, HandlesOutlivingAClearOrTheirListAreHarmless) {
  int old = 0, fresh = 0;
  Multicast<> list;
  Subscription beforeClear = list.Add([&] { ++old; });
  list.Clear();
  EXPECT_FALSE(list.IsSet());
  const Subscription afterClear = list.Add([&] { ++fresh; });
  // The old handle's listener went with the clear. Its reset must be matched to that listener, not
  // to whatever was added since.
  beforeClear.Reset();  // must not take the newer listener off
  list.Invoke();
  EXPECT_EQ(old, 0);
  EXPECT_EQ(fresh, 1);

  Subscription orphan;
  {
    // The list is destroyed before the handle, so the reset below has no list to go back to.
    Multicast<> gone;
    orphan = gone.Add([] {});
  }
  orphan.Reset();
}

TEST(Multicast, AListenerMayDropItsOwnHandleOrClearTheListWhileItRuns) {
  Multicast<> list;
  std::vector<std::string> calls;
  std::optional<Subscription> once;
  once = list.Add([&] {
    // The closure must stay alive until its call ends, because the next line still uses a captured
    // reference.
    once.reset();  // destroys the running listener's own handle
    calls.push_back("once");
  });
  const Subscription clearing = list.Add([&] {
    calls.push_back("clearing");
    // Clearing stops the current run as well: the listener after this one is not called, and the
    // second Invoke finds nothing to call.
    list.Clear();
  });
  const Subscription after = list.Add([&] { calls.push_back("after"); });
  list.Invoke();
  list.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"once", "clearing"}));
}

// Components are cloned by copy (World::Clone), so one holding a list must
// stay copyable; the copy's owner subscribes to its own list.
TEST(Multicast, ACopyOfAListStartsWithoutListeners) {
  Multicast<> original;
  int calls = 0;
  Subscription handle = original.Add([&] { ++calls; });
  Multicast<> copy(original);
  EXPECT_FALSE(copy.IsSet());
  copy.Invoke();
  EXPECT_EQ(calls, 0);
  original.Invoke();
  EXPECT_EQ(calls, 1);
  // The handle belongs to the original list, so resetting it empties that list although a copy was
  // made in between.
  handle.Reset();
  EXPECT_FALSE(original.IsSet());
}

// A listener that owns another one's handle lets it go when it is removed.
TEST(Multicast, ARemovedListenerReleasesTheHandlesItHolds) {
  Multicast<> list;
  int inner = 0;
  auto held = std::make_shared<Subscription>(list.Add([&] { ++inner; }));
  Subscription outer = list.Add([held] {});
  // From here the closure of the outer listener is the only owner of the inner handle.
  held.reset();
  list.Invoke();
  // Destroying the outer closure destroys the inner handle, which takes its own listener off the
  // same list while the first removal is under way. The inner count therefore stays at 1 after the
  // second Invoke.
  outer.Reset();
  list.Invoke();
  EXPECT_EQ(inner, 1);
  EXPECT_FALSE(list.IsSet());
}

}  // namespace
}  // namespace riftguard
