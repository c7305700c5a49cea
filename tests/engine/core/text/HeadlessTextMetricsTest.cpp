/*
 * Pins down the made-up font figures that the layout tests in this folder build their expected
 * numbers on. Widths depend only on the kind of character and grow with the font size, so a change
 * here also shifts the expected line breaks and positions there.
 */
#include "engine/core/text/HeadlessTextMetrics.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct AdvanceCase {
  char32_t codepoint;
  float ems;
};

const AdvanceCase kAdvanceCases[] = {
    {U'a', 0.55f},    {U'7', 0.55f},    {U'!', 0.55f},    {0xE9, 0.55f},      // Latin
    {U' ', 0.3f},     {0xA0, 0.3f},                                          // spaces
    {0x4F60, 1.f},    {0x9FA5, 1.f},    {0x3400, 1.f},    {0x20BB7, 1.f},     // Han
    {0x3042, 1.f},    {0x30A2, 1.f},    {0xAC00, 1.f},                       // kana, Hangul
    {0x3002, 1.f},    {0xFF0C, 1.f},    {0xFF21, 1.f},    {0x3000, 1.f},      // CJK punctuation, full width
    {0xFF71, 0.55f},  {0x1F600, 0.55f}, {0x2E7F, 0.55f},  {0xA000, 0.55f},    // half-width kana, emoji, range edges
};

TEST(HeadlessTextMetricsTest, AdvanceDependsOnTheScript) {
  const HeadlessTextMetrics metrics;
  for (const AdvanceCase& c : kAdvanceCases) {
    // At size 40 a Latin letter is 22 wide and a space 12. The code point is printed in hex to
    // match the table.
    EXPECT_FLOAT_EQ(metrics.Advance("any", 40.f, c.codepoint), c.ems * 40.f) << std::hex << static_cast<unsigned>(c.codepoint);
  }
}

TEST(HeadlessTextMetricsTest, LineMetricsScaleWithSize) {
  const HeadlessTextMetrics metrics;
  // The line height is 1.2 times the size and the ascent 0.9 times. Even "AV", a pair that real
  // fonts often tighten, gets no kerning.
  EXPECT_FLOAT_EQ(metrics.LineHeight("any", 40.f), 48.f);
  EXPECT_FLOAT_EQ(metrics.Ascent("any", 40.f), 36.f);
  EXPECT_FLOAT_EQ(metrics.Kerning("any", 40.f, U'A', U'V'), 0.f);
}

}  // namespace
}  // namespace engine
