/*
 * Checks which lines the logger prints, by sending its output to a vector. Level, tag and sink are
 * static state shared by all tests, so the fixture resets them after each one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/DLog.h"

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
    DLog::SetSink(nullptr);
    DLog::SetCurrentLevel(LogLevel::Test);
    DLog::SetTag("");
  }
};

TEST_F(DLogTest, LevelFilterAndRedErrors) {
  DLog::SetCurrentLevel(LogLevel::Module);
  DLog::L("detail line", LogLevel::Detail);
  DLog::L("module line", LogLevel::Module);
  // Errors pass the Module filter too, and a number is turned into text inside the red tag.
  DLog::Error(42);
  EXPECT_EQ(lines, (std::vector<std::string>{"module line", "<color=red>42</color>"}));
}

TEST_F(DLogTest, OnlyLinesWithTheTargetTagArePrinted) {
  // Dropped, because no target tag is set yet. Once one is set, the untagged line is dropped
  // instead.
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
