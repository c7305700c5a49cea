/*
 * Tests the message bus: listeners are registered under a message name and called in that order
 * when it is sent. A registration is known by its owner and its operation, either a member
 * function given as a template argument or a ListenerKey with a name, and removal looks for an
 * equal one. The bus is a single shared instance, so the tests write to a log of their own and
 * clear the bus around each run.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/core/object/Component.h"
#include "engine/core/object/World.h"
#include "engine/core/time/Clock.h"
#include "base/EventManager.h"
#include "base/MessageType.h"

namespace riftguard {
namespace {

constexpr std::string_view kPing = "PING";

// Subscribers that write what they saw into one shared log.
struct Listener {
  std::string name;
  std::vector<std::string>* log;
  // The argument must have been sent as a std::string: any_cast needs the exact type and throws
  // for a const char*, which is why the senders wrap their literals.
  void OnPing(const MessageData& data) {
    log->push_back(name + (data.empty() ? "" : ":" + std::any_cast<std::string>(data[0])));
  }
  void OnOther(const MessageData&) { log->push_back(name + " other"); }
};

// Clearing afterwards matters as much as before: the registrations point to listeners and logs
// that live only as long as one test.
class EventManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { bus.Clear(); }
  void TearDown() override { bus.Clear(); }
  EventManager& bus = EventManager::Instance();
  std::vector<std::string> log;
};

TEST_F(EventManagerTest, SendCallsInRegistrationOrderWithTheArguments) {
  Listener a{"a", &log}, b{"b", &log};
  // b is registered before a, so the order in the log can only come from registration and not from
  // the names or the declarations.
  bus.AddListener<&Listener::OnPing>(kPing, &b);
  bus.AddListener<&Listener::OnPing>(kPing, &a);
  bus.AddListener<&Listener::OnOther>(MessageType::AD_REWARD_ISSUED, &a);
  bus.SendMessage(kPing, {std::string("x")});
  bus.SendMessage("NOBODY_LISTENS");
  EXPECT_EQ(log, (std::vector<std::string>{"b:x", "a:x"}));
  EXPECT_EQ(&EventManager::Instance(), &bus);
}

TEST_F(EventManagerTest, RemoveTakesTheLastEqualRegistrationAndThenTheEntry) {
  Listener a{"a", &log}, b{"b", &log};
  bus.AddListener<&Listener::OnPing>(kPing, &a);
  bus.AddListener<&Listener::OnPing>(kPing, &b);
  bus.AddListener<&Listener::OnPing>(kPing, &a);
  bus.AddListener<&Listener::OnOther>(kPing, &a);  // same owner, other operation

  // The list is a, b, a, a other. Taking the last equal one leaves a, b, a other; taking the first
  // would have left b in front.
  bus.RemoveListener<&Listener::OnPing>(kPing, &a);
  bus.SendMessage(kPing);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a other"}));

  bus.RemoveListener<&Listener::OnPing>(kPing, &a);
  bus.RemoveListener<&Listener::OnPing>(kPing, &a);  // nothing equal is left
  bus.RemoveListener<&Listener::OnPing>(kPing, &b);
  // Both OnPing owners are gone, but the OnOther registration still keeps the entry; the message
  // disappears only with its last listener.
  EXPECT_TRUE(bus.HasListener(kPing));
  bus.RemoveListener<&Listener::OnOther>(kPing, &a);
  EXPECT_FALSE(bus.HasListener(kPing));
  bus.RemoveListener<&Listener::OnOther>("NEVER_REGISTERED", &a);
}

TEST_F(EventManagerTest, ChangesDuringASendApplyFromTheNextSend) {
  // The keys share one owner and differ only in name, so removing one leaves the other registered.
  const ListenerKey selfKey{&log, "self"};
  const ListenerKey laterKey{&log, "later"};
  // The first listener removes itself and the next one and adds a third, all during the send. That
  // send still reaches "later" and does not reach "new"; the second send reaches "new" alone.
  bus.AddListener(kPing, selfKey, [&](const MessageData&) {
    log.push_back("self");
    bus.RemoveListener(kPing, selfKey);
    bus.RemoveListener(kPing, laterKey);
    bus.AddListener(kPing, {&log, "new"}, [&](const MessageData&) { log.push_back("new"); });
  });
  bus.AddListener(kPing, laterKey, [&](const MessageData&) { log.push_back("later"); });

  bus.SendMessage(kPing);
  EXPECT_EQ(log, (std::vector<std::string>{"self", "later"}));
  log.clear();
  bus.SendMessage(kPing);
  EXPECT_EQ(log, (std::vector<std::string>{"new"}));
}

class PingComponent : public engine::Component {
 public:
  std::vector<std::string>* log = nullptr;
  void OnPing(const MessageData&) { log->push_back("component"); }
};

TEST_F(EventManagerTest, DestroyedComponentOwnerIsSkipped) {
  engine::FixedStepClock clock;
  engine::World world(clock);
  engine::GameObject& object = world.CreateGameObject("Listener");
  PingComponent& component = object.AddComponent<PingComponent>();
  component.log = &log;
  bus.AddListener<&PingComponent::OnPing>(kPing, &component);
  bus.SendMessage(kPing);
  // The component is destroyed without being removed from the bus. The second send must pass over
  // it, so the log keeps its single line; the reference to the component may not be used from here
  // on.
  world.DestroyImmediate(object);
  bus.SendMessage(kPing);
  EXPECT_EQ(log, std::vector<std::string>{"component"});
}

TEST_F(EventManagerTest, ClearRemovesEveryEntry) {
  Listener a{"a", &log};
  bus.AddListener<&Listener::OnPing>(kPing, &a);
  bus.AddListener<&Listener::OnPing>(MessageType::LOCAL_LANGUAGE_SWITCH, &a);
  bus.Clear();
  bus.SendMessage(kPing);
  bus.SendMessage(MessageType::LOCAL_LANGUAGE_SWITCH);
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace riftguard
