#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "data/tables/TableParser.h"
#include "tests/data/tables/LogCapture.h"

namespace riftguard {
namespace {

using testing::LogCapture;
using testing::TableText;

// Small rows with both key kinds and the three column types.
struct IdRow {
  using Key = std::int32_t;
  static constexpr std::string_view kTableName = "IdRows";
  std::int32_t Id = 0;
  std::int32_t Count = 0;
  float Scale = 0.0f;
  std::string Path;
  // The order of these member pointers is the order of the cells, and their number is the minimum
  // a line must have; hence "expected 4" in the messages below.
  static constexpr auto Columns() { return std::tuple{&IdRow::Id, &IdRow::Count, &IdRow::Scale, &IdRow::Path}; }
};

// With a text key the parser joins the first two cells, so the two key columns have to stay in
// front.
struct PairRow {
  using Key = std::string;
  static constexpr std::string_view kTableName = "PairRows";
  std::int32_t Id = 0;
  std::int32_t Level = 0;
  std::string Note;
  static constexpr auto Columns() { return std::tuple{&PairRow::Id, &PairRow::Level, &PairRow::Note}; }
};

// A failed parse is not signalled to the caller here; it shows only in the records that are
// present and in the captured log.
template <class Row>
TableOf<Row> Parse(std::string_view text) {
  TableOf<Row> table;
  ParseTable<Row>(text, table);
  return table;
}

// Collects in iteration order, so comparing the result with a list checks the order as well as the
// contents.
std::vector<std::int32_t> Ids(const TableOf<IdRow>& table) {
  std::vector<std::int32_t> ids;
  for (const IdRow& row : table) ids.push_back(row.Id);
  return ids;
}

TEST(TableFormat, HeaderLinesAreNeverRead) {
  LogCapture log;
  // Header lines that would be malformed records, then nothing.
  const auto table = Parse<IdRow>("1\n2\t\t\n3\tx\t1\tp\n");
  EXPECT_TRUE(table.Empty());
  // A text that ends within the header lines is an empty table, not an error.
  EXPECT_TRUE(Parse<IdRow>("only\tone line").Empty());
  EXPECT_TRUE(log.errors.empty());
}

TEST(TableFormat, CellsFillColumnsInOrderAndEmptyNumbersReadZero) {
  // Row 1 has an empty Count, row 2 has a word where a number belongs and spaces around the 7, and
  // row 3 has two cells more than there are columns.
  const auto table =
      Parse<IdRow>(TableText({"1\t\t2.5\tPrefab/Model/a", "2\tabc\t 7 \t", "3\t4\t5\t x \textra\tcells"}));
  ASSERT_EQ(table.Count(), 3u);
  const IdRow& first = table.At(1);
  EXPECT_EQ(first.Count, 0);
  EXPECT_FLOAT_EQ(first.Scale, 2.5f);
  EXPECT_EQ(first.Path, "Prefab/Model/a");
  const IdRow& second = table.At(2);
  EXPECT_EQ(second.Count, 0);
  EXPECT_FLOAT_EQ(second.Scale, 7.0f);
  EXPECT_EQ(second.Path, "");          // an empty trailing cell still counts, its tab is kept
  EXPECT_EQ(table.At(3).Path, " x ");  // text is kept exactly; later cells are ignored
}

TEST(TableFormat, WindowsLineEndsLeaveNoCarriageReturn) {
  LogCapture log;
  // The lone "\r\n" between the records matters: if its carriage return were kept, the line would
  // count as one cell and stop the parse before record 2.
  const std::string text = "a\r\nb\r\nc\r\n1\t2\t3\tPrefab/Model/a\r\n\r\n2\t3\t4\tPrefab/Model/b\r\n";
  const auto table = Parse<IdRow>(text);
  EXPECT_EQ(Ids(table), (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(table.At(1).Path, "Prefab/Model/a");
  EXPECT_EQ(table.At(2).Path, "Prefab/Model/b");
  EXPECT_TRUE(log.errors.empty());
}

TEST(TableFormat, BlankLinesAreSkipped) {
  const auto table = Parse<IdRow>(TableText({"1\t0\t0\ta", "", "2\t0\t0\tb", "", ""}));
  EXPECT_EQ(Ids(table), (std::vector<std::int32_t>{1, 2}));
}

TEST(TableFormat, IterationFollowsTableOrder) {
  // The ids are neither ascending nor descending, so a container that sorts by key would fail. The
  // closing tabs supply the empty fourth cell.
  const auto table = Parse<IdRow>(TableText({"30\t0\t0\t", "4\t0\t0\t", "100\t0\t0\t", "-1\t0\t0\t"}));
  EXPECT_EQ(Ids(table), (std::vector<std::int32_t>{30, 4, 100, -1}));
}

TEST(TableFormat, TextKeysJoinTheFirstTwoCells) {
  const auto table = Parse<PairRow>(TableText({"1\t12\tlevel twelve", "12\t1\ttwelve at one", "1\t2\tlevel two"}));
  ASSERT_EQ(table.Count(), 3u);
  const PairRow* twelve = table.Find(TableKey(1, 12));
  ASSERT_NE(twelve, nullptr);
  EXPECT_EQ(twelve->Note, "level twelve");
  EXPECT_EQ(table.At("12_1").Note, "twelve at one");
  EXPECT_EQ(table.Find(std::string_view("1_2")), &table.At("1_2"));
  // Without the separator, 11 and 2 would run together into 112, the same as 1 and 12.
  EXPECT_EQ(table.Find("11_2"), nullptr);
  EXPECT_FALSE(table.Contains("1_3"));
  EXPECT_THROW(table.At("1_3"), std::out_of_range);
}

struct StopCase {
  const char* name;
  std::vector<std::string> lines;
  std::vector<std::int32_t> keptIds;
  std::string expectedLog;
};

// A data error stops the table's parse at its line; earlier records stay.
TEST(TableFormat, DataErrorsStopTheParseAndSayWhere) {
  const StopCase cases[] = {
      {"too few cells",
       {"1\t0\t0\ta", "2\t0\t0", "3\t0\t0\tc"},
       {1},
       "Table IdRows, line 5: wrong number of cells: expected 4, got 3"},
      {"trailing tabs lost",
       {"1\t0\t0\ta", "2\t0\t0\tb", "3"},
       {1, 2},
       "Table IdRows, line 6: wrong number of cells: expected 4, got 1"},
      {"duplicate id",
       {"7\t0\t0\ta", "8\t0\t0\tb", "7\t1\t1\tc", "9\t0\t0\td"},
       {7, 8},
       "Table IdRows, line 6: duplicate key 7"},
      {"first record bad", {"1\t0"}, {}, "Table IdRows, line 4: wrong number of cells: expected 4, got 2"},
  };
  for (const StopCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Created inside the loop so that the count of one error belongs to this case alone.
    LogCapture log;
    const auto table = Parse<IdRow>(TableText(c.lines));
    EXPECT_EQ(Ids(table), c.keptIds);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0].rfind(c.expectedLog, 0), 0u) << log.errors[0];
  }
}

TEST(TableFormat, DuplicateTextKeyIsNamed) {
  LogCapture log;
  const auto table = Parse<PairRow>(TableText({"1\t12\ta", "", "1\t12\tb"}));
  EXPECT_EQ(table.Count(), 1u);
  EXPECT_EQ(table.At("1_12").Note, "a");
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find("line 6: duplicate key 1_12"), std::string::npos) << log.errors[0];
}

}  // namespace
}  // namespace riftguard
