/*
 * Feeds scripted taps and a camera effect into a headless app and checks what comes out: double
 * taps arrive as DoubleClickEvent calls, and the grey effect is read from the overlay of the last
 * presented frame. Each test builds its own app and world, adds the component under test to a
 * fresh object and runs a fixed number of frames. Nothing happens until those frames run, so taps
 * are scripted first and the results are read afterwards.
 */
#include <gtest/gtest.h>

#include "engine/core/render/RenderSystem.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "combat/BattleTemplates.h"
#include "presentation/ScreenEvent.h"
#include "presentation/ScreenGray.h"
#include "data/tables/TableDataClassCode.h"
#include "tests/support/HeadlessApp.h"

namespace riftguard {
namespace {

// Taps at 60 frames per second: 9 frames is 0.15 s, 15 frames 0.25 s.
struct TapCase {
  const char* name;
  std::vector<std::uint64_t> tapFrames;
  int doubleTaps;
};

class ScreenEventTest : public ::testing::TestWithParam<TapCase> {};

// Each tap is paired with the one before it, so in ThreeQuick the tap at frame 19 ends one pair
// and opens the next with frame 28, which gives 2. The limit between quick and slow lies between
// the 9 and 15 frame gaps.
TEST_P(ScreenEventTest, CountsDoubleTapsByRealTimeBetweenTaps) {
  testing::HeadlessApp app;
  app.World().CreateGameObject("Battle").AddComponent<ScreenEvent>();
  int doubleTaps = 0;
  // Declared after the counter, so it is destroyed first and the lambda's reference stays valid
  // for as long as the subscription exists.
  const Subscription listening = ScreenEvent::DoubleClickEvent.Add([&] { ++doubleTaps; });
  for (std::uint64_t frame : GetParam().tapFrames) app.Platform().Script().Tap(frame, {640.f, 360.f});
  app.Frames(80);
  EXPECT_EQ(doubleTaps, GetParam().doubleTaps);
}

INSTANTIATE_TEST_SUITE_P(Taps, ScreenEventTest,
                         ::testing::Values(TapCase{"TwoQuick", {10, 19}, 1}, TapCase{"TwoSlow", {10, 25}, 0},
                                           TapCase{"ThreeQuick", {10, 19, 28}, 2}, TapCase{"One", {10}, 0}),
                         [](const auto& tapCase) { return std::string(tapCase.param.name); });

TEST(ScreenEventOverUi, TapsOnAWidgetAreNotDoubleTaps) {
  testing::HeadlessApp app;
  app.World().CreateGameObject("Battle").AddComponent<ScreenEvent>();
  engine::GameObject& canvas = app.World().CreateGameObjectWith<engine::RectTransform>("UICanvas");
  auto& c = canvas.AddComponent<engine::Canvas>();
  c.referenceResolution = {1280.f, 720.f};
  engine::GameObject& panel = app.World().CreateGameObjectWith<engine::RectTransform>("Panel", &canvas.GetTransform());
  auto& rect = static_cast<engine::RectTransform&>(panel.GetTransform());
  // Full anchors with no size delta stretch the panel over the whole canvas, so the taps at the
  // centre of 1280 by 720 land on it.
  rect.SetAnchors({0.f, 0.f}, {1.f, 1.f});
  rect.SetSizeDelta({0.f, 0.f});
  panel.AddComponent<engine::Image>();
  int doubleTaps = 0;
  const Subscription listening = ScreenEvent::DoubleClickEvent.Add([&] { ++doubleTaps; });
  // The same 9 frame gap counts as a double tap in TwoQuick, so the panel under the taps is what
  // makes the difference here.
  app.Platform().Script().Tap(10, {640.f, 360.f}).Tap(19, {640.f, 360.f});
  app.Frames(30);
  EXPECT_EQ(doubleTaps, 0);
}

TEST(ScreenGrayTest, GreysTheScreenWhileOnTheCameraAndClearsAfter) {
  testing::HeadlessApp app;
  TableDataClassCode::InitTablesData();
  RegisterBattleTemplates(app.App().Resources());
  engine::GameObject& camera = app.World().CreateGameObject("Main Camera");
  auto& gray = camera.AddComponent<ScreenGray>();
  app.Frames(1);
  EXPECT_GT(app.Platform().LastPresented().overlay.a, 0.f);
  // Destroys just the component; the camera object stays, so the overlay has to clear because the
  // effect is gone.
  app.World().Destroy(gray);
  app.Frames(2);
  EXPECT_EQ(app.Platform().LastPresented().overlay.a, 0.f);
  // The tables are static and would otherwise carry over into later tests.
  TableDataClassCode::Reset();
}

}  // namespace
}  // namespace riftguard
