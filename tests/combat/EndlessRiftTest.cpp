/*
 * Checks the endless rift on three levels: the rule that turns a wave number into monsters and
 * bonuses, the payout written to the save, and whole headless runs. The rule tests load a small
 * table of their own, so their figures don't depend on the packaged data. The payout tests work on
 * the shared PlayerDataClass values, while the runs keep a save file in a temporary directory and
 * read it back after PlayStage. Tables and player data are reached through static calls, so the
 * fixtures set them up and clear the tables again.
 */
#include <gtest/gtest.h>

#include "tests/support/TempPath.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "app/StageRun.h"
#include "base/Config.h"
#include "combat/EndlessRewards.h"
#include "combat/GameController.h"
#include "combat/TeleportationArray.h"
#include "data/save/PlayerDataClass.h"
#include "data/save/PlayerDataJson.h"
#include "data/save/S.h"
#include "data/tables/EndlessWaveRule.h"
#include "data/tables/TableDataClassCode.h"
#include "engine/core/files/FileSystem.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/StageOneBattle.h"

namespace riftguard {
namespace {

// Two bands: from wave 1 one monster more every 2 waves and a boss every 4th
// wave; from wave 6 a fixed count and two bosses every 3rd wave.
constexpr const char* kBands =
    "FromWave\tIntervalTime\tMonsterPool\tMonsterNum\tNumEvery\tBossPool\tBossNum\tBossEvery\tPosition\tHpBonus\t"
    "HpPerWave\tDamageBonus\tDamagePerWave\tSpeedBonus\tXpBonus\tGold\n"
    "int\tfloat\tstring\tint\tint\tstring\tint\tint\tstring\tint\tint\tint\tint\tint\tint\tint\n"
    "bands\n"
    "1\t30\t1010\t5\t2\t2010\t1\t4\t0;1\t100\t10\t20\t2\t0\t1\t10\n"
    "6\t40\t1011;1012\t8\t0\t2020\t2\t3\t2\t300\t50\t60\t5\t5\t2\t20\n";

class EndlessRule : public ::testing::Test {
 protected:
  // Loads kBands as the EndlessWave table. The destructor's reset keeps these made-up bands from
  // reaching later tests in the same process.
  EndlessRule() { TableDataClassCode::InitTablesDataFromTexts({{"EndlessWave", kBands}}); }
  ~EndlessRule() override { TableDataClassCode::Reset(); }
};

// One expected wave. hp and damage are bonuses in percent, already including the steps since the
// band began.
struct WaveCase {
  std::int32_t wave;
  std::int32_t monsters, bosses, hp, damage;
  float interval;
  const char* pool;
};

TEST_F(EndlessRule, EachWaveAddsItsBandsStepsToHealthDamageAndCount) {
  const WaveCase cases[] = {
      {1, 5, 0, 100, 20, 30.f, "1010"},       // the band's own figures
      {3, 6, 0, 120, 24, 30.f, "1010"},       // two steps: +20 % health, +4 % damage, one monster more
      {4, 6, 1, 130, 26, 30.f, "1010"},       // a multiple of 4 brings the boss
      {5, 7, 0, 140, 28, 30.f, "1010"},
      {6, 8, 2, 300, 60, 40.f, "1011;1012"},  // the next band starts on its own figures
      {106, 8, 0, 5300, 560, 40.f, "1011;1012"},  // the last band goes on without end
  };
  // Steps count from the band's first wave. Wave 5 is four steps into band 1: 100 + 4 x 10 = 140
  // health, 20 + 4 x 2 = 28 damage and 5 + 4 / 2 = 7 monsters. Wave 106 is 100 steps into band 6:
  // 300 + 100 x 50 = 5300. Bosses go by the wave number itself, so 106, not a multiple of 3, has
  // none.
  for (const WaveCase& c : cases) {
    SCOPED_TRACE("wave " + std::to_string(c.wave));
    const std::optional<WaveData> w = EndlessWaveRecord(c.wave);
    ASSERT_TRUE(w.has_value());
    EXPECT_EQ(w->Wave, c.wave);
    EXPECT_EQ(w->MonsterNum, c.monsters);
    EXPECT_EQ(w->BossNum, c.bosses);
    // The band names a boss pool throughout, but the record must leave it empty on waves without a
    // boss.
    EXPECT_EQ(w->BossPool.empty(), c.bosses == 0);
    EXPECT_EQ(w->HpBonus, c.hp);
    EXPECT_EQ(w->DamageBonus, c.damage);
    EXPECT_FLOAT_EQ(w->IntervalTime, c.interval);
    EXPECT_EQ(w->MonsterPool, c.pool);
  }
  // Waves start at 1, and no band covers 0.
  EXPECT_FALSE(EndlessWaveRecord(0).has_value());
}

TEST_F(EndlessRule, GoldCountsEveryWaveReachedAfterTheFirstByItsBand) {
  EXPECT_EQ(EndlessGoldFor(0), 0);
  EXPECT_EQ(EndlessGoldFor(1), 0);
  EXPECT_EQ(EndlessGoldFor(5), 4 * 10);
  // Wave 1 pays nothing. Waves 2 to 5 pay 10 each and waves 6 and 7 pay 20 each, 80 in all.
  EXPECT_EQ(EndlessGoldFor(7), 4 * 10 + 2 * 20);
}

// A rift run's end in the save: the best wave and the gold, held to the
// daily limit.
class EndlessPay : public ::testing::Test {
 protected:
  EndlessPay() : app("assets", "endless-pay") { testing::SetUpStageOne(app, 1); }
  ~EndlessPay() override { testing::EndBattleTables(); }
  static std::int32_t Int(std::string_view key) { return PlayerDataClass::GetValueByKey<std::int32_t>(key); }
  testing::HeadlessApp app;
};

TEST_F(EndlessPay, TheDailyLimitHoldsTheRiftsGold) {
  const std::int32_t limit = Config::EndlessDailyGoldLimit;
  const std::int32_t earned = EndlessGoldFor(20);
  // The second case leaves room for 10, so a smaller reward would not be cut at all. The first
  // case in turn needs a daily limit of at least the full reward.
  ASSERT_GT(earned, 10);
  struct Case {
    const char* name;
    std::int32_t today, paid;
  } cases[] = {{"NothingPaidToday", 0, earned},
               {"OnlyWhatIsLeftOfTheLimit", limit - 10, 10},
               {"NothingOnceTheLimitIsReached", limit, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each payout changes both values, so they are set again for every case.
    PlayerDataClass::SetValueByKey(S::endless_gold_today, c.today);
    PlayerDataClass::SetValueByKey(S::gold, 100);
    const EndlessPayout payout = PayEndlessRewards(20);
    // The payout reports the full reward even when the limit cuts what is paid.
    EXPECT_EQ(payout.earned, earned);
    EXPECT_EQ(payout.paid, c.paid);
    EXPECT_EQ(Int(S::gold), 100 + c.paid);
    EXPECT_EQ(Int(S::endless_gold_today), c.today + c.paid);
    EXPECT_LE(Int(S::endless_gold_today), limit);
  }
}

TEST_F(EndlessPay, OnlyAFurtherWaveRaisesTheBest) {
  PlayerDataClass::SetValueByKey(S::endless_best_wave, 12);
  EndlessPayout shorter = PayEndlessRewards(9);
  EXPECT_FALSE(shorter.newBest);
  EXPECT_EQ(shorter.bestWave, 12);
  EXPECT_EQ(Int(S::endless_best_wave), 12);
  EndlessPayout further = PayEndlessRewards(15);
  EXPECT_TRUE(further.newBest);
  EXPECT_EQ(Int(S::endless_best_wave), 15);
}

// Whole runs headless on a save of their own that has cleared stage 7.
class EndlessRun : public ::testing::Test {
 protected:
  EndlessRun() : dir(testing::UniqueTempPath("rg-endless-run")) {
    std::filesystem::create_directories(dir);
    std::ifstream packaged("assets/PLAYER_DATA.txt");
    std::stringstream text;
    text << packaged.rdbuf();
    std::string error;
    std::optional<PlayerData> data = ParseSaveText(text.str(), error);
    // chapter has to be past the unlock stage for it to count as cleared. The refusal test at the
    // end sets it equal to that stage.
    data->chapter = Config::EndlessUnlockStage + 1;
    // The temporary stream closes at the end of the statement, so the save is complete on disk
    // before a run reads it.
    std::ofstream(dir / "PLAYER_DATA.txt") << ToSaveText(*data);
  }
  ~EndlessRun() override { std::filesystem::remove_all(dir); }

  // Each call points at the same directory, so a second run continues from the save the first one
  // left. The fixed seed keeps the random choices the same.
  StageRunOptions Run() const {
    StageRunOptions options;
    options.endless = true;
    options.seed = 1;
    options.dataDir = dir.string();
    return options;
  }
  // Reads the file anew each time, so the checks see what a run really wrote. A save that can't be
  // parsed comes back as a default PlayerData.
  PlayerData Saved() const {
    std::ifstream file(dir / "PLAYER_DATA.txt");
    std::stringstream text;
    text << file.rdbuf();
    std::string error;
    return ParseSaveText(text.str(), error).value_or(PlayerData{});
  }
  std::filesystem::path dir;
};

TEST_F(EndlessRun, TheBestWaveIsKeptAcrossARestart) {
  const StageRunResult first = PlayStage(Run());
  ASSERT_TRUE(first.endless);
  EXPECT_FALSE(first.victory) << "the rift has no last wave";
  EXPECT_FALSE(first.stalled);
  EXPECT_EQ(first.arrayHp, 0.f);
  EXPECT_GT(first.wave, 3);
  EXPECT_EQ(first.gold, std::min(EndlessGoldFor(first.wave), Config::EndlessDailyGoldLimit));
  EXPECT_EQ(Saved().endless_best_wave, first.wave);
  EXPECT_EQ(Saved().endless_gold_today, first.gold);

  // The next start reads the save again; a short run keeps the best.
  StageRunOptions weak = Run();
  weak.onStarted = [](GameController& c) {
    // Almost no damage makes the second run fall early, which is what puts its wave below the
    // first.
    if (Hero* hero = c.hero.Get()) hero->SetBasicDamangeValue(0.01f);
  };
  const StageRunResult second = PlayStage(weak);
  EXPECT_LT(second.wave, first.wave);
  EXPECT_EQ(Saved().endless_best_wave, first.wave);
  // The day's gold adds up over both runs, while the best wave stays with the first.
  EXPECT_EQ(Saved().endless_gold_today, first.gold + second.gold);
}

// The array's first fall offers the relive as in a stage; taken, the run goes
// on and the second fall ends it.
TEST_F(EndlessRun, TheFirstFallOffersTheReliveAndTheSecondEndsTheRun) {
  StageRunOptions options = Run();
  int offers = 0;
  std::int32_t fellAt = 0;
  // The offer handler is installed once the run has started, because the controller is first
  // available there. It captures local variables by reference, which works because PlayStage
  // returns before they go out of scope.
  options.onStarted = [&](GameController& c) {
    c.showReliveOffer = [&offers, &fellAt, &c](GameController::ReliveAnswer answer) {
      ++offers;
      fellAt = c.wave;
      // Accepts at once from inside the offer. The wave is noted before that, so fellAt is the
      // wave of the first fall.
      answer(true);
    };
  };
  const StageRunResult result = PlayStage(options);
  // Exactly one offer: the second fall must end the run without asking again.
  EXPECT_EQ(offers, 1);
  EXPECT_GT(fellAt, 0);
  EXPECT_GT(result.wave, fellAt) << "the relived run went on to further waves";
  EXPECT_EQ(result.arrayHp, 0.f);
  EXPECT_EQ(Saved().endless_best_wave, result.wave);
}

TEST_F(EndlessRun, ASaveBeforeStageSevenIsClearedIsRefused) {
  PlayerData data = Saved();
  data.chapter = Config::EndlessUnlockStage;
  std::ofstream(dir / "PLAYER_DATA.txt") << ToSaveText(data);
  const StageRunResult result = PlayStage(Run());
  // The stage number is written out in the searched text, so it has to be changed together with
  // Config::EndlessUnlockStage.
  EXPECT_NE(result.refused.find("stage 7"), std::string::npos) << result.refused;
}

}  // namespace
}  // namespace riftguard
