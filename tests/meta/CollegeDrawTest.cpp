/*
 * Checks the paid and free skill draws against small tables written as tab-separated text. The
 * tables, the player's data, the random seed and the log sink are global, so the fixture sets them
 * before each test, and TearDown clears the sink, tables and player again. A test narrows the odds
 * or the pool by loading the tables anew, draws, and then compares the cards with the gold, the
 * free-draw counter and the owned records. Tests of chance count many seeded draws; the others use
 * a pool with a single possible id, so that only the number of pieces varies.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "data/save/PlayerDataClass.h"
#include "meta/CollegeDraw.h"
#include "base/DLog.h"
#include "base/Util.h"
#include "data/tables/TableDataClassCode.h"

namespace riftguard {
namespace {

// Joins cells with tabs. The tab is written only once the line has text, so the first cell must
// not be empty or the columns would shift; later cells may be, as "1", "", "x" keeps both tabs.
std::string Row(const std::vector<std::string>& cells) {
  std::string line;
  for (const std::string& cell : cells) line += (line.empty() ? "" : "\t") + cell;
  return line + "\n";
}

// Builds a table's text: a line of column names, one of types and one of notes, then the data. The
// first column is typed int and the rest string, so at least one column is needed.
std::string Table(const std::vector<std::string>& columns, const std::vector<std::vector<std::string>>& rows) {
  std::string text = Row(columns);
  std::vector<std::string> types(columns.size(), "string"), notes(columns.size(), "-");
  types[0] = "int";
  text += Row(types) + Row(notes);
  for (const auto& row : rows) text += Row(row);
  return text;
}

// The order is tied to SkillRow, which fills the same 19 columns by position; a column added here
// needs a cell there.
const std::vector<std::string> kSkillColumns{"Id", "Type", "Property", "Rank", "Name", "Detail", "CostEnergy",
                                              "ReleaseType", "ReleaseRange", "UpgradeLevelMax", "RoguelikeLevelMax",
                                              "PreID", "ExcludeID", "Icon", "Action", "ReleaseEffect",
                                              "PointEffect", "BulletEffect", "HitEffect"};
// Active skills 101 to 131; talents 201 and 202 belong to 101, 211 to 111;
// 221 names a skill the table lacks and 231 none.
std::vector<std::string> SkillRow(const char* id, const char* type, const char* preID) {
  return {id, type, "0", "0", "0", "0", "0", "0", "0", "20", "3", preID, "", "", "", "", "", "", ""};
}
const std::vector<std::vector<std::string>> kSkillRows{
    SkillRow("101", "1", "0"), SkillRow("102", "1", "0"), SkillRow("111", "1", "0"), SkillRow("121", "1", "0"),
    SkillRow("131", "1", "0"), SkillRow("201", "4", "101"), SkillRow("202", "4", "101"), SkillRow("211", "4", "111"),
    SkillRow("221", "4", "999"), SkillRow("231", "4", "0")};

// The cells of one pool row: ids separated by semicolons for each rank, and one weight per rank
// separated by commas. The defaults let skills come from ranks 1 and 2 only and talents from rank
// 0 only. Tests override single members by name and keep the rest.
struct PoolCells {
  std::string rank0 = "101;102", rank1 = "111", rank2 = "121", rank3 = "131", rate = "0,50,50,0";
  std::string talent0 = "201", talent1 = "211", talent2 = "221", talent3 = "231", talentRate = "1,0,0,0";
};

// A bracket for stages 1 to 5 over pool 1, and a player at stage 2.
class CollegeDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The sink holds a pointer to this fixture, so TearDown has to clear it before the fixture
    // goes away. It is set before the tables load, so it also catches what loading logs.
    DLog::SetSink([this](LogLevel, const std::string& text) { errors.push_back(text); });
    Tables("80", "20", {});
    PlayerData& data = PlayerDataClass::Singleton().GetData();
    data = PlayerData{};
    data.chapter = 2;
    data.gold = 5000;
    // A fixed seed makes the counted shares the same on each run.
    Util::SetSeed(3);
  }
  void TearDown() override {
    DLog::SetSink(nullptr);
    TableDataClassCode::Reset();
    PlayerDataClass::Singleton().GetData() = PlayerData{};
  }

  // Loads all three tables afresh, replacing those from SetUp. The two odds are weights against
  // each other: 80 and 20 give one talent in five draws, 1 and 0 give skills only. The bracket
  // pays 2 to 4 pieces for a duplicate. Fetch rows again after a call instead of keeping old
  // references.
  void Tables(const std::string& odds, const std::string& talentOdds, const PoolCells& pool) {
    TableDataClassCode::InitTablesDataFromTexts({
        {"Turns", Table({"Id", "FirstStage", "LastStage", "DrawPoolId", "SkillOdds", "SkillTalentOdds", "DebrisLower",
                         "DebrisUpper"},
                        {{"1", "1", "5", "1", odds, talentOdds, "2", "4"}})},
        {"DrawPool", Table({"Id", "SkillRank0Pool", "SkillRank1Pool", "SkillRank2Pool", "SkillRank3Pool", "SkillRate",
                            "SkillTalentRank0Pool", "SkillTalentRank1Pool", "SkillTalentRank2Pool",
                            "SkillTalentRank3Pool", "SkillTalentRate"},
                           {{"1", pool.rank0, pool.rank1, pool.rank2, pool.rank3, pool.rate, pool.talent0,
                             pool.talent1, pool.talent2, pool.talent3, pool.talentRate}})},
        {"SkillData", Table(kSkillColumns, kSkillRows)},
    });
  }

  static PlayerData& Data() { return PlayerDataClass::Singleton().GetData(); }

  // Holds each logged line whatever its level, since the sink ignores the level.
  std::vector<std::string> errors;
};

TEST_F(CollegeDrawTest, WeightsWinInProportionAndAWeightOfOneCanWin) {
  const std::vector<float> weights{1.f, 0.f, 3.f, 6.f};
  std::array<int, 4> wins{};
  constexpr int kDraws = 40000;
  // The weights add up to 10, so the shares are 0.1, 0.3 and 0.6. Over 40000 draws the spread at
  // 0.6 is about 0.0025, well inside the tolerance of 0.01. Calling value() throws if nothing
  // wins.
  for (int k = 0; k < kDraws; ++k) ++wins[PickWeighted(weights).value()];
  EXPECT_EQ(wins[1], 0) << "a weight of 0 never wins";
  EXPECT_NEAR(wins[0] / double(kDraws), 0.1, 0.01);
  EXPECT_NEAR(wins[2] / double(kDraws), 0.3, 0.01);
  EXPECT_NEAR(wins[3] / double(kDraws), 0.6, 0.01);

  // The smallest case: one of two equal weights of 1.
  std::array<int, 2> pair{};
  for (int k = 0; k < 2000; ++k) ++pair[PickWeighted({1.f, 1.f}).value()];
  EXPECT_NEAR(pair[0] / 2000.0, 0.5, 0.05);

  // No weights, or none above 0, means there is no winner, and the result is empty rather than
  // index 0.
  EXPECT_FALSE(PickWeighted({}).has_value());
  EXPECT_FALSE(PickWeighted({0.f, -2.f}).has_value());
  EXPECT_EQ(PickWeighted({0.f, 5.f}), 1u);
}

TEST_F(CollegeDrawTest, SeededDrawsFollowTheBracketOddsAndPoolRates) {
  std::map<std::int32_t, int> counts;
  constexpr int kDraws = 20000;
  const Turns* turns = TurnsForChapter(2);
  ASSERT_NE(turns, nullptr);
  const DrawPool& pool = TableDataClassCode::DrawPoolTable().At(1);
  // GetLotteryContent only picks and grants nothing. If it granted, the second 201 would come back
  // as pieces of skill 101, and the zero count for 101 below would fail.
  for (int k = 0; k < kDraws; ++k) ++counts[GetLotteryContent(*turns, pool, {}).value().skillID];
  // Talents 20 %, all from rank 0; skills 80 %, ranks 1 and 2 half each, never 0 or 3.
  EXPECT_NEAR(counts[201] / double(kDraws), 0.2, 0.015);
  // 0.8 for skills times 0.5 for the rank gives 0.4.
  EXPECT_NEAR(counts[111] / double(kDraws), 0.4, 0.015);
  EXPECT_NEAR(counts[121] / double(kDraws), 0.4, 0.015);
  EXPECT_EQ(counts[101] + counts[102] + counts[131], 0);
  EXPECT_TRUE(errors.empty());
}

TEST_F(CollegeDrawTest, WithoutTalentOddsEveryDrawIsASkill) {
  Tables("80", "0", {});
  const DrawPool& pool = TableDataClassCode::DrawPoolTable().At(1);
  // Active skills have ids below 200 and talents above, so the id alone tells them apart.
  for (int k = 0; k < 500; ++k) EXPECT_LT(GetLotteryContent(*TurnsForChapter(2), pool, {}).value().skillID, 200);
}

TEST_F(CollegeDrawTest, ADuplicateGivesPiecesWithinTheBracketBounds) {
  Tables("1", "0", PoolCells{.rank1 = "111", .rate = "0,1,0,0"});
  // With 111 owned and the only id in the pool, each draw has to be a duplicate.
  Data().skills.push_back({111, 1, 0});
  std::map<std::int32_t, int> pieces;
  for (int k = 0; k < 300; ++k) {
    const DrawItem item = GetLotteryContent(*TurnsForChapter(2), TableDataClassCode::DrawPoolTable().At(1), {}).value();
    EXPECT_FALSE(item.isNew);
    ++pieces[item.pieceCount];
  }
  // The map is sorted by piece count, so its first and last keys are the smallest and largest
  // seen. Three keys mean that 2, 3 and 4 all came up.
  EXPECT_EQ(pieces.begin()->first, 2);
  EXPECT_EQ(pieces.rbegin()->first, 4) << "both bounds can come";
  EXPECT_EQ(pieces.size(), 3u);
}

TEST_F(CollegeDrawTest, ASkillDrawnTwiceInOneBatchIsNewOnceThenPieces) {
  Tables("1", "0", PoolCells{.rank1 = "111", .rate = "0,1,0,0"});
  // The batch must take its own earlier cards into account: the first 111 is new, and the other
  // nine bring 2 to 4 pieces each, 18 to 36 together, all on the one record.
  const DrawPurchase ten = BuyTenDraw();
  ASSERT_EQ(ten.outcome, DrawOutcome::Drawn);
  ASSERT_EQ(ten.items.size(), 10u);
  EXPECT_TRUE(ten.items[0].isNew);
  std::int32_t pieces = 0;
  for (std::size_t k = 1; k < ten.items.size(); ++k) {
    EXPECT_FALSE(ten.items[k].isNew);
    pieces += ten.items[k].pieceCount;
  }
  ASSERT_EQ(Data().skills.size(), 1u) << "granted once";
  EXPECT_EQ(Data().skills[0].skill_level, 1);
  EXPECT_EQ(Data().skills[0].piece_count, pieces);
}

TEST_F(CollegeDrawTest, ATalentThatComesAgainGivesPiecesOfItsSkill) {
  // One draw with a known card: what the player owns before it, the card shown, and where the
  // pieces end up.
  struct Case {
    const char* name;
    const char* poolSkill;  // the one id the draw can give
    bool talent;
    std::vector<SkillsData> owned;
    DrawItem card;                                     // its pieces aside
    std::map<std::int32_t, std::int32_t> piecesAfter;  // records whose pieces the draw sets, and to what
    std::int32_t gainer;                               // the record the drawn pieces land on; 0 for none
  };
  // A card lists skill id, pieces, whether it is new, and the talent it came from. A repeated
  // talent 201 is shown as skill 101 with talent 201, since its pieces are meant for that skill.
  // They wait on the talent until 101 is owned: with 3 on 201 and 2 on 202, drawing 101 moves 5 to
  // it and leaves both at 0.
  const Case cases[] = {
      {"new talent", "201", true, {{101, 1, 0}}, {201, 0, true, 0}, {{101, 0}, {201, 0}}, 0},
      {"owned talent, owned skill", "201", true, {{101, 2, 5}, {201, 1, 0}}, {101, 0, false, 201}, {{201, 0}}, 101},
      {"owned talent, skill not owned: pieces wait on the talent",
       "201",
       true,
       {{201, 1, 0}},
       {101, 0, false, 201},
       {},
       201},
      {"owned active skill", "111", false, {{111, 1, 4}}, {111, 0, false, 0}, {}, 111},
      {"new active skill gathers its talents' waiting pieces",
       "101",
       false,
       {{201, 1, 3}, {202, 1, 2}},
       {101, 0, true, 0},
       {{101, 5}, {201, 0}, {202, 0}},
       0},
      {"pieces an older save holds on a talent move on any draw",
       "111",
       false,
       {{101, 1, 0}, {201, 1, 7}, {111, 1, 0}},
       {111, 0, false, 0},
       {{101, 7}, {201, 0}},
       111},
      {"talent of a skill the table lacks keeps its pieces", "221", true, {{221, 1, 0}}, {221, 0, false, 0}, {}, 221},
      {"talent without a skill keeps its pieces", "231", true, {{231, 1, 0}}, {231, 0, false, 0}, {}, 231},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One kind gets all the odds and its pool holds a single id, so the card is certain and the
    // seed decides only the piece count.
    Tables(c.talent ? "0" : "1", c.talent ? "1" : "0",
           c.talent ? PoolCells{.talent0 = c.poolSkill, .talentRate = "1,0,0,0"}
                    : PoolCells{.rank0 = c.poolSkill, .rate = "1,0,0,0"});
    // The cases share one player, so records and gold are set again for each. The free-draw
    // counter runs on, so a later case may have to pay, which the refilled gold covers.
    Data().skills = c.owned;
    Data().gold = 5000;
    Util::SetSeed(11);
    const DrawPurchase single = BuySingleDraw();
    ASSERT_EQ(single.outcome, DrawOutcome::Drawn);
    ASSERT_EQ(single.items.size(), 1u);
    const DrawItem& item = single.items[0];
    EXPECT_EQ(item.skillID, c.card.skillID);
    EXPECT_EQ(item.talentID, c.card.talentID);
    EXPECT_EQ(item.isNew, c.card.isNew);
    if (c.card.isNew) {
      EXPECT_EQ(item.pieceCount, 0);
    } else {
      EXPECT_GE(item.pieceCount, 2);
      EXPECT_LE(item.pieceCount, 4);
    }
    const auto pieces = [](std::int32_t id) {
      const SkillsData* record = PlayerDataClass::GetOneSkillsData(id);
      // -1 stands for a missing record, so it cannot be mistaken for a record with 0 pieces.
      return record ? record->piece_count : -1;
    };
    for (const auto& [id, expected] : c.piecesAfter) EXPECT_EQ(pieces(id), expected) << id;
    if (c.gainer != 0) {
      // Pieces are added to what the record already held: 5 before and a draw of 2 to 4 must end
      // at 7 to 9. A gainer not owned before counts from 0.
      std::int32_t before = 0;
      for (const SkillsData& record : c.owned)
        if (record.skill_id == c.gainer) before = record.piece_count;
      EXPECT_EQ(pieces(c.gainer), before + item.pieceCount) << c.gainer;
    }
    // 999 is the skill that talent 221 names but the table lacks; no record may be made for it.
    EXPECT_FALSE(PlayerDataClass::IfContainsSkillData(999));
    if (c.card.talentID != 0 && c.gainer == c.card.talentID) {
      EXPECT_FALSE(PlayerDataClass::IfContainsSkillData(c.card.skillID)) << "a talent's pieces never grant its skill";
    }
  }
}

TEST_F(CollegeDrawTest, InOneTenDrawATalentIsNewOnceThenPiecesOfItsSkill) {
  Tables("0", "1", PoolCells{.talent0 = "201", .talentRate = "1,0,0,0"});
  // Owning 101 beforehand lets the pieces go straight to it instead of waiting on the talent.
  Data().skills = {{101, 1, 0}};
  const DrawPurchase ten = BuyTenDraw();
  ASSERT_EQ(ten.outcome, DrawOutcome::Drawn);
  EXPECT_EQ(ten.items[0].skillID, 201);
  EXPECT_TRUE(ten.items[0].isNew);
  std::int32_t pieces = 0;
  // From the second card on, the talent counts as owned, although it was granted within this same
  // batch.
  for (std::size_t k = 1; k < ten.items.size(); ++k) {
    EXPECT_EQ(ten.items[k].skillID, 101);
    EXPECT_EQ(ten.items[k].talentID, 201);
    EXPECT_FALSE(ten.items[k].isNew);
    pieces += ten.items[k].pieceCount;
  }
  EXPECT_EQ(PlayerDataClass::GetOneSkillsData(101)->piece_count, pieces);
  EXPECT_EQ(PlayerDataClass::GetOneSkillsData(201)->piece_count, 0);
  EXPECT_EQ(PlayerDataClass::GetOneSkillsData(201)->skill_level, 1);
}

TEST_F(CollegeDrawTest, SingleDrawsAreFreeFiveTimesADayThenCost150) {
  // Starting at 3 leaves two free draws before the limit of 5.
  Data().today_lottery_count = 3;
  for (int k = 0; k < 2; ++k) {
    ASSERT_TRUE(IsSingleDrawFree());
    EXPECT_EQ(BuySingleDraw().outcome, DrawOutcome::Drawn);
    EXPECT_EQ(Data().gold, 5000);
  }
  EXPECT_EQ(Data().today_lottery_count, 5);
  EXPECT_FALSE(IsSingleDrawFree());
  EXPECT_EQ(BuySingleDraw().outcome, DrawOutcome::Drawn);
  EXPECT_EQ(Data().gold, 5000 - 150);
  // A paid draw does not move the counter, so it stays at the limit.
  EXPECT_EQ(Data().today_lottery_count, 5);

  // One coin short of 150: the draw is turned down and no gold is taken.
  Data().gold = 149;
  EXPECT_EQ(BuySingleDraw().outcome, DrawOutcome::ShortOfGold);
  EXPECT_EQ(Data().gold, 149);
}

TEST_F(CollegeDrawTest, ATenDrawCosts1350AndLeavesTheFreeCounterAlone) {
  Data().today_lottery_count = 1;
  const DrawPurchase ten = BuyTenDraw();
  ASSERT_EQ(ten.outcome, DrawOutcome::Drawn);
  EXPECT_EQ(ten.items.size(), 10u);
  // Ten single draws at 150 would cost 1500. Four free draws are still open here, yet they neither
  // lower the price nor get used up.
  EXPECT_EQ(Data().gold, 5000 - 1350);
  EXPECT_EQ(Data().today_lottery_count, 1);
  std::int32_t owned = 0;
  // Each new card adds 1 and makes exactly one record; duplicates add pieces but no record.
  for (const DrawItem& item : ten.items) owned += item.isNew;
  EXPECT_EQ(static_cast<std::int32_t>(Data().skills.size()), owned);

  Data().gold = 1349;
  EXPECT_EQ(BuyTenDraw().outcome, DrawOutcome::ShortOfGold);
  EXPECT_EQ(Data().gold, 1349);
}

TEST_F(CollegeDrawTest, ABadPoolRefusesTheDrawAndChargesNothing) {
  struct Case {
    const char* name;
    PoolCells pool;
  };
  const Case cases[] = {
      {"empty pool", PoolCells{.rank1 = "", .rate = "0,1,0,0"}},
      {"entry not a number", PoolCells{.rank1 = "111;x", .rate = "0,1,0,0"}},
      {"entry 0", PoolCells{.rank1 = "0", .rate = "0,1,0,0"}},
      {"no rank can win", PoolCells{.rate = "0,0,0,0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tables("1", "0", c.pool);
    // Cleared after the tables are loaded, so an error found at the end comes from the draws and
    // not from loading.
    errors.clear();
    Data().gold = 5000;
    // With 5 used, the single draw takes the paid path; setting 0 further down sends it down the
    // free one. Both paths and the ten-draw must refuse before they change gold, counter or
    // records.
    Data().today_lottery_count = 5;
    EXPECT_EQ(BuySingleDraw().outcome, DrawOutcome::Refused);
    EXPECT_EQ(BuyTenDraw().outcome, DrawOutcome::Refused);
    Data().today_lottery_count = 0;
    EXPECT_EQ(BuySingleDraw().outcome, DrawOutcome::Refused);
    EXPECT_EQ(Data().gold, 5000);
    EXPECT_EQ(Data().today_lottery_count, 0) << "a refused free draw is not used up";
    EXPECT_TRUE(Data().skills.empty());
    EXPECT_FALSE(errors.empty());
  }
}

TEST_F(CollegeDrawTest, AStageOutsideEveryBracketRefuses) {
  // The only bracket ends at stage 5, so 9 finds no row and the draw is refused before any gold is
  // taken.
  Data().chapter = 9;
  EXPECT_EQ(TurnsForChapter(9), nullptr);
  EXPECT_EQ(BuyTenDraw().outcome, DrawOutcome::Refused);
  EXPECT_EQ(Data().gold, 5000);
}

}  // namespace
}  // namespace riftguard
