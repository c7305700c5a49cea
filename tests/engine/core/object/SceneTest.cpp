/*
 * Steps a world frame by frame to check how scenes are loaded, switched, held back and unloaded.
 * Each scene is registered under a name with a callback that builds one object, whose component
 * writes its creation and destruction to a shared journal. A load hands back an operation that
 * moves on as the tests run frames, and looking up the scene's object by name then shows whether
 * the scene was built or torn down.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/FrameDriver.h"

namespace engine {
namespace {

// Outlives each test, so SetUp has to empty it or entries from an earlier test would leak into the
// comparison.
std::vector<std::string> g_journal;

struct Noisy : Component {
  std::string tag;
  explicit Noisy(std::string t) : tag(std::move(t)) {}
  void OnCreate() override { g_journal.push_back(tag + ":create"); }
  void OnDestroy() override { g_journal.push_back(tag + ":destroy"); }
};

class SceneTest : public ::testing::Test, public testing::WorldFixture {
 protected:
  void SetUp() override {
    g_journal.clear();
    world.RegisterScene("Start", [](World& w) { w.CreateGameObject("Menu").AddComponent<Noisy>("menu"); });
    world.RegisterScene("Game", [](World& w) { w.CreateGameObject("Field").AddComponent<Noisy>("field"); });
  }
};

TEST_F(SceneTest, SwitchDestroysOldSceneBeforeBuildingNewAndKeepsPersistentObjects) {
  GameObject& module = world.CreateGameObject("Module");
  module.AddComponent<Noisy>("module");
  world.KeepAcrossLoads(module);
  world.LoadSceneAsync("Start");
  Frames(3);
  ASSERT_NE(world.Find("Menu"), nullptr);
  EXPECT_EQ(world.ActiveScene().Name(), "Start");
  // Drops the entries made while setting up, so that the journal holds the switch alone.
  g_journal.clear();
  auto op = world.LoadSceneAsync("Game");
  Frames(3);
  EXPECT_TRUE(op->IsDone());
  // The kept module adds no entry here, because it is neither destroyed nor built again.
  EXPECT_EQ(g_journal, (std::vector<std::string>{"menu:destroy", "field:create"}));
  EXPECT_EQ(world.Find("Menu"), nullptr);
  EXPECT_NE(world.Find("Module"), nullptr);
  EXPECT_EQ(&world.Find("Module")->GetScene(), &world.PersistentScene());
}

TEST_F(SceneTest, HeldActivationStopsAtNinetyPercent) {
  auto op = world.LoadSceneAsync("Start");
  op->SetAllowSceneActivation(false);
  Frames(10);
  // Ten frames are well past the three that let the other loads finish, so the hold is what stops
  // this one.
  EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
  EXPECT_FALSE(op->IsDone());
  EXPECT_EQ(world.Find("Menu"), nullptr);
  op->SetAllowSceneActivation(true);
  Frame();
  EXPECT_TRUE(op->IsDone());
  EXPECT_FLOAT_EQ(op->Progress(), 1.f);
  EXPECT_NE(world.Find("Menu"), nullptr);
}

TEST_F(SceneTest, UnknownSceneCompletesAsFailedAndKeepsCurrentScene) {
  world.LoadSceneAsync("Start");
  Frames(3);
  auto op = world.LoadSceneAsync("Nowhere");
  Frame();
  EXPECT_TRUE(op->IsDone());
  EXPECT_TRUE(op->Failed());
  EXPECT_NE(world.Find("Menu"), nullptr);
}

TEST_F(SceneTest, AdditiveLoadAndUnload) {
  world.LoadSceneAsync("Start");
  Frames(3);
  world.LoadSceneAsync("Game", LoadSceneMode::Additive);
  Frames(3);
  EXPECT_NE(world.Find("Menu"), nullptr);
  EXPECT_NE(world.Find("Field"), nullptr);
  EXPECT_EQ(world.ActiveScene().Name(), "Start");
  auto op = world.UnloadSceneAsync("Game");
  Frame();
  EXPECT_TRUE(op->IsDone());
  EXPECT_EQ(world.Find("Field"), nullptr);
  EXPECT_EQ(world.LoadedScenes().size(), 1u);
}

}  // namespace
}  // namespace engine
