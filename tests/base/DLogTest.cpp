/*
 * Checks which lines the logger lets through and how they look on a console. The level, the tag
 * and the sink are static state of DLog, so the fixture catches the output in a vector and puts
 * the state back after each test. ForConsole gets all it needs as arguments and is tested without
 * the fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/DLog.h"

namespace riftguard {
namespace {

// Captures printed lines and restores the logger's state afterwards.
class DLogTest : public ::testing::Test {
 protected:
  std::vector<std::string> lines;
  void SetUp() override {
    DLog::SetSink([this](LogLevel, const std::string& text) { lines.push_back(text); });
  }
  void TearDown() override {
    // The sink holds a pointer to this fixture, so it has to go before the fixture is destroyed.
    DLog::SetSink(nullptr);
    DLog::SetCurrentLevel(LogLevel::Test);
    DLog::SetTag("");
  }
};

TEST_F(DLogTest, LevelFilterAndRedErrors) {
  DLog::SetCurrentLevel(LogLevel::Module);
  DLog::L("detail line", LogLevel::Detail);
  DLog::L("module line", LogLevel::Module);
  // The error passes the Module filter, and the number is turned into text inside a red tag.
  DLog::Error(42);
  EXPECT_EQ(lines, (std::vector<std::string>{"module line", "<color=red>42</color>"}));
}

TEST(DLogConsoleTest, ColourTagsBecomeAnsiOnATerminalAndVanishElsewhere) {
  struct Case {
    const char* text;
    LogLevel level;
    bool terminal;
    const char* shown;
  };
  // An error line is red as a whole, so its closing tag goes back to red and only the end of the
  // line resets the colour. In an ordinary line the closing tag resets at once. Text without
  // colour gets no codes, and an unfinished tag stays as it is.
  const Case cases[] = {
      {"<color=red>disk full</color>", LogLevel::Error, false, "disk full"},
      {"<color=red>disk full</color>", LogLevel::Error, true, "\x1b[31m\x1b[31mdisk full\x1b[31m\x1b[0m"},
      {"plain", LogLevel::Test, true, "plain"},
      {"plain", LogLevel::Test, false, "plain"},
      {"a <color=green>heal</color> here", LogLevel::Test, true, "a \x1b[32mheal\x1b[0m here\x1b[0m"},
      {"a <color=green>heal</color> here", LogLevel::Test, false, "a heal here"},
      {"not a tag: <color=red", LogLevel::Test, false, "not a tag: <color=red"},
      {"1 < 2 > 0", LogLevel::Test, false, "1 < 2 > 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + (c.terminal ? " on a terminal" : " in a file"));
    EXPECT_EQ(DLog::ForConsole(c.text, c.level, c.terminal), c.shown);
  }
}

// With no target tag set, the tagged "battle" is dropped and "plain" is printed; setting the tag
// turns this round.
TEST_F(DLogTest, OnlyLinesWithTheTargetTagArePrinted) {
  DLog::L("battle", DLog::BattleTag);
  DLog::L("plain");
  DLog::SetTag(DLog::BattleTag);
  DLog::L("battle again", DLog::BattleTag);
  DLog::L("plain again");
  EXPECT_EQ(lines, (std::vector<std::string>{"plain", "battle again"}));
}

TEST_F(DLogTest, ObserversSeeEveryPrintedLineUntilRemoved) {
  std::vector<std::string> seen;
  const auto token = DLog::AddOnLog([&](LogLevel, const std::string& text) { seen.push_back(text); });
  DLog::L("one");
  DLog::RemoveOnLog(token);
  DLog::L("two");
  EXPECT_EQ(seen, (std::vector<std::string>{"one"}));
}

}  // namespace
}  // namespace riftguard
