/*
 * Checks a label that picks its own font size and a scaler that shrinks a button while it is
 * pressed. The label works out its size in a rebuild from text and limits set beforehand, and
 * tests compare the result with what shows. The scaler gets pointer calls directly, and its effect
 * is read from the object's scale after some frames.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/text/RichText.h"
#include "engine/core/text/Utf8.h"
#include "engine/core/ui/Button.h"
#include "tests/ui/UiFixture.h"
#include "ui/view/TController.h"
#include "ui/widget/BestFitText.h"
#include "ui/widget/UIPressScaler.h"

namespace riftguard {
namespace {

struct BestFitTextTest : testing::UiFixture {
  BestFitText& Label(const std::string& text, glm::vec2 box) {
    BestFitText& label = Ui("Label", nullptr, box).AddComponent<BestFitText>();
    label.text = text;
    label.bestFit = true;
    label.minSize = 12;
    label.maxSize = 40;
    // Called after the fields are set, since the fitted size comes from this pass and not from the
    // assignments.
    label.Rebuild();
    return label;
  }
};

TEST_F(BestFitTextTest, ShrinksUntilEverythingShows) {
  struct Case {
    const char* text;
    glm::vec2 box;
    int expectedSize;  // 0: somewhere between the limits
  };
  const Case cases[] = {
      {"OK", {400.f, 80.f}, 40},                            // fits at once
      {"<color=#FF0000>OK</color>", {400.f, 80.f}, 40},     // markup is not text
      {"A longer line that must wrap onto more lines", {300.f, 80.f}, 0},
      {"Far too much text for this tiny box, it can never fit", {40.f, 20.f}, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    BestFitText& label = Label(c.text, c.box);
    if (c.expectedSize) {
      EXPECT_EQ(label.FittedFontSize(), c.expectedSize);
    } else {
      EXPECT_LT(label.FittedFontSize(), 40);
      EXPECT_GT(label.FittedFontSize(), 12);
    }
    const int shown = label.VisibleCharacters(static_cast<float>(label.FittedFontSize()));
    // Markup is removed before counting, so the coloured OK has length 2, like the plain one.
    const int length = engine::Utf16Length(label.richText ? engine::StripRichText(c.text) : c.text);
    if (c.expectedSize == 12)
      EXPECT_LT(shown, length) << "the minimum size cuts characters";
    else
      EXPECT_EQ(shown, length);
  }
}

TEST_F(BestFitTextTest, ReportsTheLinesItShows) {
  BestFitText& label = Label("one\ntwo\nthree", {300.f, 300.f});
  EXPECT_EQ(label.VisibleLines(), 3);
  label.text = "one";
  engine::DrawList out;
  label.Populate(out, Rect(label.GetGameObject()).WorldRect(), {});
  EXPECT_EQ(label.VisibleLines(), 1) << "a rebuild happens whenever it is drawn";
}

struct PressScalerTest : testing::UiFixture {
  engine::GameObject& object = Ui("Button");
  engine::Button& button = object.AddComponent<engine::Button>();
  UIPressScaler& scaler = object.AddComponent<UIPressScaler>();
  engine::PointerEventData pointer;

  float Scale() const { return object.GetTransform().LocalScale().x; }
};

TEST_F(PressScalerTest, QuickTapShrinksFullyThenGrowsBack) {
  Frame();
  scaler.OnPointerDown(pointer);
  Frame();
  // Released after a single frame, yet the scaler still has to reach 0.9 before it grows back, so
  // the loop tracks the lowest scale.
  scaler.OnPointerUp(pointer);
  float smallest = 1.f;
  for (int i = 0; i < 30; ++i) {
    Frame();
    smallest = std::min(smallest, Scale());
  }
  EXPECT_NEAR(smallest, 0.9f, 0.01f);
  EXPECT_NEAR(Scale(), 1.f, 0.01f);
  EXPECT_TRUE(scaler.Enabled()) << "keeps listening for presses";
}

TEST_F(PressScalerTest, HoldingStaysSmallUntilRelease) {
  Frame();
  scaler.OnPointerDown(pointer);
  // A full second at 0.9 shows that growing back waits for the release and not for a timer.
  Frames(60);
  EXPECT_NEAR(Scale(), 0.9f, 0.01f);
  scaler.OnPointerUp(pointer);
  Frames(30);
  EXPECT_NEAR(Scale(), 1.f, 0.01f);
}

TEST_F(PressScalerTest, FollowsItsButtonAndNoControllerDrivesIt) {
  Frame();
  button.SetEnabled(false);
  scaler.SetEnabled(false);
  // Switching off and on makes the scaler look at its button again; finding it disabled, it turns
  // itself off.
  scaler.SetEnabled(true);
  EXPECT_FALSE(scaler.Enabled());

  auto& controller = object.AddComponent<TController>();
  // The scaler carries its own group, so a controller for group 0 on the same object finds nothing
  // to play and has length 0.
  controller.group = 0;
  EXPECT_FLOAT_EQ(controller.Duration(), 0.f);
  EXPECT_EQ(scaler.Group(), UIPressScaler::kGroup);
}

}  // namespace
}  // namespace riftguard
