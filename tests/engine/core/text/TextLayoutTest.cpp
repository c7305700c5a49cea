/*
 * Parses marked-up text, lays it out with made-up font metrics and checks where lines break, which
 * of them are shown and where they are placed. The metrics are simple enough for expected values
 * to be worked out by hand: at the size used here a Latin letter is 11 wide, a space 6, a Chinese
 * character 20, and a line is 24 high. The last test swaps in metrics with kerning, which the
 * plain ones lack.
 */
#include "engine/core/text/TextLayout.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/text/HeadlessTextMetrics.h"
#include "engine/core/text/Utf8.h"
#include "tests/engine/core/text/TextTestHelpers.h"

namespace engine {
namespace {

const HeadlessTextMetrics kMetrics;

TextLayout Layout(std::string_view richText, const TextLayoutSettings& settings) {
  return LayoutText(kMetrics, ParseRichText(richText), settings);
}

struct WrapCase {
  const char* name;
  std::string text;
  float width;
  std::vector<std::string> lines;
  bool wrap = true;
};

TEST(TextLayoutTest, WrapsLines) {
  // "the quick" is 8 * 11 + 6 = 94 wide and just fits in 100. In "你好，世界" at width 40 the first two
  // characters would fit, but the comma may not start a line, so "好" moves down with it. Four
  // letters of the long word take 44 of 50 and a fifth would need 55. A box narrower than a
  // character still gets one per line, or the layout could not move on.
  const WrapCase cases[] = {
      {"empty text has no lines", "", 100.f, {}},
      {"english wraps at spaces", "the quick brown fox", 100.f, {"the quick", "brown fox"}},
      {"runs of spaces hang at the line end", "aa   bb", 30.f, {"aa", "bb"}},
      {"no-break space joins words", "aa\u00A0bb cc", 60.f, {"aa\u00A0bb", "cc"}},
      {"chinese breaks between characters", "你好世界和平", 50.f, {"你好", "世界", "和平"}},
      {"chinese comma never starts a line", "你好，世界", 40.f, {"你", "好，", "世界"}},
      {"japanese full stop never starts a line", "今日は。明日", 60.f, {"今日", "は。明", "日"}},
      {"closing bracket never starts a line", "はい」です", 40.f, {"は", "い」", "です"}},
      {"opening bracket never ends a line", "これ「本」", 60.f, {"これ", "「本」"}},
      {"latin next to chinese may break", "使用Tap", 50.f, {"使用", "Tap"}},
      {"ascii punctuation stays with chinese", "好吗?", 40.f, {"好", "吗?"}},
      {"explicit newlines", "ab\n\ncd", 1000.f, {"ab", "", "cd"}},
      {"trailing newline adds an empty line", "ab\n", 1000.f, {"ab", ""}},
      {"long word breaks by character", "hi abcdefghij", 50.f, {"hi", "abcd", "efgh", "ij"}},
      {"box narrower than one character", "ab", 1.f, {"a", "b"}},
      {"invalid bytes show as replacement", "a\xFF" "b", 1000.f, {"a\uFFFD" "b"}},
      {"no wrapping keeps one line per paragraph", "the quick brown fox\nok", 100.f,
       {"the quick brown fox", "ok"}, false},
  };
  for (const WrapCase& c : cases) {
    SCOPED_TRACE(c.name);
    TextLayoutSettings settings = Box(c.width, 1000.f);
    settings.wrap = c.wrap;
    const TextLayout layout = Layout(c.text, settings);
    EXPECT_EQ(LineTexts(layout), c.lines);
    EXPECT_EQ(layout.lineCount, static_cast<int>(c.lines.size()));
    // The count is in UTF-16 units and includes the spaces and newlines that appear in no line.
    // Comparing with the whole source works because these cases hold no tags and the box is tall
    // enough for each of them.
    EXPECT_EQ(layout.visibleCharacters, Utf16Length(c.text));
  }
}

TEST(TextLayoutTest, LineEndSpacesTakeNoRoom) {
  TextLayoutSettings settings = Box(100.f, 100.f);
  settings.alignment = TextAlignment::UpperRight;
  const TextLayout layout = Layout("ab   \ncd", settings);
  ASSERT_EQ(layout.lines.size(), 2u);
  EXPECT_FLOAT_EQ(layout.lines[0].width, 22.f);
  // The right edge is at 100 and only "ab" counts, so the line starts at 100 - 22 = 78. The three
  // spaces and the newline are still among the 8 characters: 2 + 3 + 1 + 2.
  EXPECT_FLOAT_EQ(layout.lines[0].runs[0].x, 78.f);
  EXPECT_EQ(layout.visibleCharacters, 8);
}

struct CutCase {
  const char* name;
  std::string text;
  float width;
  float height;
  int shownLines;
  int visibleCharacters;
  // Counts the lines before cutting, so it stays at 3 even where none is shown.
  int lineCount;
  float lineSpacing = 1.f;
  bool overflowVertical = false;
};

// With a line spacing of 2 the second line needs 48 + 24 = 72, more than the 60 there is. In the
// emoji case the first line holds 1 + 2 + 1 = 4 units, as the newline belongs to the line it ends.
// In "aa bb" the space at the break likewise counts for the first line, which makes 3.
TEST(TextLayoutTest, LinesBelowTheBoxAreCut) {
  // Three lines of two characters at width 50; line k needs k * 24 + 24.
  const CutCase cases[] = {
      {"all lines fit", "你好世界和平", 50.f, 72.f, 3, 6, 3},
      {"last line cut", "你好世界和平", 50.f, 71.9f, 2, 4, 3},
      {"one line fits", "你好世界和平", 50.f, 24.f, 1, 2, 3},
      {"not even one line", "你好世界和平", 50.f, 23.f, 0, 0, 3},
      {"line spacing pushes lines out", "你好世界和平", 50.f, 60.f, 1, 2, 3, 2.f},
      {"vertical overflow keeps everything", "你好世界和平", 50.f, 10.f, 3, 6, 3, 1.f, true},
      {"emoji counts two, newline one", "a\xF0\x9F\x98\x80\nb", 1000.f, 24.f, 1, 4, 2},
      {"wrap space belongs to its line", "aa bb", 30.f, 24.f, 1, 3, 2},
      {"tags are not characters", "<color=red>你好</color>世界", 40.f, 24.f, 1, 2, 2},
  };
  for (const CutCase& c : cases) {
    SCOPED_TRACE(c.name);
    TextLayoutSettings settings = Box(c.width, c.height);
    settings.lineSpacing = c.lineSpacing;
    settings.overflowVertical = c.overflowVertical;
    const TextLayout layout = Layout(c.text, settings);
    EXPECT_EQ(static_cast<int>(layout.lines.size()), c.shownLines);
    EXPECT_EQ(layout.visibleCharacters, c.visibleCharacters);
    EXPECT_EQ(layout.lineCount, c.lineCount);
  }
}

struct AlignmentCase {
  TextAlignment alignment;
  float firstX, secondX;
  float firstBaseline, secondBaseline;
  float lineSpacing = 1.f;
};

// Y grows upwards from the bottom of the box, and a baseline lies 18 below the top of its line.
// From the top that gives 100 - 18 = 82, then 82 - 24 = 58. In the middle the block starts at 74,
// which gives 56 and 32. A spacing of 1.5 makes the step 36 and the block 24 + 36 = 60 high, so a
// lower-aligned first baseline is at 60 - 18 = 42. Each line is centred by its own width: (100 -
// 22) / 2 = 39 and (100 - 11) / 2 = 44.5.
TEST(TextLayoutTest, AlignmentPlacesLinesInTheBox) {
  // "ab" is 22 wide, "c" 11; two lines make a 48-high block in a 100 x 100 box.
  const AlignmentCase cases[] = {
      {TextAlignment::UpperLeft, 0.f, 0.f, 82.f, 58.f},
      {TextAlignment::UpperCenter, 39.f, 44.5f, 82.f, 58.f},
      {TextAlignment::UpperRight, 78.f, 89.f, 82.f, 58.f},
      {TextAlignment::MiddleLeft, 0.f, 0.f, 56.f, 32.f},
      {TextAlignment::MiddleCenter, 39.f, 44.5f, 56.f, 32.f},
      {TextAlignment::MiddleRight, 78.f, 89.f, 56.f, 32.f},
      {TextAlignment::LowerLeft, 0.f, 0.f, 30.f, 6.f},
      {TextAlignment::LowerCenter, 39.f, 44.5f, 30.f, 6.f},
      {TextAlignment::LowerRight, 78.f, 89.f, 30.f, 6.f},
      {TextAlignment::UpperLeft, 0.f, 0.f, 82.f, 46.f, 1.5f},
      {TextAlignment::LowerLeft, 0.f, 0.f, 42.f, 6.f, 1.5f},
  };
  for (const AlignmentCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.alignment));
    TextLayoutSettings settings = Box(100.f, 100.f);
    settings.alignment = c.alignment;
    settings.lineSpacing = c.lineSpacing;
    const TextLayout layout = Layout("ab\nc", settings);
    // Has to stop the test when it fails, because the checks below index both lines.
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_FLOAT_EQ(layout.lines[0].runs[0].x, c.firstX);
    EXPECT_FLOAT_EQ(layout.lines[1].runs[0].x, c.secondX);
    EXPECT_FLOAT_EQ(layout.lines[0].baselineY, c.firstBaseline);
    EXPECT_FLOAT_EQ(layout.lines[1].baselineY, c.secondBaseline);
  }
}

TEST(TextLayoutTest, CutTextIsAlignedByItsShownLines) {
  TextLayoutSettings settings = Box(50.f, 50.f);
  settings.alignment = TextAlignment::MiddleLeft;
  const TextLayout layout = Layout("你好世界和平", settings);
  ASSERT_EQ(layout.lines.size(), 2u);
  EXPECT_FLOAT_EQ(layout.height, 48.f);
  // The two shown lines leave 2 of the 50 free, so the block starts 1 below the top, at 49.
  // Counting the cut third line would make the block 72 high and push it out of the box.
  EXPECT_FLOAT_EQ(layout.lines[0].baselineY, 49.f - 18.f);
}

// "bb" changes colour halfway but is still one word and stays on one line. The first run is 22 + 6
// + 11 = 39 wide, which is where the second starts. With the space the line reaches 56, so "cc" no
// longer fits in 60, and the space is left out of the run's text.
TEST(TextLayoutTest, RunsKeepTheirStyleAndOffsetAcrossLines) {
  const TextLayout layout = Layout("<color=red>aa b</color>b <b>cc</b>", Box(60.f, 100.f));
  ASSERT_EQ(layout.lines.size(), 2u);
  const std::vector<PlacedGlyphRun>& first = layout.lines[0].runs;
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[0].text, "aa b");
  EXPECT_EQ(first[0].color, Rgba(255, 0, 0));
  EXPECT_FLOAT_EQ(first[0].x, 0.f);
  EXPECT_FLOAT_EQ(first[0].width, 39.f);
  EXPECT_EQ(first[1].text, "b");
  EXPECT_EQ(first[1].color, std::nullopt);
  EXPECT_FLOAT_EQ(first[1].x, 39.f);
  const std::vector<PlacedGlyphRun>& second = layout.lines[1].runs;
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0].text, "cc");
  EXPECT_TRUE(second[0].bold);
  EXPECT_FLOAT_EQ(second[0].x, 0.f);
}

// Pulls 'V' 5 units towards a preceding 'A'.
class KerningMetrics : public HeadlessTextMetrics {
 public:
  // The order of the pair matters: "VA" is not tightened, only "AV".
  float Kerning(const std::string& /*font*/, float /*size*/, char32_t a, char32_t b) const override {
    return a == U'A' && b == U'V' ? -5.f : 0.f;
  }
};

TEST(TextLayoutTest, KerningAppliesWithinLinesOnly) {
  const KerningMetrics metrics;
  // A V A V = 11 + 6 + 11 + 6: the fourth glyph would make 34 > 30.
  const TextLayout wrapped = LayoutText(metrics, ParseRichText("AVAV"), Box(30.f, 100.f));
  // The extra parentheses keep the macro from splitting the list at its comma.
  EXPECT_EQ(LineTexts(wrapped), (std::vector<std::string>{"AVA", "V"}));
  ASSERT_EQ(wrapped.lines.size(), 2u);
  EXPECT_FLOAT_EQ(wrapped.lines[0].width, 28.f);
  // The second "V" has its full width again, as the "A" before it is on the line above.
  EXPECT_FLOAT_EQ(wrapped.lines[1].width, 11.f);

  const TextLayout split = LayoutText(metrics, ParseRichText("<color=red>A</color>V"), Box(100.f, 100.f));
  ASSERT_EQ(split.lines.size(), 1u);
  ASSERT_EQ(split.lines[0].runs.size(), 2u);
  // Kerning reaches across the change of colour: "V" starts at 11 - 5 = 6, although "A" is in
  // another run.
  EXPECT_FLOAT_EQ(split.lines[0].runs[1].x, 6.f);
}

}  // namespace
}  // namespace engine
