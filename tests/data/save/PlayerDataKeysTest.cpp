/*
 * Checks keyed access to the player record and the callbacks that follow a write. SetValueByKey
 * stores a value if the key and its type fit, then notifies the listeners of that key whether or
 * not anything changed. Listeners are registered in the fixture's store, and the static
 * PlayerDataClass calls act on that same record. The later tests fix the order of callbacks, how
 * they are matched for removal, and what happens when they alter the store or the listener list
 * while running.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/save/S.h"
#include "tests/data/save/SaveTestSupport.h"

namespace riftguard {
namespace {

using testing::SaveFixture;

class PlayerDataKeysTest : public SaveFixture {};

TEST_F(PlayerDataKeysTest, EveryScalarKeyStoresItsValueAndNotifiesOnceWithTheRecord) {
  struct Case {
    std::string_view key;
    PlayerValue value;
  };
  const std::vector<Case> cases = {
      {S::id, 7},
      {S::ppw, std::string("abcdefghi")},
      {S::nickname, std::string("玩家")},
      {S::gold, 150},
      {S::chapter, 4},
      {S::today_lottery_count, 3},
      {S::today_firstwin_count, true},
      {S::collect_goldmine_date, std::string("2025/01/02 00:00:00")},
      {S::firstwin_date, std::string("2025/01/03 00:00:00")},
      {S::current_heroid, 2},
      {S::guide_id, 5},
  };
  for (const Case& c : cases) {
    int calls = 0;
    // The lambda refers to this pass's `calls`, which is gone once the pass ends. That works
    // because each key occurs once in the table, so a later pass never writes a key whose callback
    // is left from an earlier one.
    Listen(c.key, PlayerDataCallback([&](PlayerData& data) {
             ++calls;
             // Compares addresses: the callback must receive the store's own record and not a
             // copy.
             EXPECT_EQ(&data, &store.GetData());
             EXPECT_EQ(PlayerDataClass::GetValueByKey(c.key), c.value) << c.key;  // stored before notifying
           }));
    PlayerDataClass::SetValueByKey(c.key, c.value);
    EXPECT_EQ(PlayerDataClass::GetValueByKey(c.key), c.value) << c.key;
    EXPECT_EQ(calls, 1) << c.key;
  }
  EXPECT_EQ(store.GetData().gold, 150);
  EXPECT_EQ(PlayerDataClass::GetValueByKey<std::int32_t>(S::gold), 150);
  EXPECT_EQ(PlayerDataClass::GetValueByKey<std::string>(S::nickname), "玩家");
  EXPECT_TRUE(PlayerDataClass::GetValueByKey<bool>(S::today_firstwin_count));
}

TEST_F(PlayerDataKeysTest, ListsAndUnknownKeysHoldNoValueButStillNotify) {
  const PlayerData before = store.GetData();
  std::vector<std::string> calls;
  // "Gold" and "gold " differ from a real key only by case or a trailing space, so keys have to
  // match exactly.
  for (std::string_view key :
       {S::heros, S::skills, S::goldmines, std::string_view("Gold"), std::string_view("gold "), std::string_view("")}) {
    EXPECT_FALSE(PlayerDataClass::GetValueByKey(key)) << key;
    EXPECT_EQ(PlayerDataClass::GetValueByKey<std::int32_t>(key), 0) << key;
    Listen(key, calls, std::string(key));
    PlayerDataClass::SetValueByKey(key, 99);
  }
  EXPECT_EQ(store.GetData(), before);
  // Every key still reaches its listener, once and in the order written, although none of the
  // writes changed the record.
  EXPECT_EQ(calls, (std::vector<std::string>{"heros", "skills", "goldmines", "Gold", "gold ", ""}));
}

TEST_F(PlayerDataKeysTest, AValueOfAnotherTypeIsRefusedButTheKeyIsStillNotified) {
  std::vector<std::string> calls;
  Listen(S::gold, calls, "gold");
  PlayerDataClass::SetValueByKey(S::gold, true);
  PlayerDataClass::SetValueByKey(S::gold, std::string("100"));
  // An int 1 is not converted to true; a bool field takes only a bool, just as gold refuses the
  // bool above.
  PlayerDataClass::SetValueByKey(S::today_firstwin_count, 1);
  EXPECT_EQ(store.GetData().gold, 0);
  EXPECT_FALSE(store.GetData().today_firstwin_count);
  // Two of the three writes used the gold key, so its listener ran twice, although both values
  // were refused.
  EXPECT_EQ(calls.size(), 2u);
  EXPECT_TRUE(LoggedError("\"today_firstwin_count\""));
}

TEST_F(PlayerDataKeysTest, CallbacksRunInRegistrationOrderAndEveryWriteNotifies) {
  std::vector<std::string> calls;
  const PlayerDataCallback a = Listen(S::gold, calls, "a");
  Listen(S::gold, calls, "b");
  // Registering a copy of the same callback adds a second entry instead of replacing the first,
  // and the two compare equal on removal.
  Listen(S::gold, a);  // registered twice: runs twice
  Listen(S::chapter, calls, "chapter");
  PlayerDataClass::SetValueByKey(S::gold, 0);  // the value it already has
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a"}));

  calls.clear();
  // The list is a, b, a. Dropping the last match leaves a, b; dropping the first would leave b, a
  // and fail the check below.
  store.RemoveListener(S::gold, a);                   // the last registration goes
  // A new lambda equals none of the registered callbacks, so this removal must change nothing,
  // like the one with an unknown key.
  store.RemoveListener(S::gold, [](PlayerData&) {});  // never registered
  store.RemoveListener("no such key", a);
  PlayerDataClass::SetValueByKey(S::gold, 1);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
}

// Equality has to depend on both the object and the method, since a caller that kept no handle
// removes its listener by binding again.
TEST_F(PlayerDataKeysTest, BoundMethodsCompareByObjectAndMethod) {
  struct Counter {
    int calls = 0;
    void Count(PlayerData&) { ++calls; }
    void Other(PlayerData&) {}
  };
  Counter first, second;
  EXPECT_EQ(PlayerDataCallback::Bind<&Counter::Count>(&first), PlayerDataCallback::Bind<&Counter::Count>(&first));
  EXPECT_FALSE(PlayerDataCallback::Bind<&Counter::Count>(&first) == PlayerDataCallback::Bind<&Counter::Count>(&second));
  EXPECT_FALSE(PlayerDataCallback::Bind<&Counter::Count>(&first) == PlayerDataCallback::Bind<&Counter::Other>(&first));

  store.AddListener(S::gold, PlayerDataCallback::Bind<&Counter::Count>(&first));
  store.AddListener(S::gold, PlayerDataCallback::Bind<&Counter::Count>(&second));
  store.RemoveListener(S::gold, PlayerDataCallback::Bind<&Counter::Count>(&first));  // a fresh but equal binding
  PlayerDataClass::SetValueByKey(S::gold, 5);
  // `second` is a local, so its binding is taken out before the object goes out of scope and the
  // store is left with a pointer to it.
  store.RemoveListener(S::gold, PlayerDataCallback::Bind<&Counter::Count>(&second));
  EXPECT_EQ(first.calls, 0);
  EXPECT_EQ(second.calls, 1);
}

TEST_F(PlayerDataKeysTest, CallbacksMayWriteTheStoreAndChangeTheListeners) {
  std::vector<std::string> calls;
  // `late` and `removed` are named variables because the running callback needs these same objects
  // to register one and remove the other.
  PlayerDataCallback late([&](PlayerData&) { calls.push_back("late"); });
  PlayerDataCallback removed([&](PlayerData&) { calls.push_back("removed"); });
  Listen(S::chapter, calls, "chapter");
  Listen(S::gold, PlayerDataCallback([&](PlayerData& data) {
           calls.push_back("first gold " + std::to_string(data.gold));
           // Only the write of 10 changes the listeners. Without this test the write of 11 would
           // register `late` again.
           if (data.gold == 10) {
             PlayerDataClass::SetValueByKey(S::chapter, 2);  // nested: notifies right here
             store.RemoveListener(S::gold, removed);
             Listen(S::gold, late);
           }
         }));
  Listen(S::gold, removed);
  PlayerDataClass::SetValueByKey(S::gold, 10);
  // "chapter" follows at once because the nested write notifies before it returns. `removed` is
  // skipped though it was registered when the pass began, and `late` has to wait for the next
  // write.
  EXPECT_EQ(calls, (std::vector<std::string>{"first gold 10", "chapter"}));

  calls.clear();
  PlayerDataClass::SetValueByKey(S::gold, 11);
  EXPECT_EQ(calls, (std::vector<std::string>{"first gold 11", "late"}));
}

TEST_F(PlayerDataKeysTest, ListenersSurviveALoadWhichNotifiesNobody) {
  std::vector<std::string> calls;
  Listen(S::gold, calls, "gold");
  PlayerDataClass::SetValueByKey(S::gold, 40);
  // The 40 was set only in memory, so loading again brings back the file's value. The call count
  // stays at 1, as a load replaces the record without telling listeners.
  store.InitData();
  EXPECT_EQ(calls.size(), 1u);
  EXPECT_EQ(store.GetData().gold, 0);  // the file still holds the default
  PlayerDataClass::SetValueByKey(S::gold, 41);
  EXPECT_EQ(calls.size(), 2u);
}

}  // namespace
}  // namespace riftguard
