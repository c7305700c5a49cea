#include <gtest/gtest.h>

#include <string>

#include "base/ConsoleReport.h"

namespace riftguard {
namespace {

// Failures went to standard output only, some in Chinese ("资源加载内容出错：
// Tables/StageData", "关卡没有波次，无法进行：15"). Their line on standard
// error is in English; the detail stays.
TEST(ConsoleReportTest, AFixedChineseLogTextIsToldInEnglish) {
  struct Case {
    const char* logged;
    const char* told;
  };
  const Case cases[] = {
      {"<color=red>资源加载内容出错：Tables/StageData</color>", "could not load the content Tables/StageData"},
      {"关卡没有波次，无法进行：15", "the stage has no waves and cannot be played: stage 15"},
      {"游戏进度保存失败，下次保存时重试", "the progress could not be saved; the next save point tries again"},
      {"The save 'x' is unusable, it is missing", "The save 'x' is unusable, it is missing"},
  };
  for (const Case& c : cases) EXPECT_EQ(EnglishLogText(c.logged), c.told) << c.logged;
}

TEST(ConsoleReportTest, OnlyErrorsAndWarningsAreReported) {
  EXPECT_TRUE(IsReported(LogLevel::Error));
  EXPECT_TRUE(IsReported(LogLevel::warning));
  EXPECT_FALSE(IsReported(LogLevel::Module));
  EXPECT_FALSE(IsReported(LogLevel::Test));
}

}  // namespace
}  // namespace riftguard
