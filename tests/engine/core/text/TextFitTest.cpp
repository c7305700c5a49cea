#include <string>

#include <gtest/gtest.h>

#include "engine/core/text/HeadlessTextMetrics.h"
#include "engine/core/text/TextLayout.h"
#include "engine/core/text/Utf8.h"
#include "tests/engine/core/text/TextTestHelpers.h"

namespace engine {
namespace {

const HeadlessTextMetrics kMetrics;

struct BestFitCase {
  const char* name;
  std::string text;
  float width;
  float height;
  int expected;
  bool wrap = true;
  bool overflowVertical = false;
};

constexpr int kMinSize = 10;
constexpr int kMaxSize = 30;

TEST(BestFitSizeTest, PicksTheLargestSizeThatShowsEverything) {
  // Six CJK characters in 100 wide: size 20 gives two lines of five, 48 high;
  // size 21 only fits four a line, and two lines are then 50.4 high.
  const BestFitCase cases[] = {
      {"shrinks until the lines fit", "你好世界和平", 100.f, 50.f, 20},
      {"roomy box keeps the largest size", "你好世界和平", 100.f, 1000.f, kMaxSize},
      {"nothing fits gives the smallest size", "你好世界和平", 100.f, 5.f, kMinSize},
      {"latin shrinks onto one line", "<color=red>Tap to</color> start", 100.f, 30.f, 16},
      {"without wrapping only the height counts", "你好世界和平", 10.f, 30.f, 25, false},
      {"vertical overflow never shrinks", "你好世界和平", 100.f, 5.f, kMaxSize, true, true},
  };
  for (const BestFitCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<TextRun> runs = ParseRichText(c.text);
    TextLayoutSettings settings = Box(c.width, c.height);
    settings.wrap = c.wrap;
    settings.overflowVertical = c.overflowVertical;
    const int size = BestFitSize(kMetrics, runs, settings, kMinSize, kMaxSize);
    EXPECT_EQ(size, c.expected);
    if (size < kMaxSize) {
      // One size up must hide something, or the answer was not the largest.
      settings.size = static_cast<float>(size + 1);
      EXPECT_LT(LayoutText(kMetrics, runs, settings).visibleCharacters, Utf16Length(StripRichText(c.text)));
    }
  }
}

TEST(PreferredSizeTest, MeasuresUnwrappedWidthAndWrappedHeight) {
  struct Case {
    const char* text;
    float width;
    glm::vec2 expected;
  };
  const Case cases[] = {
      {"", 100.f, {0.f, 0.f}},
      {"ab cd", 30.f, {50.f, 48.f}},     // 22 + 6 + 22 unwrapped; two lines at width 30
      {"ab\ncde", 1000.f, {33.f, 48.f}},
      {"你好世界和平", 50.f, {120.f, 72.f}},  // the box height does not cut it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const glm::vec2 size = PreferredSize(kMetrics, ParseRichText(c.text), Box(c.width, 10.f));
    EXPECT_FLOAT_EQ(size.x, c.expected.x);
    EXPECT_FLOAT_EQ(size.y, c.expected.y);
  }
}

}  // namespace
}  // namespace engine
