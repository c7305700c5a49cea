/*
 * Shows two tips in a row in a headless app and checks, as frames pass, that one view serves both
 * and hides on time.
 */
#include <gtest/gtest.h>

#include "engine/core/object/World.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "views/screens/TipsView.h"
#include "tests/support/HeadlessApp.h"

namespace riftguard {
namespace {

TEST(TipsView, ClosesOneRealSecondAfterTheLastTip) {
  testing::HeadlessApp app("assets", "tips");
  // Adding 0.5 before the cast rounds to the nearest frame: 0.9 s becomes 54 frames.
  auto seconds = [&app](float s) { app.Frames(static_cast<int>(s * 60.f + 0.5f)); };
  app.World().GetTime().SetTimeScale(0.f);  // tips run on real time
  TipsView::ShowTipsView("first");
  TipsView* view = TipsView::Instance();
  ASSERT_NE(view, nullptr);
  EXPECT_FLOAT_EQ(view->delayTime, 1.f);
  EXPECT_TRUE(view->GetGameObject().ActiveInHierarchy());
  seconds(0.5f);
  EXPECT_GT(view->panel->AnchoredPosition().y, 0.f) << "it rises";

  TipsView::ShowTipsView("second");
  EXPECT_EQ(TipsView::Instance(), view) << "one view for every tip";
  EXPECT_EQ(TipsView::LastText(), "second");
  EXPECT_EQ(view->text->text, "second");
  // This is 1.4 s after the first tip, so a wait that had not restarted would have hidden the view
  // by now.
  seconds(0.9f);
  EXPECT_TRUE(view->GetGameObject().ActiveInHierarchy()) << "the second tip restarted the wait";
  seconds(0.15f);
  EXPECT_FALSE(view->GetGameObject().ActiveInHierarchy()) << "gone one second after the second tip";
}

}  // namespace
}  // namespace riftguard
