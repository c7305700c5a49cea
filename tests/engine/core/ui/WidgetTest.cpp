/*
 * Exercises buttons, toggles and sliders through simulated touches and through direct calls.
 * WidgetFixture adds a canvas to the UI world and puts a widget on an image, so a tap at a screen
 * point travels through the input and the event system to the widget. The tests compare the
 * widget's state with values gathered by its listeners, which shows both what was notified and how
 * often.
 */
#include <gtest/gtest.h>

#include "engine/core/ui/Button.h"
#include "engine/core/ui/CanvasGroup.h"
#include "engine/core/ui/Slider.h"
#include "engine/core/ui/Toggle.h"
#include "engine/core/ui/ToggleGroup.h"
#include "tests/engine/core/ui/UiTestFixture.h"

namespace engine {
namespace {

struct WidgetFixture : testing::UiFixture {
  // Built after the base part of the fixture, so the world and the screen size that MakeCanvas
  // uses already exist.
  Canvas& canvas = MakeCanvas("Canvas");

  template <class Widget>
  Widget& Make(const std::string& name, glm::vec2 bottomLeft, glm::vec2 size) {
    Image& image = MakeImage(name, canvas.GetTransform(), bottomLeft, size);
    return image.GetGameObject().AddComponent<Widget>();
  }
};

TEST(ButtonTest, ListenersRunInOrderAndLeaveByToken) {
  WidgetFixture f;
  Button& button = f.Make<Button>("Play", {0.f, 0.f}, {100.f, 100.f});
  std::vector<int> calls;
  const ListenerToken first = button.AddListener([&] { calls.push_back(1); });
  button.AddListener([&] { calls.push_back(2); });
  button.AddListener([&] { calls.push_back(3); });

  button.Invoke();
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));

  calls.clear();
  EXPECT_TRUE(button.RemoveListener(first));
  EXPECT_FALSE(button.RemoveListener(first));  // already gone
  button.Invoke();
  EXPECT_EQ(calls, (std::vector<int>{2, 3}));

  calls.clear();
  button.RemoveAllListeners();
  button.Invoke();
  EXPECT_TRUE(calls.empty());
}

TEST(ButtonTest, ListenerRemovedWhileRunningIsNotCalled) {
  WidgetFixture f;
  Button& button = f.Make<Button>("Play", {0.f, 0.f}, {100.f, 100.f});
  std::vector<int> calls;
  // Captured by reference and filled in after the first listener is added; it holds the real token
  // by the time Invoke runs that listener.
  ListenerToken second;
  button.AddListener([&] {
    calls.push_back(1);
    button.RemoveListener(second);
    button.AddListener([&] { calls.push_back(9); });  // waits for the next press
  });
  second = button.AddListener([&] { calls.push_back(2); });
  button.Invoke();
  // Listener 2 was removed before its turn and listener 9 came too late for this round, so just 1
  // is logged.
  EXPECT_EQ(calls, (std::vector<int>{1}));
}

TEST(ButtonTest, TapClicksOnlyWhileInteractable) {
  WidgetFixture f;
  Button& button = f.Make<Button>("Play", {0.f, 0.f}, {100.f, 100.f});
  int clicks = 0;
  button.AddListener([&] { ++clicks; });

  f.Tap({50.f, 50.f});
  EXPECT_EQ(clicks, 1);

  button.interactable = false;
  f.Tap({50.f, 50.f});
  // Invoke obeys the flag as the tap does: neither may raise the count.
  button.Invoke();
  EXPECT_EQ(clicks, 1);

  button.interactable = true;
  // The group sits on the canvas, the button's parent, so this covers a block inherited from above
  // while the button's own flag is true.
  CanvasGroup& group = f.canvas.GetGameObject().AddComponent<CanvasGroup>();
  group.interactable = false;
  button.Invoke();
  EXPECT_EQ(clicks, 1);
  group.interactable = true;
  button.Invoke();
  EXPECT_EQ(clicks, 2);
}

TEST(ButtonTest, CloneStartsWithoutListeners) {
  WidgetFixture f;
  Button& button = f.Make<Button>("Play", {0.f, 0.f}, {100.f, 100.f});
  button.AddListener([] {});
  GameObject& copy = f.world.Clone(button.GetGameObject(), &f.canvas.GetTransform());
  EXPECT_EQ(copy.GetComponent<Button>()->onClick.ListenerCount(), 0u);
  EXPECT_EQ(button.onClick.ListenerCount(), 1u);
}

TEST(ToggleTest, ClickFlipsAndNotifiesOnChangeOnly) {
  WidgetFixture f;
  Toggle& toggle = f.Make<Toggle>("Sound", {0.f, 0.f}, {100.f, 100.f});
  Image& check = f.MakeImage("Check", toggle.GetTransform(), {10.f, 10.f}, {20.f, 20.f});
  check.raycastTarget = false;
  toggle.graphic = &check;
  // Switched on silently and before the listener is added, so the first tap is the change to
  // false.
  toggle.SetIsOnWithoutNotify(true);
  std::vector<bool> changes;
  toggle.onValueChanged.AddListener([&](bool on) { changes.push_back(on); });

  f.Tap({50.f, 50.f});
  EXPECT_FALSE(toggle.IsOn());
  EXPECT_FALSE(check.Enabled());
  toggle.SetIsOn(false);  // no change, no call
  f.Tap({50.f, 50.f});
  EXPECT_TRUE(toggle.IsOn());
  EXPECT_TRUE(check.Enabled());
  EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

TEST(ToggleTest, GroupKeepsExactlyOneOn) {
  WidgetFixture f;
  ToggleGroup& group = f.canvas.GetGameObject().AddComponent<ToggleGroup>();
  Toggle& easy = f.Make<Toggle>("Easy", {0.f, 0.f}, {100.f, 100.f});
  Toggle& hard = f.Make<Toggle>("Hard", {200.f, 0.f}, {100.f, 100.f});
  // Set on before it joins, so the group already has a chosen toggle when the second one, which is
  // off, is added.
  easy.SetIsOn(true);
  easy.SetGroup(&group);
  hard.SetGroup(&group);

  // Hard covers 200 to 300 across, so 250 hits it and misses Easy.
  f.Tap({250.f, 50.f});
  EXPECT_FALSE(easy.IsOn());
  EXPECT_TRUE(hard.IsOn());
  f.Tap({250.f, 50.f});  // the one that is on stays on
  EXPECT_TRUE(hard.IsOn());

  group.allowSwitchOff = true;
  f.Tap({250.f, 50.f});
  EXPECT_FALSE(hard.IsOn());
  EXPECT_FALSE(group.AnyTogglesOn());
}

TEST(SliderTest, ValueIsClampedAndRounded) {
  struct Case {
    float min, max;
    bool whole;
    float set, value, normalized;
  };
  // In the range 10 to 20 with whole numbers, 14.6 becomes 15, and (15 - 10) / (20 - 10) gives
  // 0.5: the normalized value follows the rounded value, not the one passed in.
  const Case cases[] = {
      {0.f, 1.f, false, 0.25f, 0.25f, 0.25f}, {0.f, 1.f, false, 1.5f, 1.f, 1.f},
      {0.f, 1.f, false, -2.f, 0.f, 0.f},      {10.f, 20.f, true, 14.6f, 15.f, 0.5f},
      {10.f, 20.f, true, 99.f, 20.f, 1.f},    {-5.f, 5.f, false, 0.f, 0.f, 0.5f},
  };
  for (const Case& c : cases) {
    WidgetFixture f;
    Slider& slider = f.Make<Slider>("Volume", {0.f, 0.f}, {200.f, 40.f});
    slider.SetRange(c.min, c.max);
    slider.SetWholeNumbers(c.whole);
    slider.SetValue(c.set);
    EXPECT_FLOAT_EQ(slider.Value(), c.value) << "set " << c.set;
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), c.normalized) << "set " << c.set;
  }
}

TEST(SliderTest, NarrowingTheRangeBringsTheValueInAndNotifies) {
  WidgetFixture f;
  Slider& slider = f.Make<Slider>("Volume", {0.f, 0.f}, {200.f, 40.f});
  slider.SetRange(0.f, 100.f);
  slider.SetValue(80.f);
  std::vector<float> changes;
  slider.onValueChanged.AddListener([&](float v) { changes.push_back(v); });
  // 80 no longer fits and drops to 50, which is the one notification expected.
  slider.SetRange(0.f, 50.f);
  slider.SetNormalizedValue(2.f);  // clamped to the top, which it is already at
  EXPECT_EQ(changes, (std::vector<float>{50.f}));
}

TEST(SliderTest, PressAndDragSetTheValueAndStretchTheFill) {
  WidgetFixture f;
  Slider& slider = f.Make<Slider>("Volume", {100.f, 100.f}, {200.f, 40.f});
  RectTransform& fill = f.MakeBox("Fill", slider.GetTransform(), {0.f, 0.f}, {10.f, 10.f});
  slider.fillRect = &fill;
  slider.SetRange(0.f, 10.f);
  slider.SetWholeNumbers(true);
  std::vector<float> changes;
  slider.onValueChanged.AddListener([&](float v) { changes.push_back(v); });

  // The slider starts at x 100 and is 200 wide: (150 - 100) / 200 = 0.25, and 0.25 of the range 0
  // to 10 is 2.5.
  f.Press({150.f, 120.f});  // a quarter along
  EXPECT_FLOAT_EQ(slider.Value(), 3.f);  // 2.5 rounds up
  // (260 - 100) / 200 = 0.8, which gives 8; the small change in y has no effect.
  f.MoveTo({260.f, 130.f});
  EXPECT_FLOAT_EQ(slider.Value(), 8.f);
  f.MoveTo({500.f, 130.f});  // past the end
  // Releasing at the same spot must not add a second 10 to the list.
  f.Release({500.f, 130.f});
  EXPECT_FLOAT_EQ(slider.Value(), 10.f);
  EXPECT_EQ(changes, (std::vector<float>{3.f, 8.f, 10.f}));

  slider.SetValue(5.f);
  // Half of the 200 wide slider is 100, and the fill takes the slider's height of 40 instead of
  // its own 10. No frame runs in between, so the new value must reach the fill without one.
  const Rect fillRect = fill.WorldRect();
  EXPECT_FLOAT_EQ(fillRect.x, 100.f);
  EXPECT_FLOAT_EQ(fillRect.width, 100.f);
  EXPECT_FLOAT_EQ(fillRect.height, 40.f);
}

}  // namespace
}  // namespace engine
