/*
 * Checks that UnplayableWaveOf returns an empty string for a stage whose waves can be fought, and
 * otherwise a message naming the wave and the reason. One test feeds it hand-built wave rows, the
 * other the table files under assets/Tables. Both load the static tables of TableDataClassCode
 * from texts, query them, then call Reset so that the next test does not see their contents.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "combat/StageContent.h"
#include "data/tables/TableDataClassCode.h"

namespace riftguard {
namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The wave table's header lines and one wave of stage 1 with these cells.
std::string OneWave(const std::string& pool, const std::string& count, const std::string& bossPool = "",
                    const std::string& bossCount = "0") {
  const std::string text = ReadFile("assets/Tables/WaveData.txt");
  std::size_t header = 0;
  // Each pass moves `header` just past the next newline, so after three passes it is the offset of
  // the first data row and substr(0, header) keeps exactly the three header lines.
  for (int line = 0; line < 3; ++line) header = text.find('\n', header) + 1;
  // The cells are joined unchecked, so a caller can pass an empty pool or "-3" and have it reach
  // the table loader as written.
  return text.substr(0, header) + "1\t1\t26\t" + pool + "\t" + count + "\t" + bossPool + "\t" + bossCount +
         "\t0;1\t0\t0\t0\t0\n";
}

// UnitData.txt missing, an unknown monster id, an empty MonsterPool or a
// negative MonsterNum let `--auto --stage 1` report a victory after 151
// frames with 0 kills. Such a wave is named as one that cannot be fought.
TEST(StageContentTest, AWaveThatCanSpawnNothingCannotBeFought) {
  struct Case {
    const char* name;
    std::string waves;
    bool unitTable;
    const char* says;  // "": the stage can be fought
  };
  const Case cases[] = {
      {"a good wave", OneWave("1010", "6"), true, ""},
      {"a good wave with a boss", OneWave("1010", "6", "1010", "1"), true, ""},
      {"no unit table", OneWave("1010", "6"), false, "names unit 1010, which the unit table lacks"},
      {"an unknown monster", OneWave("1010;99999", "6"), true, "names unit 99999"},
      {"an empty pool", OneWave("", "6"), true, "monster pool is empty"},
      {"a negative count", OneWave("1010", "-3"), true, "monster count -3 is negative"},
      {"nothing to spawn", OneWave("1010", "0"), true, "spawns no monster"},
      {"an unknown boss", OneWave("1010", "6", "4242", "1"), true, "boss pool names unit 4242"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TableDataClassCode::TextMap texts{{"WaveData", c.waves}};
    // Without this entry the map holds only the wave table, so unit 1010 cannot be resolved even
    // though the wave row itself is good.
    if (c.unitTable) texts["UnitData"] = ReadFile("assets/Tables/UnitData.txt");
    TableDataClassCode::InitTablesDataFromTexts(std::move(texts));
    const std::string problem = UnplayableWaveOf(1);
    if (std::string(c.says).empty()) {
      EXPECT_EQ(problem, "");
    } else {
      // The message must carry both the wave and the reason; a match on the reason alone would
      // accept a report about the wrong wave.
      EXPECT_NE(problem.find("wave 1_1 cannot be fought"), std::string::npos) << problem;
      EXPECT_NE(problem.find(c.says), std::string::npos) << problem;
    }
  }
  TableDataClassCode::Reset();
}

TEST(StageContentTest, TheShippedStagesCanAllBeFought) {
  TableDataClassCode::TextMap texts;
  // Loads every listed table, since shipped waves are to be judged against the shipped units
  // rather than a made-up subset.
  for (const std::string_view name : TableDataClassCode::tableName)
    texts[std::string(name)] = ReadFile("assets/Tables/" + std::string(name) + ".txt");
  TableDataClassCode::InitTablesDataFromTexts(std::move(texts));
  for (const StageData& stage : TableDataClassCode::StageDataTable())
    EXPECT_EQ(UnplayableWaveOf(stage.Id), "") << "stage " << stage.Id;
  TableDataClassCode::Reset();
}

}  // namespace
}  // namespace riftguard
