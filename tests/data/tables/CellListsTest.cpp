/*
 * Checks how list-like table cells become typed values. The free parsers are tried first on
 * literal cells: splitting, number lists, buff pairs, attack ranges and effects. The last test
 * then sets raw string columns on hand-built records and reads them back through the records' own
 * accessors, so both routes should agree. Bad text mostly gives a default or a status, and a bad
 * effect cell gives an empty result.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "data/tables/CellLists.h"
#include "data/tables/DrawPool.h"
#include "data/tables/SkillLevel.h"
#include "data/tables/WaveData.h"

namespace riftguard {
namespace {

TEST(CellLists, SplitKeepsEveryPartBetweenSeparators) {
  // An empty cell has no parts, yet a separator always divides: "a;" gives "a" and an empty part,
  // so a trailing ';' makes a list one longer.
  EXPECT_TRUE(SplitCell("", ';').empty());
  EXPECT_EQ(SplitCell("a", ';'), (std::vector<std::string_view>{"a"}));
  EXPECT_EQ(SplitCell("a;;b", ';'), (std::vector<std::string_view>{"a", "", "b"}));
  EXPECT_EQ(SplitCell("a;", ';'), (std::vector<std::string_view>{"a", ""}));
}

TEST(CellLists, NumberListsReadUnparsablePartsAsZero) {
  EXPECT_EQ(ParseIntList("1010;1020;2010"), (std::vector<std::int32_t>{1010, 1020, 2010}));
  // The unreadable x keeps its place as 0, so 3 stays at index 2 and lists matched by position do
  // not shift. The space before 3 is ignored.
  EXPECT_EQ(ParseIntList("1;x; 3"), (std::vector<std::int32_t>{1, 0, 3}));
  EXPECT_TRUE(ParseIntList("").empty());
  EXPECT_EQ(ParseFloatList("0.5;30"), (std::vector<float>{0.5f, 30.0f}));
  EXPECT_EQ(ParseFloatList("60,30,0,10", ','), (std::vector<float>{60, 30, 0, 10}));
}

TEST(CellLists, BuffListPairsIdAndLevel) {
  const std::vector<BuffRef> buffs = ParseBuffList("3,1|7,2");
  EXPECT_EQ(buffs, (std::vector<BuffRef>{{3, 1}, {7, 2}}));
  // The key joins id and level with an underscore, so {3, 1} becomes "3_1".
  EXPECT_EQ(buffs[0].Key(), "3_1");
  EXPECT_EQ(buffs[1].Key(), "7_2");
  EXPECT_TRUE(ParseBuffList("").empty());
  // Missing or unparsable numbers read 0 instead of failing.
  EXPECT_EQ(ParseBuffList("5|x,2|"), (std::vector<BuffRef>{{5, 0}, {0, 2}, {0, 0}}));
}

struct RangeCase {
  std::string_view cell;
  AttackRangeCell::Status status;
  std::int32_t shape;
  float radius;
  float angle;
};

TEST(CellLists, AttackRange) {
  using Status = AttackRangeCell::Status;
  // Members run cell, status, shape, radius, angle, while the text puts the angle before the
  // radius: "1|90,4" is angle 90 and radius 4. An empty or malformed cell leaves radius -1, but a
  // wrong number of '|' parts leaves 0. "3|1,2" is malformed although its numbers read, because
  // shape 3 is not accepted.
  const RangeCase cases[] = {
      {"0|3.5", Status::Area, 0, 3.5f, 0.0f},        {"1|90,4", Status::Area, 1, 4.0f, 90.0f},
      {"2|2,6", Status::Area, 2, 6.0f, 2.0f},        {"", Status::NoArea, 0, -1.0f, 0.0f},
      {"0|1|2", Status::NotTwoParts, 0, 0.0f, 0.0f}, {"3.5", Status::NotTwoParts, 0, 0.0f, 0.0f},
      {"0|abc", Status::Malformed, 0, -1.0f, 0.0f},  {"1|90", Status::Malformed, 0, -1.0f, 0.0f},
      {"x|2", Status::Malformed, 0, -1.0f, 0.0f},    {"3|1,2", Status::Malformed, 0, -1.0f, 0.0f},
  };
  for (const RangeCase& c : cases) {
    // Adds the cell's text to any failure below, since the loop shares the same four checks.
    SCOPED_TRACE(std::string(c.cell));
    const AttackRangeCell range = ParseAttackRange(c.cell);
    EXPECT_EQ(range.status, c.status);
    EXPECT_EQ(range.shape, c.shape);
    EXPECT_FLOAT_EQ(range.radius, c.radius);
    EXPECT_FLOAT_EQ(range.angle, c.angle);
  }
}

TEST(CellLists, EffectCellNamesTheHitAnchorWhenLeftOut) {
  const auto full = ParseEffectCell("root;Fire;0.25");
  // Stops the test here if nothing was parsed, before the result is dereferenced.
  ASSERT_TRUE(full);
  EXPECT_EQ(full->anchor, "root");
  EXPECT_EQ(full->effect, "Fire");
  EXPECT_FLOAT_EQ(full->delay, 0.25f);
  const auto onHit = ParseEffectCell("Spark;0.5");
  ASSERT_TRUE(onHit);
  EXPECT_EQ(onHit->anchor, "hit");
  EXPECT_EQ(onHit->effect, "Spark");
  EXPECT_FLOAT_EQ(onHit->delay, 0.5f);
  EXPECT_FALSE(ParseEffectCell(""));
  EXPECT_FALSE(ParseEffectCell("Spark"));
}

TEST(CellLists, RecordsReadTheirListColumns) {
  SkillLevel level;
  level.AttackRange = "1|90,4";
  level.BuffID = "3,1|7,2";
  level.EffectValue = "5;0.5";
  EXPECT_EQ(level.Range().status, AttackRangeCell::Status::Area);
  EXPECT_EQ(level.Buffs().size(), 2u);
  EXPECT_EQ(level.EffectValues(), (std::vector<float>{5.0f, 0.5f}));

  WaveData wave;
  wave.MonsterPool = "1010;1020";
  wave.Position = "0;3";
  EXPECT_EQ(wave.MonsterPoolIds(), (std::vector<std::int32_t>{1010, 1020}));
  EXPECT_TRUE(wave.BossPoolIds().empty());
  EXPECT_EQ(wave.PositionIndexes(), (std::vector<std::int32_t>{0, 3}));

  DrawPool pool;
  pool.SkillRank2Pool = "1003;1007";
  // Rates are separated by commas, unlike the pools, which use semicolons.
  pool.SkillTalentRate = "60,30,0,10";
  EXPECT_EQ(pool.SkillRankPool(2), (std::vector<std::int32_t>{1003, 1007}));
  EXPECT_TRUE(pool.SkillRankPool(4).empty());
  EXPECT_EQ(pool.SkillTalentRates(), (std::vector<float>{60, 30, 0, 10}));
}

}  // namespace
}  // namespace riftguard
