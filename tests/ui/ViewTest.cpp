/*
 * Builds closed views under one canvas and checks how they open, close and return through the
 * control centre. Starting a view sets its state in the call, and its scale tween then runs over
 * frames, so tests act, settle and look at state and visibility. The centre keeps a current view
 * and a stack of earlier ones: showing another view pushes, Back pops. Tabs and direct closes
 * leave that stack alone.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/input/Input.h"
#include "engine/core/ui/Canvas.h"
#include "tests/ui/UiFixture.h"
#include "ui/tween/TScale.h"
#include "ui/view/BackButton.h"
#include "ui/view/BaseViewControlCenter.h"
#include "ui/view/CloseViewButton.h"
#include "ui/view/GoToViewButton.h"
#include "ui/view/TabView.h"

namespace riftguard {
namespace {

struct ViewFixture : testing::UiFixture {
  engine::GameObject& canvas = Ui("UICanvas", nullptr, {1920.f, 1080.f});
  BaseViewControlCenter& center = canvas.AddComponent<BaseViewControlCenter>();

  // A closed view that scales in over `seconds`.
  BaseView& View(const std::string& name, float seconds = 0.31f) {
    engine::GameObject& object = Ui(name, &canvas);
    auto& scale = object.AddComponent<TScale>();
    scale.duration = seconds;
    BaseView& view = object.AddComponent<BaseView>();
    view.SetPercent(0.f);  // gathered while visible, so it animates
    object.SetActive(false);
    return view;
  }
  // Forty frames are about 0.67 s, past the 0.31 s a view takes by default, so an animation
  // started before the call is over after it.
  void Settle() { Frames(40); }
  static bool Shown(const BaseView& view) { return view.GetGameObject().ActiveSelf(); }
};

using ControllerTest = ViewFixture;

TEST_F(ControllerTest, GroupFinishesOnceWhenItsLongestTweenDoes) {
  engine::GameObject& target = Ui("Target", &canvas);
  auto& shortTween = Ui("A", &target).AddComponent<TScale>();
  shortTween.duration = 0.1f;
  auto& longTween = Ui("B", &target).AddComponent<TScale>();
  // The delay counts towards the length: 0.1 + 0.2 = 0.3 s makes this the longest tween of its
  // group. The 5 s tween is left out because its group differs.
  longTween.duration = 0.2f;
  longTween.delay = 0.1f;
  auto& otherGroup = Ui("C", &target).AddComponent<TScale>();
  otherGroup.group = 7;
  otherGroup.duration = 5.f;
  auto& controller = canvas.AddComponent<TController>();
  controller.tTarget = engine::Handle<engine::GameObject>(&target);
  controller.disableAfterFowardFinish = true;
  std::vector<bool> finished;
  controller.onTweenFinished.AddListener([&](bool forward) { finished.push_back(forward); });

  EXPECT_NEAR(controller.Duration(), 0.3f, 1e-6f);
  EXPECT_EQ(controller.lastT.Get(), &longTween);
  controller.Play(true);
  EXPECT_FALSE(otherGroup.IsPlaying());
  int frames = 0;
  while (finished.empty() && frames < 100) {
    Frame();
    ++frames;
    // Ten frames are about 0.17 s, so the 0.1 s tween is done while the other still runs. The
    // group's finish is due from frame 18, at 0.3 s.
    if (frames == 10) {
      EXPECT_TRUE(finished.empty()) << "the short tween's finish is not the group's";
    }
  }
  EXPECT_EQ(finished, std::vector<bool>{true});
  EXPECT_GE(frames, 18);
  EXPECT_FALSE(target.ActiveSelf()) << "hidden after the forward finish when asked";
  Settle();
  EXPECT_EQ(finished.size(), 1u);
}

TEST_F(ControllerTest, LaterTweenOfEqualLengthDecides) {
  engine::GameObject& target = Ui("Target", &canvas);
  auto& first = Ui("A", &target).AddComponent<TScale>();
  first.duration = 0.2f;
  first.delay = 0.1f;
  auto& second = Ui("B", &target).AddComponent<TScale>();
  second.duration = 0.3f;
  auto& controller = target.AddComponent<TController>();
  // Both tweens take 0.3 s in total, 0.1 + 0.2 and 0 + 0.3, and the tie goes to the later one.
  // With no tTarget set, the controller works on the object it sits on.
  controller.Refresh();
  EXPECT_EQ(controller.lastT.Get(), &second);
}

TEST_F(ControllerTest, PlayImmediatelyFinishesAtOnceExceptBackwardsWhileVisible) {
  struct Case {
    bool forward;
    bool visible;
    bool finishesInCall;
  };
  // Backwards on a visible view is the one case that still needs frames, so its finish shows up
  // only after Settle. The other three report inside the call.
  for (const Case& c : {Case{true, true, true}, Case{true, false, true}, Case{false, false, true},
                        Case{false, true, false}}) {
    SCOPED_TRACE(::testing::Message() << (c.forward ? "forwards" : "backwards") << (c.visible ? " visible" : " hidden"));
    BaseView& view = View("View");
    view.GetGameObject().SetActive(c.visible);
    int finishes = 0;
    view.onTweenFinished.AddListener([&](bool) { ++finishes; });
    view.PlayImmediately(c.forward);
    EXPECT_EQ(finishes, c.finishesInCall ? 1 : 0);
    Settle();
    EXPECT_EQ(finishes, 1) << "finishes exactly once";
    EXPECT_EQ(Shown(view), c.forward);
  }
}

TEST_F(ControllerTest, ViewWhoseTweensAreHiddenOpensAtOnce) {
  // Built by hand because View() sets a percent while the object is visible, which gathers the
  // tweens. This view has nothing to animate at first and goes straight to Idle.
  engine::GameObject& object = Ui("Hidden", &canvas);
  object.AddComponent<TScale>();
  BaseView& view = object.AddComponent<BaseView>();
  object.SetActive(false);  // never gathered while visible
  bool presented = false;
  view.PresentView(true, [&] { presented = true; }, nullptr);
  EXPECT_TRUE(presented) << "runs inside PresentView";
  EXPECT_EQ(view.viewState, ViewState::Idle);
  EXPECT_TRUE(Shown(view));
  // Now visible, the tweens are found and closing animates.
  view.PresentView(false);
  EXPECT_EQ(view.viewState, ViewState::Closing);
  Settle();
  EXPECT_FALSE(Shown(view));
}

TEST_F(ControllerTest, ViewsOpenAndCloseWhileTheGameIsPaused) {
  world.GetTime().SetTimeScale(0.f);
  BaseView& view = View("Pause");
  view.PresentView(true);
  EXPECT_EQ(view.viewState, ViewState::Presenting);
  // Nine frames are 0.15 s of the 0.31 s, about half-way, and the wide bounds leave room for the
  // curve. Movement at time scale 0 shows that the view runs on real time.
  Frames(9);
  const float halfway = view.GetTransform().LocalScale().x;
  EXPECT_GT(halfway, 0.1f);
  EXPECT_LT(halfway, 0.9f);
  Settle();
  EXPECT_EQ(view.viewState, ViewState::Idle);
  EXPECT_GT(view.GetTransform().LocalScale().x, 0.95f);
  view.PresentView(false);
  Settle();
  EXPECT_EQ(view.viewState, ViewState::Idle);
  EXPECT_FALSE(Shown(view));
}

TEST_F(ControllerTest, OneShotCallbacksRunOnceAndAreClearedEvenWhenUnset) {
  BaseView& view = View("Once");
  int presented = 0;
  int closed = 0;
  view.PresentView(true, nullptr, [&] { ++closed; });
  Settle();
  EXPECT_FALSE(view.onPresentedCallBack);
  // The view is open already, yet presenting it again still reports. The null closing callback
  // does not erase the one stored by the first call, which is why closed reaches 1 later.
  view.PresentView(true, [&] { ++presented; }, nullptr);
  Settle();
  EXPECT_EQ(presented, 1);
  EXPECT_EQ(closed, 0) << "the closing callback waits for the close";
  view.PresentView(false);
  Settle();
  EXPECT_EQ(closed, 1);
  // No callbacks are passed in this round, so a count above 1 would mean that an old one was kept
  // after it ran.
  view.PresentView(true);
  Settle();
  view.PresentView(false);
  Settle();
  EXPECT_EQ(presented, 1);
  EXPECT_EQ(closed, 1);
}

TEST_F(ControllerTest, ListedViewsFollowOrOpposeWithoutChangingTheirState) {
  BaseView& main = View("Main");
  BaseView& along = View("Along");
  BaseView& opposite = View("Opposite");
  // Opened first so that the opening of main has something to close.
  opposite.PresentViewImmediatly(true);
  main.additionalViews.emplace_back(&along);
  main.extraCloseViews.emplace_back(&opposite);
  main.PresentView(true);
  Settle();
  EXPECT_TRUE(Shown(along));
  EXPECT_FALSE(Shown(opposite));
  EXPECT_EQ(along.viewState, ViewState::Idle);
  EXPECT_EQ(opposite.viewState, ViewState::Idle);
}

using ControlCenterTest = ViewFixture;

TEST_F(ControlCenterTest, ShowingTheCurrentViewChangesNothing) {
  BaseView& a = View("A");
  center.ShowTargetView(a, true);
  Settle();
  // If the current view were pushed here, a later Back would lead from A to A.
  center.ShowTargetView(a, true);
  EXPECT_TRUE(center.viewsPool.empty());
  EXPECT_EQ(a.viewState, ViewState::Idle);
}

TEST_F(ControlCenterTest, BackReturnsThroughThreeViews) {
  BaseView& a = View("A");
  BaseView& b = View("B");
  BaseView& c = View("C");
  // No frames pass between the calls: the centre tracks the order at once, so the stack holds a
  // and b with c current while the animations still run.
  center.ShowTargetView(a, true);
  center.ShowTargetView(b, true);
  center.ShowTargetView(c, true);
  Settle();
  ASSERT_EQ(center.viewsPool.size(), 2u);
  EXPECT_FALSE(Shown(a));
  EXPECT_FALSE(Shown(b));

  for (BaseView* expected : {&b, &a}) {
    // Settle has to follow each step, as a Back while the previous view is still closing is
    // ignored.
    center.Back(false);
    Settle();
    EXPECT_EQ(center.currentView.Get(), expected);
    EXPECT_TRUE(Shown(*expected));
  }
  EXPECT_FALSE(Shown(c));
  center.Back(false);
  Settle();
  EXPECT_FALSE(center.currentView);
  EXPECT_FALSE(Shown(a));
  center.Back(false);  // nothing left
  EXPECT_FALSE(center.currentView);
}

TEST_F(ControlCenterTest, StackTakesADuplicateAndPopsItTwice) {
  BaseView& a = View("A");
  BaseView& b = View("B");
  center.ShowTargetView(a, true);
  center.ShowTargetView(b, true);
  // The stack records visits, not distinct views: it holds a and b with a current, so two Backs
  // lead to b and then to a again.
  center.ShowTargetView(a, true);  // a is in the stack already
  Settle();
  ASSERT_EQ(center.viewsPool.size(), 2u);
  EXPECT_EQ(center.viewsPool[0].Get(), &a);
  EXPECT_EQ(center.viewsPool[1].Get(), &b);
  center.Back(false);
  Settle();
  EXPECT_EQ(center.currentView.Get(), &b);
  center.Back(false);
  Settle();
  EXPECT_EQ(center.currentView.Get(), &a);
  EXPECT_TRUE(center.viewsPool.empty());
}

TEST_F(ControlCenterTest, ShowingOverAnOpenViewKeepsItOpenBehind) {
  BaseView& a = View("A");
  BaseView& b = View("B");
  center.ShowTargetView(a, true);
  // Passing false leaves a open but still pushes it. Back then only has to close b, and a must not
  // start a closing animation.
  center.ShowTargetView(b, false);
  Settle();
  EXPECT_TRUE(Shown(a));
  ASSERT_EQ(center.viewsPool.size(), 1u);
  center.Back(false);
  EXPECT_NE(a.viewState, ViewState::Closing) << "the view behind comes to the front open";
  EXPECT_TRUE(Shown(a));
  Settle();
  EXPECT_FALSE(Shown(b));
}

TEST_F(ControlCenterTest, BackDuringAClosingAnimationIsIgnored) {
  BaseView& a = View("A");
  BaseView& b = View("B");
  BaseView& c = View("C");
  center.ShowTargetView(a, true);
  center.ShowTargetView(b, true);
  center.ShowTargetView(c, true);
  Settle();
  center.Back(false);
  // No frame has passed, so c is still closing and this call does nothing: b stays current and a
  // stays in the stack. After Settle the same call pops a.
  center.Back(false);
  EXPECT_EQ(center.currentView.Get(), &b);
  EXPECT_EQ(center.viewsPool.size(), 1u);
  Settle();
  center.Back(false);
  EXPECT_EQ(center.currentView.Get(), &a);
}

TEST_F(ControlCenterTest, ImmediateFormsSkipTheAnimation) {
  BaseView& a = View("A");
  BaseView& b = View("B");
  std::vector<std::string> told;
  // The hook is static and holds told by reference, so it is cleared before told goes out of
  // scope.
  BaseViewControlCenter::onViewPresentedCallBack = [&](BaseView& v, bool presented) {
    told.push_back(v.Name() + (presented ? "+" : "-"));
  };
  center.ShowTargetView(a, true, true);
  center.ShowTargetView(b, true, true);
  EXPECT_EQ(b.viewState, ViewState::Idle);
  center.Back(true);
  EXPECT_EQ(a.viewState, ViewState::Idle);
  BaseViewControlCenter::onViewPresentedCallBack = nullptr;
  // There is no "A-" when B replaces A and no "A+" when Back returns to it: only the view shown or
  // backed out of is reported.
  EXPECT_EQ(told, (std::vector<std::string>{"A+", "B+", "B-"}));
}

TEST_F(ControlCenterTest, ButtonsDriveTheCentreOrTheViewDirectly) {
  BaseView& a = View("A");
  BaseView& b = View("B");
  center.ShowTargetView(a, true);
  Settle();

  // Placed inside a because, without a centre, the button closes the view it is in. While a centre
  // is set, the click goes through it and pushes a.
  auto& goTo = Ui("Go", &a.GetGameObject()).AddComponent<GoToViewButton>();
  goTo.targetView = engine::Handle<BaseView>(&b);
  goTo.viewControlCenter = engine::Handle<BaseViewControlCenter>(&center);
  goTo.OnClick();
  Settle();
  EXPECT_EQ(center.currentView.Get(), &b);
  EXPECT_EQ(center.viewsPool.size(), 1u);

  // Closing directly leaves the stack alone; Back still pops as if b were open.
  auto& close = Ui("Close", &canvas).AddComponent<CloseViewButton>();
  close.view = engine::Handle<BaseView>(&b);
  close.OnClick();
  Settle();
  EXPECT_FALSE(Shown(b));
  EXPECT_EQ(center.currentView.Get(), &b);
  auto& back = Ui("Back", &canvas).AddComponent<BackButton>();
  back.OnClick();
  Settle();
  EXPECT_EQ(center.currentView.Get(), &a);
  EXPECT_TRUE(Shown(a));

  // Without a centre: open the target, close the view the button is in.
  goTo.viewControlCenter.Reset();
  goTo.OnClick();
  Settle();
  EXPECT_TRUE(Shown(b));
  EXPECT_FALSE(Shown(a));
  EXPECT_EQ(center.currentView.Get(), &a);
}

TEST_F(ControlCenterTest, TabsSwitchOutsideTheStack) {
  auto& tabs = canvas.AddComponent<TabView>();
  BaseView& one = View("One");
  BaseView& two = View("Two");
  one.PresentViewImmediatly(true);
  tabs.views = {engine::Handle<BaseView>(&one), engine::Handle<BaseView>(&two)};
  // Set by hand to match the view opened above, so that a click on tab 0 is a click on the current
  // tab and starts no animation.
  tabs.currentView = tabs.views[0];
  tabs.OnButtonClick(0);
  EXPECT_EQ(one.viewState, ViewState::Idle);
  tabs.OnButtonClick(1);
  tabs.OnButtonClick(5);  // no such tab
  Settle();
  EXPECT_FALSE(Shown(one));
  EXPECT_TRUE(Shown(two));
  EXPECT_TRUE(center.viewsPool.empty());
}

TEST(CanvasAdaptationTest, NarrowScreensScaleByWidth) {
  struct Case {
    glm::vec2 screen;
    float match;
  };
  // Width over height is 1.33, 1.6 and 1.78, so the switch lies somewhere between 1.6 and 1.78.
  // The canvas starts at 1, which means a 0 was written by the centre and a 1 is also what an
  // untouched canvas shows.
  for (const Case& c : {Case{{1024.f, 768.f}, 0.f}, Case{{1600.f, 1000.f}, 0.f}, Case{{1920.f, 1080.f}, 1.f}}) {
    testing::UiWorld fixture;
    engine::Input input;
    input.SetScreenSize(c.screen);
    fixture.world.GetServices().Set(&input);
    engine::GameObject& object = fixture.Ui("UICanvas");
    auto& canvas = object.AddComponent<engine::Canvas>();
    canvas.matchWidthOrHeight = 1.f;
    object.AddComponent<BaseViewControlCenter>();
    fixture.Frame();
    EXPECT_FLOAT_EQ(canvas.matchWidthOrHeight, c.match) << c.screen.x << "x" << c.screen.y;
  }
}

}  // namespace
}  // namespace riftguard
