#include <gtest/gtest.h>

#include <filesystem>

#include "app/DemoScene.h"
#include "engine/backends/headless/HeadlessPlatform.h"
#include "engine/core/app/Application.h"
#include "engine/core/ui/Slider.h"
#include "engine/core/ui/Text.h"

namespace riftguard {
namespace {

namespace fs = std::filesystem;

// The demo scene on the headless backend, driven by scripted touches.
class DemoSceneTest : public ::testing::Test {
 protected:
  fs::path dataDir = fs::temp_directory_path() /
                     ("rg-demo-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  engine::HeadlessPlatform platform;
  std::unique_ptr<engine::Application> app;

  void SetUp() override {
    fs::remove_all(dataDir);
    engine::ApplicationConfig config;
    config.dataDirectory = dataDir.string();
    config.assetRoot = "assets";
    app = std::make_unique<engine::Application>(platform, config);
    app->GetWorld().RegisterScene(kDemoSceneName, BuildDemoScene);
    app->GetWorld().LoadSceneAsync(kDemoSceneName);
  }
  void TearDown() override {
    app.reset();
    fs::remove_all(dataDir);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) app->RunFrame();
  }
  engine::GameObject* Find(const char* name) { return app->GetWorld().Find(name); }
};

TEST_F(DemoSceneTest, TappingTheButtonCountsAndDraggingTheSliderMovesIt) {
  // The canvas matches the 1280 x 720 screen one to one; the button sits in
  // the bottom-right corner and the slider along the bottom left.
  platform.Script().Tap(10, {1100.f, 60.f}).Tap(14, {1100.f, 60.f}).Drag(20, {100.f, 52.f}, {300.f, 52.f}, 5);
  Frames(30);
  auto* label = Find("ClickButton")->GetComponentInChildren<engine::Text>();
  EXPECT_EQ(label->text, "Clicks: 2");
  EXPECT_GT(Find("VolumeSlider")->GetComponent<engine::Slider>()->Value(), 0.75f);
}

TEST_F(DemoSceneTest, HeroOrbitsAndEverythingIsDrawn) {
  Frames(5);
  const glm::vec3 before = Find("Hero")->GetTransform().Position();
  Frames(30);
  const glm::vec3 after = Find("Hero")->GetTransform().Position();
  EXPECT_GT(glm::length(after - before), 0.5f);
  EXPECT_NEAR(glm::length(after), 3.f, 1e-3f);

  const engine::FrameDrawData& frame = platform.LastPresented();
  EXPECT_GE(frame.world.Commands().size(), 2u);  // array disc and hero (the ring blinks)
  EXPECT_GE(frame.screen.Texts().size(), 6u);     // title, four greetings, button label
}

TEST_F(DemoSceneTest, FocusLossAndQuitReachComponentsAndTheQuitPathSaves) {
  struct Counts {
    int focusLost = 0, quits = 0;
  } counts;
  struct Watcher : engine::Component {
    Counts* counts = nullptr;
    void OnFocusChanged(bool focus) override { counts->focusLost += focus ? 0 : 1; }
    void OnQuit() override { ++counts->quits; }
  };
  Frames(4);
  app->GetWorld().CreateGameObject("Watcher").AddComponent<Watcher>().counts = &counts;
  engine::PlatformEvent lost;
  lost.kind = engine::PlatformEventKind::FocusLost;
  platform.Push(lost);
  engine::PlatformEvent quit;
  quit.kind = engine::PlatformEventKind::QuitRequested;
  platform.Push(quit);
  app->Run();  // the queued quit request ends the loop after one frame
  EXPECT_EQ(counts.focusLost, 1);
  EXPECT_EQ(counts.quits, 1);
  EXPECT_TRUE(fs::exists(dataDir / "preferences.json"));
}

}  // namespace
}  // namespace riftguard
