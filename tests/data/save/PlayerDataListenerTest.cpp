/*
 * Checks how a BasePlayerDataListener component ties its registration to the life of its game
 * object. GoldLabel records the gold at each refresh, so its `shown` list is a trace of when it
 * was called. The first frame registers it and refreshes it once, later writes to its key refresh
 * it again, and destroying the object ends the registration.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object/GameObject.h"
#include "data/save/BasePlayerDataListener.h"
#include "data/save/S.h"
#include "tests/data/save/SaveTestSupport.h"

namespace riftguard {
namespace {

using testing::SaveFixture;

// Shows the gold, or whatever key it is told to follow.
class GoldLabel : public BasePlayerDataListener {
 public:
  // Public and changeable so that a test can make PropertyName answer differently while the label
  // is already registered.
  std::string key{S::gold};
  std::vector<std::int32_t> shown;

  std::string PropertyName() const override { return key; }
  void OnPropertyChanged(PlayerData& data) override { shown.push_back(data.gold); }
};

class PlayerDataListenerTest : public SaveFixture {
 protected:
  GoldLabel& MakeLabel() { return app.World().CreateGameObject("gold").AddComponent<GoldLabel>(); }
};

TEST_F(PlayerDataListenerTest, RegistersBeforeItsFirstFrameAndRefreshesOnEveryWrite) {
  GoldLabel& label = MakeLabel();
  PlayerDataClass::SetValueByKey(S::gold, 3);
  EXPECT_TRUE(label.shown.empty());  // not started yet
  app.Frames(1);
  EXPECT_TRUE(label.IsListening());
  PlayerDataClass::SetValueByKey(S::gold, 4);
  PlayerDataClass::SetValueByKey(S::chapter, 2);
  // The 3 comes from the refresh in the first frame and the 4 from the write after it; the chapter
  // write adds nothing.
  EXPECT_EQ(label.shown, (std::vector<std::int32_t>{3, 4}));
}

TEST_F(PlayerDataListenerTest, ANewPropertyNameMovesTheRegistrationAtTheNextRefresh) {
  GoldLabel& label = MakeLabel();
  app.Frames(1);
  label.key = std::string(S::chapter);
  PlayerDataClass::SetValueByKey(S::gold, 1);  // still under "gold" until refreshed
  label.Refresh();
  PlayerDataClass::SetValueByKey(S::gold, 2);
  PlayerDataClass::SetValueByKey(S::chapter, 3);
  EXPECT_EQ(label.ListenedKey(), S::chapter);
  // 0 is the first frame, 1 the gold write, and the second 1 the manual Refresh that moves the
  // registration. Gold 2 then goes unheard, and the chapter write shows it as the last entry.
  EXPECT_EQ(label.shown, (std::vector<std::int32_t>{0, 1, 1, 2}));
}

TEST_F(PlayerDataListenerTest, DestroyedListenersAreNotCalledAgain) {
  GoldLabel& label = MakeLabel();
  app.Frames(1);
  app.World().Destroy(label.GetGameObject());
  app.Frames(1);
  PlayerDataClass::SetValueByKey(S::gold, 5);  // under ASan a dangling callback would fault here

  // Refreshed by hand on an object that never became active, so it never
  // gets OnDestroy.
  engine::GameObject& hidden = app.World().CreateGameObject("hidden");
  hidden.SetActive(false);
  GoldLabel& handMade = hidden.AddComponent<GoldLabel>();
  // Refresh alone registers the component, without a frame having started it, so the removal has
  // to happen even though OnDestroy is never run.
  handMade.Refresh();
  ASSERT_TRUE(handMade.IsListening());
  app.World().DestroyImmediate(hidden);
  PlayerDataClass::SetValueByKey(S::gold, 6);
}

TEST_F(PlayerDataListenerTest, AClonedListenerRegistersForItself) {
  GoldLabel& label = MakeLabel();
  app.Frames(1);
  engine::GameObject& copy = app.World().Clone(label.GetGameObject());
  GoldLabel* cloned = copy.GetComponent<GoldLabel>();
  ASSERT_NE(cloned, nullptr);
  // The clone must not take over the original's registered state, or it would believe it is
  // listening and never register itself.
  EXPECT_FALSE(cloned->IsListening());
  app.Frames(1);
  // Drops what the first frames recorded, so the single 7 in each list proves that one write calls
  // each label exactly once.
  cloned->shown.clear();
  label.shown.clear();
  PlayerDataClass::SetValueByKey(S::gold, 7);
  EXPECT_EQ(label.shown, (std::vector<std::int32_t>{7}));
  EXPECT_EQ(cloned->shown, (std::vector<std::int32_t>{7}));
}

}  // namespace
}  // namespace riftguard
