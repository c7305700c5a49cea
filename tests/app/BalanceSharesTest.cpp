/*
 * Checks how damage shares are worked out from battles built by hand. Played passes one line of
 * JSON through ReadBattleOutput, so each cell is filled by the reader itself; ReadLoadoutFigures
 * then turns the cells into a lowest win and shares per stage, and SharesMarkdown prints them. The
 * last test reads the skill table under "assets", a relative path, so it depends on the working
 * directory.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/BalanceShares.h"

namespace riftguard {
namespace {

BalanceCell Played(std::int32_t level, std::int32_t seed, bool victory, const std::string& skills) {
  BalanceCell cell{1, level, seed, {}, {}, false};
  ReadBattleOutput(cell, std::string("{\"result\":\"") + (victory ? "victory" : "defeat") + "\",\"skills\":" + skills + "}\n",
                   0);
  return cell;
}

// The shares are read at the stage's median lowest win, with a talent's
// and a beast's damage counted for the skill they belong to.
TEST(BalanceShares, SharesAreReadAtTheLowestWinAndCreditedToTheirSkill) {
  BalanceOptions options;
  options.stages = {1, 1};
  options.levels = {1, 2};
  options.seeds = {1, 2};
  const SkillCredits credits = {{1022, 1020}, {5001, 1020}};
  const std::vector<BalanceCell> cells = {
      Played(1, 1, false, R"({"1":{"damage":900}})"),
      Played(2, 1, true, R"({"1":{"damage":50},"1020":{"damage":0},"5001":{"damage":20},"1022":{"damage":10}})"),
      Played(1, 2, false, R"({"1":{"damage":900}})"),
      Played(2, 2, true, R"({"1":{"damage":30},"1001":{"damage":90}})"),
  };
  // Both seeds lose at level 1 and win at level 2, so the median lowest win is 2 and the 900
  // damage of the lost battles stays out of the shares.
  const LoadoutFigures f = ReadLoadoutFigures(options, cells, credits, "test");
  ASSERT_EQ(f.lowestWin, std::vector<std::int32_t>{2});
  ASSERT_EQ(f.share.size(), 1u);
  // The two wins at level 2 are added up before dividing: 50 + 20 + 10 from seed 1 and 30 + 90
  // from seed 2 make 200, of which skill 1 has 50 + 30 = 80.
  EXPECT_DOUBLE_EQ(f.share[0].at(1), 80.0 / 200.0);
  EXPECT_DOUBLE_EQ(f.share[0].at(1020), 30.0 / 200.0);
  EXPECT_DOUBLE_EQ(f.share[0].at(1001), 90.0 / 200.0);
  EXPECT_FALSE(f.share[0].contains(5001));
  EXPECT_NE(SharesMarkdown(options, {f}).find("| normal attack | 40 % |"), std::string::npos)
      << SharesMarkdown(options, {f});
}

TEST(BalanceShares, CreditsFollowTheSkillTableToTheSkillAPlayerHolds) {
  const SkillCredits credits = ReadSkillCredits("assets");
  EXPECT_EQ(CreditOf(credits, 1022), 1020) << "the catapult is the first summon's talent";
  EXPECT_EQ(CreditOf(credits, 5001), 1020) << "the shooters' shots";
  EXPECT_EQ(CreditOf(credits, 5002), 1026);
  EXPECT_EQ(CreditOf(credits, 1001), 1001);
  EXPECT_EQ(CreditOf(credits, 1), 1);
}

}  // namespace
}  // namespace riftguard
