/*
 * Feeds command lines to ParseOptions and checks the fields it fills or the error it returns. An
 * empty error means the line was accepted, so the tests of good lines look at it before the
 * fields, or go straight to the one field they are about. The last test checks the help text
 * against the list of start views.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/GameScenes.h"
#include "app/Options.h"

namespace riftguard {
namespace {

TEST(OptionsTest, ParsesEveryOption) {
  // Both spellings are covered: a value as the next argument, and a value after "=" as in
  // "--assets=/a".
  const auto r = ParseOptions({"--headless", "--frames", "120", "--data-dir", "/tmp/d", "--assets=/a", "--seed", "7",
                               "--scene", "Game", "--lang", "jp", "--screenshot", "shot.png", "--window", "1560x720",
                               "--switch-lang", "tc"});
  ASSERT_EQ(r.error, "");
  EXPECT_TRUE(r.options.headless);
  EXPECT_EQ(r.options.frames, 120);
  EXPECT_EQ(r.options.dataDir, "/tmp/d");
  EXPECT_EQ(r.options.assetsDir, "/a");
  EXPECT_EQ(r.options.seed, 7u);
  EXPECT_EQ(r.options.scene, "Game");
  EXPECT_EQ(r.options.language, "jp");
  EXPECT_EQ(r.options.screenshot, "shot.png");
  EXPECT_EQ(r.options.windowSize, std::make_pair(1560, 720));
  EXPECT_EQ(r.options.switchLanguage, "tc");
}

TEST(OptionsTest, ATrialLoadoutNamesItsSkills) {
  // The equip list is split at ";" and keeps its order. A passive of 0 is accepted, while a big
  // move of 0 is among the bad options below.
  const auto r = ParseOptions({"--big-move", "7", "--passive", "0", "--equip", "1058;1064;1007"});
  ASSERT_EQ(r.error, "");
  EXPECT_EQ(r.options.loadout.bigMove, 7);
  EXPECT_EQ(r.options.loadout.passive, 0);
  EXPECT_EQ(r.options.loadout.equip, (std::vector<std::int32_t>{1058, 1064, 1007}));
  EXPECT_EQ(ParseOptions({"--equip", "0"}).options.loadout.equip, std::vector<std::int32_t>{}) << "nothing equipped";
}

TEST(OptionsTest, ABalanceRunTakesItsMatrixAndPassesTheLoadoutOn) {
  // A single number stands for a span of one, so "--levels=7" runs from 7 to 7.
  const auto r = ParseOptions({"--balance", "--stages", "2-5", "--levels=7", "--seeds", "1-4", "--jobs", "8", "--results",
                               "out.json", "--assets", "/a", "--equip", "1058;1064", "--passive", "0"});
  ASSERT_EQ(r.error, "");
  EXPECT_TRUE(r.options.balance);
  const BalanceOptions& b = r.options.balanceRun;
  EXPECT_EQ(std::make_pair(b.stages.first, b.stages.last), std::make_pair(2, 5));
  EXPECT_EQ(std::make_pair(b.levels.first, b.levels.last), std::make_pair(7, 7));
  EXPECT_EQ(std::make_pair(b.seeds.first, b.seeds.last), std::make_pair(1, 4));
  EXPECT_EQ(b.jobs, 8);
  EXPECT_EQ(b.resultsPath, "out.json");
  // Only what each battle needs is passed on, in the order given and as separate name and value.
  // The ranges, the jobs and the results path belong to the balance run and stay out.
  EXPECT_EQ(r.options.battleArgs,
            (std::vector<std::string>{"--assets", "/a", "--equip", "1058;1064", "--passive", "0"}));
}

TEST(OptionsTest, AGuideStartNamesAGuideAndMaybeAStep) {
  EXPECT_EQ(ParseOptions({"--guide", "3_4"}).options.guideStart, std::make_pair(3, 4));
  EXPECT_EQ(ParseOptions({"--guide=2"}).options.guideStart, std::make_pair(2, 1)) << "from its first step";
}

TEST(OptionsTest, BadOptionsGiveOneLineErrors) {
  // Each row is one whole command line. Some are wrong in themselves, such as a missing value, a
  // flag given one ("--headless=yes") or a number out of range; others hold options that are fine
  // alone but clash, such as --replay with --stage.
  const std::vector<std::vector<std::string>> bad = {
      {"--frames"}, {"--frames", "ten"}, {"--frames", "-3"}, {"--seed", "x"}, {"--lang", "fr"},
      {"--screenshot", "a.jpg"}, {"--bogus"}, {"--headless=yes"}, {"positional"}, {"--equip", "1058;;1064"},
      {"--equip", "1058;x"}, {"--big-move", "0"}, {"--passive", "-1"}, {"--window", "1280"},
      {"--window", "10x10"}, {"--switch-lang", "fr"}, {"--data-dir", ""}, {"--data-dir="},
      {"--input", "a.jsonl"}, {"--record", "a.jsonl", "--headless"}, {"--replay", "a.jsonl", "--stage", "2"},
      {"--replay", "a.jsonl", "--data-dir", "/tmp/x"}, {"--replay", "a.jsonl", "--input", "b.jsonl"},
      {"--headless", "--auto", "--input", "a.jsonl"}, {"--replay="},
      {"--stages", "3-1"}, {"--stages", "0-4"}, {"--levels", "1-"}, {"--seeds", "a-b"},
      {"--jobs", "0"}, {"--levels", "1-5000"},
      {"--guide", "0"}, {"--guide", "3_"}, {"--guide", "3_0"}, {"--guide", "_2"}, {"--guide", "a_b"},
      // Taken with exit 0 before: "," where the message asks for ";", empty names, unknown scenes and
      // views, a run of 19 days, and screen options the headless automatic player never shows.
      {"--equip", "1058,1064"}, {"--equip", ""}, {"--assets", ""}, {"--scene", ""}, {"--scene", "Nope"},
      {"--view", ""}, {"--view", "Nope"}, {"--results", ""}, {"--frames", "100000000"},
      {"--headless", "--auto", "--view", "HeroUI"}, {"--headless", "--auto", "--scene", "Start"},
      {"--headless", "--auto", "--screenshot", "a.png"}, {"--headless", "--auto", "--guide", "2"},
  };
  for (const auto& args : bad) {
    const auto r = ParseOptions(args);
    // Every row has at least one argument, which args[0] relies on.
    EXPECT_FALSE(r.error.empty()) << args[0];
    EXPECT_EQ(r.error.find('\n'), std::string::npos);
  }
}

TEST(OptionsTest, TheHelpNamesEveryStartViewAndWrapsItsLongLines) {
  const std::string help = UsageText();
  // The space in front makes the name start a word: a view called SkillUI is not taken as listed
  // just because UpgradeSkillUI is.
  for (const StartViewListing& view : StartViewListings())
    EXPECT_NE(help.find(" " + std::string(view.name)), std::string::npos) << view.name;
  std::istringstream lines(help);
  // size() counts bytes, so a character outside ASCII takes up more than one of the 98.
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 98u) << line;
}

}  // namespace
}  // namespace riftguard
