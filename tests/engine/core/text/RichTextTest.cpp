/*
 * Feeds marked-up strings to the parser and compares the styled runs that come out. A tag only
 * takes effect when it is well formed and has its partner; otherwise it stays in the text as
 * typed. Stripping is checked against the same rule.
 */
#include "engine/core/text/RichText.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/core/text/TextTestHelpers.h"

namespace engine {
namespace {

struct RichTextCase {
  const char* name;
  std::string source;
  std::vector<TextRun> runs;
};

// An empty colour means that no colour tag applies, which is not the same as black or white.
TextRun Plain(std::string text) { return {std::move(text), std::nullopt}; }
TextRun Colored(std::string text, Color color) { return {std::move(text), color}; }

const Color kRed = Rgba(255, 0, 0);
const Color kBlue = Rgba(0, 0, 255);

TEST(RichTextTest, ParsesRuns) {
  // Neighbouring runs of equal style are joined: "grey" and "gray" are the same colour, so "e" and
  // "a" arrive as "ea", and dropped size tags leave " big s" in one piece. A closing tag pairs
  // with the innermost open tag of its own kind. That is why "</b>" can close while a later colour
  // is still open, and why the outer red tag is the one left as text when only one "</color>"
  // follows.
  const RichTextCase cases[] = {
      {"empty", "", {}},
      {"plain", "Tap to start", {Plain("Tap to start")}},
      {"six-digit hex", "<color=#FF0000>Hit</color> x2", {Colored("Hit", kRed), Plain(" x2")}},
      {"eight-digit hex", "<color=#00ff0080>half</color>", {Colored("half", Rgba(0, 255, 0, 128))}},
      {"tag names ignore case", "<COLOR=Red>a</Color>", {Colored("a", kRed)}},
      {"named colours",
       "<color=green>g</color><color=orange>o</color><color=grey>e</color><color=gray>a</color>"
       "<color=purple>p</color>",
       {Colored("g", Rgba(0, 128, 0)), Colored("o", Rgba(255, 165, 0)), Colored("ea", Rgba(128, 128, 128)),
        Colored("p", Rgba(128, 0, 128))}},
      {"nested colours close the innermost",
       "<color=red>a<color=blue>b</color>c</color>d",
       {Colored("a", kRed), Colored("b", kBlue), Colored("c", kRed), Plain("d")}},
      {"chinese inside a colour", "获得<color=yellow>金币</color>！",
       {Plain("获得"), Colored("金币", Rgba(255, 255, 0)), Plain("！")}},
      {"unknown tag is literal", "<foo>x</foo>", {Plain("<foo>x</foo>")}},
      {"unknown colour name is literal", "<color=pink>x</color>", {Plain("<color=pink>x</color>")}},
      {"short hex is literal", "<color=#12345>x</color>", {Plain("<color=#12345>x</color>")}},
      {"bad hex digit is literal", "<color=#12345G>x</color>", {Plain("<color=#12345G>x</color>")}},
      {"tag without '>' is literal", "a <color=red", {Plain("a <color=red")}},
      {"opened but never closed is literal", "<color=red>abc", {Plain("<color=red>abc")}},
      {"stray closing tag is literal", "a</color>b", {Plain("a</color>b")}},
      {"only the unmatched tag is literal", "<color=red><color=blue>x</color>",
       {Plain("<color=red>"), Colored("x", kBlue)}},
      {"less-than signs stay", "1 < 2 <b>ok</b>", {Plain("1 < 2 "), TextRun{"ok", std::nullopt, true, false}}},
      {"a '<' inside a tag restarts it", "<<b>x</b>", {Plain("<"), TextRun{"x", std::nullopt, true, false}}},
      {"bold, italic and size are dropped",
       "<b>B</b> <i>I</i> <size=40>big</size> <size=12.5>s</size>",
       {TextRun{"B", std::nullopt, true, false}, Plain(" "), TextRun{"I", std::nullopt, false, true},
        Plain(" big s")}},
      {"bad size is literal", "<size=big>x</size>", {Plain("<size=big>x</size>")}},
      {"kinds close independently",
       "<b>a<color=red>b</b>c</color>",
       {TextRun{"a", std::nullopt, true, false}, TextRun{"b", kRed, true, false}, Colored("c", kRed)}},
  };
  for (const RichTextCase& c : cases) {
    // Adds the case name to a failure, since the cases share one test and a comparison alone would
    // not tell which one broke.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ParseRichText(c.source), c.runs);
  }
}

TEST(RichTextTest, StripKeepsOnlyVisibleText) {
  EXPECT_EQ(StripRichText("<color=red>Hit</color> <b>x2</b>"), "Hit x2");
  // A tag the parser rejects is visible text, so stripping must leave it, closing tag included.
  EXPECT_EQ(StripRichText("<color=pink>x</color>"), "<color=pink>x</color>");
}

}  // namespace
}  // namespace engine
