/*
 * This test draws the UI gallery on an offscreen platform and proves from the pixels that the
 * pop-up really animates. It captures the closed state, presents the pop-up with slowed tweens,
 * collects up to three pictures on the way and then captures the open state. Each picture in
 * between must differ clearly from both ends and from the one before it. The application is built
 * on the platform and is declared after it, so it is destroyed first.
 */
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/app/Application.h"
#include "tests/engine/backends/sdl/OffscreenSdl.h"
#include "ui/UIGallery.h"
#include "ui/tween/TBase.h"
#include "ui/view/BaseView.h"

namespace riftguard {
namespace {

// Pixels that differ clearly between two pictures of the same size.
int ChangedPixels(const engine::FramePixels& a, const engine::FramePixels& b) {
  // Adds up the red, green and blue differences and ignores alpha. Differences of 10, 10 and 10
  // make 30 and do not count; 11, 10 and 10 make 31 and do. The loop is bounded by a alone, so b
  // must be at least as large.
  int changed = 0;
  for (std::size_t i = 0; i + 3 < a.rgba.size(); i += 4) {
    const int d = std::abs(a.rgba[i] - b.rgba[i]) + std::abs(a.rgba[i + 1] - b.rgba[i + 1]) +
                  std::abs(a.rgba[i + 2] - b.rgba[i + 2]);
    if (d > 30) ++changed;
  }
  return changed;
}

TEST(GalleryScreenshotTest, OpeningAnimationPassesThroughIntermediateStates) {
  engine::testing::TempFolder folder("ui-gallery");
  std::unique_ptr<engine::SdlPlatform> platform = engine::testing::OpenOffscreenPlatform();
  ASSERT_NE(platform, nullptr);
  engine::ApplicationConfig config;
  config.dataDirectory = (folder.Path() / "data").string();
  config.assetRoot = std::string(RG_ASSET_ROOT);
  auto app = std::make_unique<engine::Application>(*platform, config);
  // This has to wait until the application exists, because it owns the resources and files that
  // are passed.
  platform->SetResources(&app->Resources(), &app->Files());
  platform->RequestScreenshot((folder.Path() / "last.png").string());

  engine::World& world = app->GetWorld();
  world.RegisterScene(kUIGalleryScene, BuildUIGalleryScene);
  world.LoadSceneAsync(kUIGalleryScene);
  // The scene loads asynchronously, so a few frames must pass before the closed gallery is on
  // screen.
  for (int i = 0; i < 5; ++i) app->RunFrame();
  // A copy, because later frames replace the platform's last capture.
  const engine::FramePixels closed = *platform->LastCapture();

  // Pictures are written out only when this variable names a folder; the checks themselves use the
  // captures in memory.
  const char* keep = std::getenv("RG_UI_SCREENSHOTS");
  const auto save = [&](const std::string& name) {
    if (keep) platform->SaveScreenshot((std::filesystem::path(keep) / name).string());
  };
  save("gallery_closed.png");

  engine::GameObject* canvas = world.Find("UICanvas");
  ASSERT_NE(canvas, nullptr);
  engine::Transform* popup = canvas->GetTransform().FindDescendant(kGalleryPopupView);
  ASSERT_NE(popup, nullptr);
  // The desktop clock is real time and software frames are slow, so the
  // pop-up is slowed down to be caught between its ends.
  BaseView& view = *popup->GetGameObject().GetComponent<BaseView>();
  // Set before PresentView, so the animation runs at the slower pace from its start.
  for (TBase* tween : popup->GetGameObject().GetComponents<TBase>()) tween->duration = 1.5f;
  view.PresentView(true);

  struct Shot {
    float percent;
    engine::FramePixels pixels;
  };
  std::vector<Shot> shots;
  // Held by reference, so percent can be read afresh after every frame.
  const TBase& scale = *view.lastT;
  // Bounded by the clock, not a frame count: fast builds draw many frames in 1.5 s.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (view.viewState != ViewState::Idle && std::chrono::steady_clock::now() < giveUp) {
    app->RunFrame();
    // Truncation gives the quarter: 0.30 becomes 1 and 0.80 becomes 3, while 0.20 gives 0 and 1.0
    // gives 4, which are both left out as too near an end.
    const int band = static_cast<int>(scale.percent * 4.f);  // one picture per quarter
    // A picture is taken only on entering a higher quarter. A slow frame may jump over one, say
    // from 0.2 to 0.6, so fewer than three pictures can result.
    if (band >= 1 && band <= 3 && (shots.empty() || static_cast<int>(shots.back().percent * 4.f) < band)) {
      shots.push_back({scale.percent, *platform->LastCapture()});
      save("gallery_opening_" + std::to_string(band * 25) + ".png");
    }
  }
  // Also catches a loop that ended by running out of time.
  ASSERT_EQ(view.viewState, ViewState::Idle);
  app->RunFrame();
  const engine::FramePixels open = *platform->LastCapture();
  save("gallery_open.png");
  ASSERT_GE(shots.size(), 2u) << "no frame fell inside the animation";
  for (std::size_t i = 0; i < shots.size(); ++i) {
    SCOPED_TRACE(shots[i].percent);
    // Clearly neither closed nor open, and not the picture before it.
    constexpr int kClearly = 2000;
    EXPECT_GT(ChangedPixels(closed, shots[i].pixels), kClearly);
    EXPECT_GT(ChangedPixels(open, shots[i].pixels), kClearly);
    if (i > 0) {
      EXPECT_GT(ChangedPixels(shots[i - 1].pixels, shots[i].pixels), kClearly);
    }
  }
}

}  // namespace
}  // namespace riftguard
