/*
 * Covers the static registry that holds table texts and the tables parsed from them. Texts arrive
 * either directly through InitTablesDataFromTexts or from files through InitTablesData, and the
 * typed accessors then hand out the parsed tables. The tests pin down that a table is parsed once
 * per load, that a new load or Reset discards the old records, and that a missing or faulty table
 * reads as empty or cut short without stopping the caller. The state outlives a test, so the
 * fixture clears it.
 */
#include <gtest/gtest.h>

#include "tests/support/TempPath.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/tables/TableDataClassCode.h"
#include "tests/support/HeadlessApp.h"
#include "tests/data/tables/LogCapture.h"

namespace riftguard {
namespace {

using testing::LogCapture;
using testing::TableText;

class TableRegistry : public ::testing::Test {
 protected:
  void TearDown() override { TableDataClassCode::Reset(); }
};

TEST_F(TableRegistry, TablesParseOnFirstAccessFromTheirText) {
  TableDataClassCode::InitTablesDataFromTexts({{"StageData", TableText({"2\t1\t100\t5\t50\t0\t0\t0\t0"})}});
  // Counts the texts supplied, and is already 1 before the table has been asked for.
  EXPECT_EQ(TableDataClassCode::AllTablesData().size(), 1u);
  const auto& stages = TableDataClassCode::StageDataTable();
  EXPECT_EQ(stages.Count(), 1u);
  // The same address twice means the second access did not build another table.
  EXPECT_EQ(&stages, &TableDataClassCode::StageDataTable());
  EXPECT_EQ(stages.At(2).BaseHp, 100);
  // A table nobody supplied is simply empty.
  EXPECT_TRUE(TableDataClassCode::HeroDataTable().Empty());
}

TEST_F(TableRegistry, ATableWithOnlyHeaderLinesStaysEmptyOnEveryAccess) {
  LogCapture log;
  TableDataClassCode::InitTablesDataFromTexts({{"Turns", "Id\tFirstStage\nint\tint\nturn ranges"}});
  EXPECT_TRUE(TableDataClassCode::TurnsTable().Empty());
  EXPECT_TRUE(TableDataClassCode::TurnsTable().Empty());
  EXPECT_TRUE(log.errors.empty());
}

TEST_F(TableRegistry, ABrokenTableIsParsedAndReportedOnce) {
  LogCapture log;
  // The first record is already bad: the table stays empty.
  TableDataClassCode::InitTablesDataFromTexts({{"Turns", TableText({"1\t1"})}});
  // An empty result must be remembered as parsed. If emptiness itself meant "not parsed yet",
  // these 200 accesses would log 200 errors instead of one.
  for (int access = 0; access < 200; ++access) EXPECT_TRUE(TableDataClassCode::TurnsTable().Empty());
  EXPECT_EQ(log.errors.size(), 1u);
  // New texts are read afresh.
  TableDataClassCode::InitTablesDataFromTexts({{"Turns", TableText({"1\t1"})}});
  EXPECT_TRUE(TableDataClassCode::TurnsTable().Empty());
  // The count goes from 1 to 2 although the text is identical: loading clears the parsed mark
  // without comparing contents.
  EXPECT_EQ(log.errors.size(), 2u);
}

TEST_F(TableRegistry, ReloadingTextsDropsTheRecordsParsedBefore) {
  TableDataClassCode::InitTablesDataFromTexts({{"Turns", TableText({"1\t1\t5\t1\t1\t1\t1\t1"})}});
  ASSERT_EQ(TableDataClassCode::TurnsTable().Count(), 1u);
  TableDataClassCode::InitTablesDataFromTexts({{"Turns", TableText({"7\t1\t5\t1\t1\t1\t1\t1"})}});
  // Asks the accessor again after the reload instead of reusing an earlier reference, since the
  // old records are gone.
  EXPECT_FALSE(TableDataClassCode::TurnsTable().Contains(1));
  EXPECT_TRUE(TableDataClassCode::TurnsTable().Contains(7));
  TableDataClassCode::Reset();
  EXPECT_TRUE(TableDataClassCode::AllTablesData().empty());
  EXPECT_TRUE(TableDataClassCode::TurnsTable().Empty());
}

TEST_F(TableRegistry, AMalformedTableKeepsTheRecordsBeforeTheFault) {
  LogCapture log;
  TableDataClassCode::InitTablesDataFromTexts(
      {{"HeroRank", TableText({"1\t1\t1\t30\t100", "1\t2\t1\t30\t200", "1\t2\t1\t30\t300", "1\t3\t1\t30\t400"})}});
  const auto& ranks = TableDataClassCode::HeroRankTable();
  EXPECT_EQ(ranks.Count(), 2u);
  EXPECT_EQ(ranks.At("1_2").UpgradeNeedGold, 200);
  EXPECT_FALSE(ranks.Contains("1_3"));
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find("HeroRank, line 6: duplicate key 1_2"), std::string::npos) << log.errors[0];
}

// Start-up reads "Tables/<name>" from the asset root; missing tables are
// logged one by one in load order and read as empty.
TEST_F(TableRegistry, InitTablesDataReadsTheResources) {
  const std::filesystem::path root = riftguard::testing::UniqueTempPath("rg-tables-resources");
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root / "Tables");
  {
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before the app reads it. Binary mode keeps the line ends as written.
    std::ofstream(root / "Tables" / "HeroData.txt", std::ios::binary)
        << TableText({"1\t0\t1\t0.5\t1001\t1000\t0\t0\tHero_1\thead_1\t201"});
    std::ofstream(root / "Tables" / "WaveData.txt", std::ios::binary) << "a\r\nb\r\nc\r\n";
  }
  {
    // The inner block ends the app before its asset root is deleted. The log capture starts after
    // the app, so it holds only messages from then on.
    testing::HeadlessApp app(root, "tables");
    LogCapture log;
    TableDataClassCode::InitTablesData();
    std::vector<std::string> expected;
    for (const std::string_view name : TableDataClassCode::tableName)
      if (name != "HeroData" && name != "WaveData") expected.push_back("资源加载内容出错：Tables/" + std::string(name));
    // Comparing whole lists checks the order and also that neither of the two existing files was
    // reported.
    EXPECT_EQ(log.errors, expected);
    EXPECT_EQ(TableDataClassCode::AllTablesData().size(), 2u);
    EXPECT_EQ(TableDataClassCode::HeroDataTable().At(1).ModelName, "Hero_1");
    // The file exists but has only header lines, so it counts among the two loaded texts and still
    // gives no records.
    EXPECT_TRUE(TableDataClassCode::WaveDataTable().Empty());
    EXPECT_TRUE(TableDataClassCode::BuffDataTable().Empty());
  }
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace riftguard
