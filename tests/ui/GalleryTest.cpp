/*
 * These tests drive the UI gallery without a window, through scripted touches and counted frames.
 * The fixture loads the gallery scene and runs it until it is live; Tap then presses a named
 * object, and Get fetches a component to inspect. Because touches and animations need frames to
 * take effect, each action is followed by enough frames before its result is checked.
 */
#include <gtest/gtest.h>

#include "engine/core/text/Utf8.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/ScrollRect.h"
#include "tests/support/HeadlessApp.h"
#include "ui/UIGallery.h"
#include "ui/list/VirtualList.h"
#include "ui/view/BaseView.h"
#include "ui/view/BaseViewControlCenter.h"
#include "ui/widget/BestFitText.h"

namespace riftguard {
namespace {

struct GalleryTest : ::testing::Test {
  testing::HeadlessApp app{"assets", "ui-gallery"};

  GalleryTest() {
    app.World().RegisterScene(kUIGalleryScene, BuildUIGalleryScene);
    app.World().LoadSceneAsync(kUIGalleryScene);
    app.Frames(4);  // a load switches on its third frame
  }
  // Taps the middle of a named object on the next frame.
  void Tap(const char* name) {
    engine::GameObject* object = app.World().Find(name);
    ASSERT_NE(object, nullptr) << name;
    const auto& rect = static_cast<const engine::RectTransform&>(object->GetTransform());
    // The rectangle is in canvas units but touches are in screen pixels, hence the scale. With x
    // 100, width 200 and scale 2, the middle lies at pixel 400.
    const engine::Rect r = rect.WorldRect();
    auto* canvas = app.World().FindObjectOfType<engine::Canvas>();
    const float scale = canvas->ScaleFactor(app.Platform().ScreenSize());
    const glm::vec2 centre{(r.x + r.width / 2) * scale, (r.y + r.height / 2) * scale};
    // The touch is scripted for a frame that has not run yet, and the frames that follow play it
    // and let the UI react.
    app.Platform().Script().Tap(app.World().GetTime().FrameCount() + 1, centre);
    app.Frames(3);
  }
  template <class T>
  T& Get(const char* name) {
    // A fatal assertion needs a function that returns void, so this one uses EXPECT_NE.
    engine::GameObject* object = app.World().Find(name);
    EXPECT_NE(object, nullptr) << name;
    return *object->GetComponent<T>();
  }
};

TEST_F(GalleryTest, PopupOpensAndClosesByTouchWhileTimeIsStopped) {
  // With game time stopped, the pop-up can finish only if its animation does not depend on scaled
  // time.
  app.World().GetTime().SetTimeScale(0.f);
  engine::Transform* popup = app.World().Find("UICanvas")->GetTransform().FindDescendant(kGalleryPopupView);
  ASSERT_NE(popup, nullptr);
  BaseView& view = *popup->GetGameObject().GetComponent<BaseView>();
  EXPECT_FALSE(view.GetGameObject().ActiveSelf());
  Tap(kGalleryOpenPopupButton);
  // The frames run inside Tap are too few to finish the opening, so the view is still on its way
  // here.
  EXPECT_EQ(view.viewState, ViewState::Presenting);
  app.Frames(30);
  EXPECT_EQ(view.viewState, ViewState::Idle);
  Tap(kGalleryClosePopupButton);
  app.Frames(30);
  EXPECT_FALSE(view.GetGameObject().ActiveSelf());
}

TEST_F(GalleryTest, NextButtonsWalkTheStackAndBackReturns) {
  auto& center = Get<BaseViewControlCenter>("UICanvas");
  ASSERT_TRUE(center.currentView);
  EXPECT_EQ(center.currentView->Name(), "StackViewA");
  // The Next button of the view in front is the first active one found.
  for (const char* expected : {"StackViewB", "StackViewC", "StackViewA"}) {
    Tap("NextButton");
    app.Frames(30);
    EXPECT_EQ(center.currentView->Name(), expected);
  }
  // The walk A, B, C, A makes four stack entries but only three views, as the second A reuses the
  // first.
  EXPECT_EQ(center.viewsPool.size(), 3u) << "A lies in the stack twice";
  // Going back removes the front A first, so C, B and the original A appear in turn.
  for (const char* expected : {"StackViewC", "StackViewB", "StackViewA"}) {
    Tap("BackButton");
    app.Frames(30);
    ASSERT_TRUE(center.currentView);
    EXPECT_EQ(center.currentView->Name(), expected);
  }
}

TEST_F(GalleryTest, ListAndLabelsAreLive) {
  auto& list = Get<VirtualList>(kGalleryList);
  EXPECT_EQ(list.ItemCount(), kGalleryListItems);
  auto& scroll = Get<engine::ScrollRect>(kGalleryListViewport);
  scroll.SetVerticalNormalizedPosition(0.f);  // the bottom
  // The list needs frames to react to the new scroll position before its cells are checked.
  app.Frames(2);
  EXPECT_NE(list.CellAt(kGalleryListItems - 1), nullptr);
  // Integer division gives 6, so at most 9 rows of cells may exist, or 18 cells with two columns.
  // This shows that cells are made for the visible part and not for each item.
  EXPECT_LE(static_cast<int>(list.GetTransform().ChildCount()), (560 / 90 + 3) * list.ColumnCount());

  for (const char* name : {"BestFit_cn", "BestFit_en", "BestFit_tc", "BestFit_jp"}) {
    auto* label = app.World().Find(name)->GetComponentInChildren<BestFitText>();
    ASSERT_NE(label, nullptr) << name;
    EXPECT_GE(label->VisibleLines(), 1) << name;
    // A fitted size below the maximum proves that the text really was shrunk.
    EXPECT_LT(label->FittedFontSize(), label->maxSize) << name << " is too long for its box at full size";
    // At the fitted size no character may be cut off. The length is counted in UTF-16 units and
    // not bytes, since a Chinese character such as 第 takes three bytes in UTF-8 but one unit.
    EXPECT_EQ(label->VisibleCharacters(static_cast<float>(label->FittedFontSize())),
              engine::Utf16Length(label->text))
        << name;
  }
}

}  // namespace
}  // namespace riftguard
