/*
 * Checks how a Text widget measures, wraps, aligns and draws its string. The fixture creates a
 * label with a fixed font and size, and Drawn runs a frame and returns the text commands recorded
 * on the screen. Measurements are asked from the widget directly, while positions, colours and
 * sizes are read from those commands. All expected numbers follow from the headless metrics, which
 * make glyph widths predictable without a real font.
 */
#include "engine/core/ui/Text.h"

#include <gtest/gtest.h>

#include "engine/core/text/HeadlessTextMetrics.h"
#include "tests/engine/core/ui/UiTestFixture.h"

namespace engine {
namespace {

// Size 20 with the headless metrics: Latin 11 wide, space 6, lines 24 apart,
// ascent 18.
struct TextFixture : testing::UiFixture {
  Canvas& canvas = MakeCanvas("Canvas");

  Text& MakeText(const std::string& content, glm::vec2 bottomLeft, glm::vec2 size) {
    RectTransform& rect = MakeBox("Label", canvas.GetTransform(), bottomLeft, size);
    Text& text = rect.GetGameObject().AddComponent<Text>();
    text.text = content;
    text.font = "Fonts/Main";
    text.fontSize = 20;
    return text;
  }

  // Draws a new frame on each call and returns copies, so an earlier result stays valid after the
  // next call.
  std::vector<TextCommand> Drawn() {
    Frame();
    std::vector<TextCommand> texts;
    for (const auto& entry : frame.screen.Texts()) texts.push_back(entry.text);
    return texts;
  }
};

TEST(TextTest, RichTextRunsBecomeCommandsAtTheirPlaces) {
  TextFixture f;
  Text& text = f.MakeText("Hi <color=#FF0000>red</color> <color=#00FF0080>go</color>", {100.f, 50.f},
                          {400.f, 100.f});
  text.color = {1.f, 1.f, 1.f, 0.5f};
  const std::vector<TextCommand> drawn = f.Drawn();
  // The space between the two coloured words is a run of its own, which makes four commands; it is
  // the one at index 2.
  ASSERT_EQ(drawn.size(), 4u);
  EXPECT_EQ(drawn[0].text, "Hi ");
  EXPECT_EQ(drawn[0].position, glm::vec2(100.f, 132.f));  // top 150, ascent 18
  EXPECT_EQ(drawn[0].color, (Color{1.f, 1.f, 1.f, 0.5f}));
  EXPECT_EQ(drawn[0].font, "Fonts/Main");
  EXPECT_EQ(drawn[0].size, 20.f);
  EXPECT_EQ(drawn[1].text, "red");
  // "Hi " is 11 + 11 + 6 = 28 wide, so the next run starts at 128 on the same baseline.
  EXPECT_EQ(drawn[1].position, glm::vec2(128.f, 132.f));
  EXPECT_EQ(drawn[1].color, (Color{1.f, 0.f, 0.f, 0.5f}));  // the widget's alpha still fades it
  EXPECT_EQ(drawn[3].text, "go");
  // The tag's alpha of 80 in hexadecimal is 128 of 255, and it multiplies the widget's own alpha
  // rather than replacing it.
  EXPECT_NEAR(drawn[3].color.a, 0.5f * 128.f / 255.f, 1e-6f);

  text.richText = false;
  const std::vector<TextCommand> plain = f.Drawn();
  // With rich text off the tags are ordinary characters, and the long string may be split over
  // several commands, so only the start of the first is compared.
  ASSERT_FALSE(plain.empty());
  EXPECT_EQ(plain[0].text.substr(0, 8), "Hi <colo");
  EXPECT_EQ(plain[0].color, text.color);
}

TEST(TextTest, AlignmentPlacesTheBlockInTheRectangle) {
  struct Case {
    TextAlignment alignment;
    glm::vec2 position;
  };
  // "abc" is 33 x 24 in a 200 x 100 box at (0, 0).
  const Case cases[] = {
      {TextAlignment::UpperLeft, {0.f, 82.f}},      {TextAlignment::MiddleCenter, {83.5f, 44.f}},
      {TextAlignment::LowerRight, {167.f, 6.f}},    {TextAlignment::UpperRight, {167.f, 82.f}},
      {TextAlignment::LowerLeft, {0.f, 6.f}},
  };
  for (const Case& c : cases) {
    TextFixture f;
    Text& text = f.MakeText("abc", {0.f, 0.f}, {200.f, 100.f});
    text.alignment = c.alignment;
    const std::vector<TextCommand> drawn = f.Drawn();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].position, c.position) << static_cast<int>(c.alignment);
  }
}

TEST(TextTest, MeasuresAtAGivenSize) {
  TextFixture f;
  Text& text = f.MakeText("aaaa bbbb", {0.f, 0.f}, {60.f, 24.f});
  // 44 + 6 + 44.
  EXPECT_FLOAT_EQ(text.PreferredWidth(), 94.f);   // unwrapped
  EXPECT_FLOAT_EQ(text.PreferredHeight(), 48.f);  // two lines at the box width
  // The size passed in is used for measuring. At 20 the text is wider than the 60 of the box, and
  // only one of its two lines fits in the height of 24.
  EXPECT_EQ(text.LineCount(20.f), 2);
  EXPECT_EQ(text.VisibleCharacters(20.f), 5);  // the second line is cut; the first keeps its space
  EXPECT_EQ(text.LineCount(10.f), 1);
  EXPECT_EQ(text.VisibleCharacters(10.f), 9);
}

TEST(TextTest, BestFitShrinksUntilEverythingShows) {
  TextFixture f;
  Text& text = f.MakeText("aaaa bbbb", {0.f, 0.f}, {60.f, 24.f});
  text.bestFit = true;
  text.minSize = 8;
  text.maxSize = 30;
  const int size = text.ResolvedFontSize();
  EXPECT_LT(size, 20);
  EXPECT_EQ(text.VisibleCharacters(static_cast<float>(size)), 9);
  // One size larger must already cut something, which proves the result is the largest that fits.
  // The check makes sense only because the size stayed below maxSize, as the test for less than 20
  // ensures.
  EXPECT_LT(text.VisibleCharacters(static_cast<float>(size + 1)), 9);
  const std::vector<TextCommand> drawn = f.Drawn();
  ASSERT_FALSE(drawn.empty());
  EXPECT_EQ(drawn[0].size, static_cast<float>(size));

  text.text = std::string(200, 'x');  // cannot fit at any size: the smallest is used
  EXPECT_EQ(text.ResolvedFontSize(), 8);
}

TEST(TextTest, MeasuresWithTheWorldsMetricsService) {
  // Doubles only the glyph widths; everything else comes from the headless metrics.
  struct WideMetrics : HeadlessTextMetrics {
    float Advance(const std::string& font, float size, char32_t c) const override {
      return 2.f * HeadlessTextMetrics::Advance(font, size, c);
    }
  };
  TextFixture f;
  Text& text = f.MakeText("abc", {0.f, 0.f}, {500.f, 100.f});
  EXPECT_FLOAT_EQ(text.PreferredWidth(), 33.f);
  WideMetrics wide;
  f.world.GetServices().Set<ITextMetrics>(&wide);
  // No frame has passed since the service was swapped, so the widget must not answer with a width
  // measured earlier.
  EXPECT_FLOAT_EQ(text.PreferredWidth(), 66.f);
  text.alignment = TextAlignment::UpperRight;
  // Right aligned in 500, the text of 66 starts at 434, so drawing uses the same metrics as
  // measuring.
  EXPECT_FLOAT_EQ(f.Drawn().at(0).position.x, 434.f);
  // The world holds only a pointer, and the local metrics object is destroyed before the fixture,
  // so the service has to be cleared first.
  f.world.GetServices().Set<ITextMetrics>(nullptr);
}

TEST(TextTest, ScaledParentsScaleTheGlyphs) {
  TextFixture f;
  Text& text = f.MakeText("abc", {0.f, 0.f}, {200.f, 100.f});
  RectTransform& holder = f.MakeBox("Holder", f.canvas.GetTransform(), {0.f, 0.f}, {200.f, 100.f});
  text.GetTransform().SetParent(&holder);
  // Pins the label to the holder's corner, whatever position it had after the change of parent.
  text.GetRectTransform()->SetAnchoredPosition({0.f, 0.f});
  holder.SetLocalScale({2.f, 2.f, 1.f});
  const std::vector<TextCommand> drawn = f.Drawn();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].size, 40.f);
  // The baseline of 82 inside the box is scaled along with the glyphs.
  EXPECT_EQ(drawn[0].position, glm::vec2(0.f, 2.f * 82.f));
}

}  // namespace
}  // namespace engine
