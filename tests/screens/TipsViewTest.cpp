/*
 * Follows the single tips view through two tips while the game's time scale is zero, checking that
 * it rises, is reused with the new text and hides once its show time has passed.
 */
#include <gtest/gtest.h>

#include "engine/core/object/World.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "screens/TipsView.h"
#include "tests/support/HeadlessApp.h"

namespace riftguard {
namespace {

TEST(TipsView, RisesOverThePausedGameAndANewTipStartsOver) {
  testing::HeadlessApp app("assets", "tips");
  // Turns seconds into whole frames at 60 a second; the added half rounds to the nearest frame.
  auto seconds = [&app](float s) { app.Frames(static_cast<int>(s * 60.f + 0.5f)); };
  app.World().GetTime().SetTimeScale(0.f);  // tips run on real time
  TipsView::ShowTipsView("first");
  TipsView* view = TipsView::Instance();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->GetGameObject().ActiveInHierarchy());
  seconds(1.f);
  EXPECT_GT(view->panel->AnchoredPosition().y, 0.f) << "it rises";

  TipsView::ShowTipsView("second");
  EXPECT_EQ(TipsView::Instance(), view) << "one view for every tip";
  EXPECT_EQ(TipsView::LastText(), "second");
  EXPECT_EQ(view->text->text, "second");
  seconds(1.f);
  EXPECT_TRUE(view->GetGameObject().ActiveInHierarchy()) << "the second tip restarted the rise";
  // One second of the second tip has already run, so this wait ends 0.2 s after its show time.
  seconds(TipsView::kShowSeconds - 1.f + 0.2f);
  EXPECT_FALSE(view->GetGameObject().ActiveInHierarchy());
}

}  // namespace
}  // namespace riftguard
