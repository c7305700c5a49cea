/*
 * Checks how the single module root comes to exist and stays the only one. Asking for it builds it
 * from the registered template, unless a scene has already brought one, which then takes the role.
 * In both cases it sits in the persistent scene and outlives later loads, and any further root is
 * removed together with its object. Scene loads finish during frames, so each test steps a few
 * before looking.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object/Scene.h"
#include "engine/core/object/World.h"
#include "base/ModuleRoot.h"
#include "base/TimerMgr.h"
#include "tests/base/ShellFixture.h"

namespace riftguard {
namespace {

using ModuleRootTest = testing::ShellFixture;

TEST_F(ModuleRootTest, SingletonIsOneRootNamedModuleKeptAcrossSceneLoads) {
  RegisterModuleTemplate();
  World().RegisterScene("Start", [](engine::World& world) { world.CreateGameObject("StartView"); });

  ModuleRoot* first = ModuleRoot::Singleton();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(ModuleRoot::Singleton(), first);
  // The handle turns false once its object is destroyed, so it can be tested after the scene load
  // without touching a dangling pointer.
  engine::Handle<ModuleRoot> root(first);
  EXPECT_EQ(root->GetGameObject().Name(), "Module");
  EXPECT_TRUE(root->GetGameObject().GetScene().IsPersistent());
  EXPECT_EQ(TimerMgr::Instance(), root->GetGameObject().GetComponent<TimerMgr>());

  World().LoadSceneAsync("Start");
  app.Frames(3);
  ASSERT_NE(World().Find("StartView"), nullptr);
  EXPECT_TRUE(root);
  EXPECT_EQ(ModuleRoot::Singleton(), root.Get());
}

TEST_F(ModuleRootTest, ModuleRootPlacedInASceneGivesWayToTheExistingOne) {
  RegisterModuleTemplate();
  World().RegisterScene("Start", [](engine::World& world) {
    world.CreateGameObject("StartView");
    engine::GameObject& stray = world.CreateGameObject("StrayModule");
    stray.AddComponent<ModuleRoot>();
    // The stray object brings its own timer manager as well, to show that it does not replace the
    // running one.
    stray.AddComponent<TimerMgr>();
  });
  // The root has to exist before the scene loads; otherwise the stray one would be the first and
  // would be kept.
  ModuleRoot* root = ModuleRoot::Singleton();
  TimerMgr* timers = TimerMgr::Instance();

  World().LoadSceneAsync("Start");
  app.Frames(3);
  ASSERT_NE(World().Find("StartView"), nullptr);
  EXPECT_EQ(World().Find("StrayModule"), nullptr);
  EXPECT_EQ(ModuleRoot::Singleton(), root);
  EXPECT_EQ(TimerMgr::Instance(), timers);
}

TEST_F(ModuleRootTest, FirstModuleRootInASceneBecomesTheRoot) {
  World().RegisterScene("Loading", [](engine::World& world) {
    world.CreateGameObject("PlacedModule").AddComponent<ModuleRoot>();
  });
  World().LoadSceneAsync("Loading");
  app.Frames(3);
  ModuleRoot* root = ModuleRoot::Singleton();  // no template needed
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->GetGameObject().Name(), "PlacedModule");
  EXPECT_TRUE(root->GetGameObject().GetScene().IsPersistent());
  // No template is registered, so an attempt to build a root from it would have logged an error.
  EXPECT_TRUE(logged.empty());
}

TEST_F(ModuleRootTest, MissingTemplateGivesNoRoot) {
  EXPECT_EQ(ModuleRoot::Singleton(), nullptr);
  EXPECT_EQ(logged, std::vector<std::string>{"<color=red>资源加载内容出错：Prefab/Module</color>"});
}

}  // namespace
}  // namespace riftguard
