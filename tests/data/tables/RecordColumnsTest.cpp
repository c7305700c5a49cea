/*
 * Gives the registry a table text with a single record, one record type at a time, then checks
 * that the cells land in the fields expected for their positions. Load joins the cells with tabs,
 * wraps them with TableText and registers them under a table name; the typed accessor returns that
 * table and At finds the record by an integer or a text key. The registry is static and shared
 * between tests, so the fixture resets it after each of them. Cell values are chosen so that
 * exchanging two neighbouring columns shows up as a mismatch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tables/TableDataClassCode.h"
#include "tests/data/tables/LogCapture.h"

namespace riftguard {
namespace {

using testing::TableText;

// Puts a tab before every cell but the first, so n cells give n - 1 tabs: {"3", "2", "40"} becomes
// "3\t2\t40". An empty last cell would still leave its tab.
std::string Row(const std::vector<std::string>& cells) {
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) line += (i == 0 ? "" : "\t") + cells[i];
  return line;
}

// Each record type reads every column from its own cell, in the table's order.
class RecordColumns : public ::testing::Test {
 protected:
  // Reset drops the parsed records, so a reference obtained from At must not be kept past the test
  // body.
  void TearDown() override { TableDataClassCode::Reset(); }
  // The table name must be the one the record type is bound to. With any other name the accessor
  // would find no such record and At would throw instead of a field check failing.
  static void Load(const std::string& table, const std::vector<std::string>& cells) {
    TableDataClassCode::InitTablesDataFromTexts({{table, TableText({Row(cells)})}});
  }
};

TEST_F(RecordColumns, BuffData) {
  Load("BuffData", {"3", "2", "40", "1.5", "30;5", "Poison"});
  // The key is built from the first two cells joined by an underscore, so BuffId 3 and Level 2
  // give "3_2". A wrong key column fails here, before the field checks.
  const BuffData& r = TableDataClassCode::BuffDataTable().At("3_2");
  EXPECT_EQ(r.BuffId, 3);
  EXPECT_EQ(r.Level, 2);
  EXPECT_EQ(r.DamageValue, 40);
  EXPECT_FLOAT_EQ(r.DurationValue, 1.5f);
  // The semicolon list stays one piece of text; splitting it is not part of reading the record.
  EXPECT_EQ(r.EffectValue, "30;5");
  EXPECT_EQ(r.BuffEffect, "Poison");
}

TEST_F(RecordColumns, DrawPool) {
  // Commas inside a cell do not separate columns, only tabs do. The a and b prefixes and the two
  // different rate texts tell the two groups of pools apart.
  Load("DrawPool", {"2", "a0", "a1", "a2", "a3", "60,30,0,10", "b0", "b1", "b2", "b3", "1,2,3,4"});
  const DrawPool& r = TableDataClassCode::DrawPoolTable().At(2);
  EXPECT_EQ(r.Id, 2);
  EXPECT_EQ(r.SkillRank0Pool, "a0");
  EXPECT_EQ(r.SkillRank1Pool, "a1");
  EXPECT_EQ(r.SkillRank2Pool, "a2");
  EXPECT_EQ(r.SkillRank3Pool, "a3");
  EXPECT_EQ(r.SkillRate, "60,30,0,10");
  EXPECT_EQ(r.SkillTalentRank0Pool, "b0");
  EXPECT_EQ(r.SkillTalentRank1Pool, "b1");
  EXPECT_EQ(r.SkillTalentRank2Pool, "b2");
  EXPECT_EQ(r.SkillTalentRank3Pool, "b3");
  EXPECT_EQ(r.SkillTalentRate, "1,2,3,4");
}

TEST_F(RecordColumns, GLocalization) {
  // The first and third texts differ only in their final character, which is enough to catch the
  // two Chinese columns being exchanged. The {0} marks must come through unchanged.
  Load("GLocalization", {"104", "第{0}波", "Wave {0}", "第{0}波次", "ウェーブ{0}"});
  const GLocalization& r = TableDataClassCode::GLocalizationTable().At(104);
  EXPECT_EQ(r.Id, 104);
  EXPECT_EQ(r.Chinese, "第{0}波");
  EXPECT_EQ(r.English, "Wave {0}");
  EXPECT_EQ(r.TraditionalChinese, "第{0}波次");
  EXPECT_EQ(r.Japanese, "ウェーブ{0}");
}

TEST_F(RecordColumns, Guide) {
  // Neighbouring flags carry opposite values, 1 then 0, so swapping IsForce with IsSave or Finger
  // with Aperture fails. The flags are read as integers, not as booleans.
  Load("Guide", {"1", "3", "GameOverUI", "4", "1001;5", "BtnContinue", "1", "0", "301", "1", "0", "401"});
  const Guide& r = TableDataClassCode::GuideTable().At("1_3");
  EXPECT_EQ(r.Id, 1);
  EXPECT_EQ(r.Step, 3);
  EXPECT_EQ(r.ViewName, "GameOverUI");
  EXPECT_EQ(r.Type, 4);
  EXPECT_EQ(r.Value, "1001;5");
  EXPECT_EQ(r.TargetName, "BtnContinue");
  EXPECT_EQ(r.IsForce, 1);
  EXPECT_EQ(r.IsSave, 0);
  EXPECT_EQ(r.DialogueID, 301);
  EXPECT_EQ(r.Finger, 1);
  EXPECT_EQ(r.Aperture, 0);
  EXPECT_EQ(r.GuideTipID, 401);
}

TEST_F(RecordColumns, HeroData) {
  Load("HeroData", {"1", "9", "2", "0.75", "1001;1002", "1000", "1050", "1060", "Hero_1", "head_1", "201"});
  const HeroData& r = TableDataClassCode::HeroDataTable().At(1);
  EXPECT_EQ(r.Id, 1);
  EXPECT_EQ(r.GetWay, 9);
  EXPECT_EQ(r.Rank, 2);
  EXPECT_FLOAT_EQ(r.Area, 0.75f);
  EXPECT_EQ(r.InitSkill, "1001;1002");
  // The cell holds only digits but the column is text, so the comparison is with "1000" and not
  // with a number.
  EXPECT_EQ(r.InitNormalAttack, "1000");
  EXPECT_EQ(r.InitPassive, "1050");
  EXPECT_EQ(r.InitSuperSkill, "1060");
  EXPECT_EQ(r.ModelName, "Hero_1");
  EXPECT_EQ(r.Head, "head_1");
  // Unlike ModelName, this column is an integer.
  EXPECT_EQ(r.Name, 201);
}

TEST_F(RecordColumns, HeroLevel) {
  Load("HeroLevel", {"1", "12", "500", "80", "5", "3", "100", "10", "45", "2.5", "3", "6.5"});
  // TableKey builds the same text the parser stores, here "1_12", so callers need not spell out
  // the separator themselves.
  const HeroLevel& r = TableDataClassCode::HeroLevelTable().At(TableKey(1, 12));
  EXPECT_EQ(r.HeroId, 1);
  EXPECT_EQ(r.Level, 12);
  EXPECT_EQ(r.Hp, 500);
  EXPECT_EQ(r.Energy, 80);
  EXPECT_EQ(r.HpRecover, 5);
  EXPECT_EQ(r.EnergyRecover, 3);
  EXPECT_EQ(r.Anger, 100);
  EXPECT_EQ(r.ReliveTime, 10);
  EXPECT_EQ(r.Damage, 45);
  EXPECT_FLOAT_EQ(r.Speed, 2.5f);
  EXPECT_EQ(r.BlockNum, 3);
  EXPECT_FLOAT_EQ(r.SearchRange, 6.5f);
}

TEST_F(RecordColumns, HeroRank) {
  Load("HeroRank", {"2", "5", "1", "30", "800"});
  // Rank comes first in the key and Level second; "5_2" would name a different record.
  const HeroRank& r = TableDataClassCode::HeroRankTable().At("2_5");
  EXPECT_EQ(r.Rank, 2);
  EXPECT_EQ(r.Level, 5);
  EXPECT_EQ(r.LevelStart, 1);
  EXPECT_EQ(r.LevelLimit, 30);
  EXPECT_EQ(r.UpgradeNeedGold, 800);
}

TEST_F(RecordColumns, RoguelikeSkillLevelReadsTheRoguelikeLevelTable) {
  // The text goes in under "RoguelikeLevel" although the record type is RoguelikeSkillLevel.
  // Renaming either side to match the other would break this lookup.
  Load("RoguelikeLevel", {"2001", "2", "1|90,4", "150", "2.5", "8", "1;2", "3;4", "3,1|7,2", "40"});
  const RoguelikeSkillLevel& r = TableDataClassCode::RoguelikeSkillLevelTable().At("2001_2");
  EXPECT_EQ(r.SkillId, 2001);
  EXPECT_EQ(r.RoguelikeLevel, 2);
  EXPECT_EQ(r.AttackRange, "1|90,4");
  EXPECT_EQ(r.DamageValue, 150);
  EXPECT_FLOAT_EQ(r.DurationValue, 2.5f);
  // A float column accepts a cell without a decimal point: "8" reads as 8.0.
  EXPECT_FLOAT_EQ(r.CD, 8.0f);
  EXPECT_EQ(r.EffectValue, "1;2");
  EXPECT_EQ(r.ShowValue, "3;4");
  EXPECT_EQ(r.BuffID, "3,1|7,2");
  EXPECT_EQ(r.NeedXp, 40);
}

TEST_F(RecordColumns, SkillData) {
  // Nineteen cells for nineteen columns. The last five are effect and action texts with differing
  // contents, so a shift by one column at the end of the row is noticed too.
  Load("SkillData", {"1051", "1", "2", "3", "501", "601", "20", "1", "4.5", "10", "5", "1000", "9", "icon_1051",
                     "skill_a;skill_b;skill_c", "root;Fire;0.1", "Point;0.2", "Ball;0.3", "Hit;0.5"});
  const SkillData& r = TableDataClassCode::SkillDataTable().At(1051);
  EXPECT_EQ(r.Id, 1051);
  EXPECT_EQ(r.Type, 1);
  EXPECT_EQ(r.Property, 2);
  EXPECT_EQ(r.Rank, 3);
  EXPECT_EQ(r.Name, 501);
  EXPECT_EQ(r.Detail, 601);
  EXPECT_EQ(r.CostEnergy, 20);
  EXPECT_EQ(r.ReleaseType, 1);
  EXPECT_FLOAT_EQ(r.ReleaseRange, 4.5f);
  EXPECT_EQ(r.UpgradeLevelMax, 10);
  EXPECT_EQ(r.RoguelikeLevelMax, 5);
  EXPECT_EQ(r.PreID, 1000);
  // PreID just before is an integer while ExcludeID is text, even though both cells hold plain
  // digits.
  EXPECT_EQ(r.ExcludeID, "9");
  EXPECT_EQ(r.Icon, "icon_1051");
  EXPECT_EQ(r.Action, "skill_a;skill_b;skill_c");
  EXPECT_EQ(r.ReleaseEffect, "root;Fire;0.1");
  EXPECT_EQ(r.PointEffect, "Point;0.2");
  EXPECT_EQ(r.BulletEffect, "Ball;0.3");
  EXPECT_EQ(r.HitEffect, "Hit;0.5");
}

TEST_F(RecordColumns, SkillLevel) {
  // The first eight columns run parallel to the roguelike table, but the tail differs: EnergyValue
  // and then BuffID here, BuffID and then NeedXp there. The two column lists cannot be shared as
  // they are.
  Load("SkillLevel", {"1001", "2", "0|3.5", "120", "1.5", "6", "5;10", "7", "15", "3,1"});
  const SkillLevel& r = TableDataClassCode::SkillLevelTable().At("1001_2");
  EXPECT_EQ(r.SkillId, 1001);
  EXPECT_EQ(r.Level, 2);
  EXPECT_EQ(r.AttackRange, "0|3.5");
  EXPECT_EQ(r.DamageValue, 120);
  EXPECT_FLOAT_EQ(r.DurationValue, 1.5f);
  EXPECT_FLOAT_EQ(r.CD, 6.0f);
  EXPECT_EQ(r.EffectValue, "5;10");
  EXPECT_EQ(r.ShowValue, "7");
  EXPECT_EQ(r.EnergyValue, 15);
  EXPECT_EQ(r.BuffID, "3,1");
}

TEST_F(RecordColumns, SkillRank) {
  // Same opening columns as HeroRank, with the debris cost placed before the gold cost; reading
  // this row with the HeroRank order would put 12 into the gold field.
  Load("SkillRank", {"3", "4", "1", "20", "12", "900"});
  const SkillRank& r = TableDataClassCode::SkillRankTable().At("3_4");
  EXPECT_EQ(r.Rank, 3);
  EXPECT_EQ(r.Level, 4);
  EXPECT_EQ(r.LevelStart, 1);
  EXPECT_EQ(r.LevelLimit, 20);
  EXPECT_EQ(r.UpgradeNeedDebris, 12);
  EXPECT_EQ(r.UpgradeNeedGold, 900);
}

TEST_F(RecordColumns, StageData) {
  // Keyed by the first cell alone, as an integer. The gold columns hold 200, 1, 30, 60 and 600,
  // all different, so none can stand in for another.
  Load("StageData", {"4", "1.25", "3000", "5", "200", "1", "30", "60", "600"});
  const StageData& r = TableDataClassCode::StageDataTable().At(4);
  EXPECT_EQ(r.Id, 4);
  EXPECT_FLOAT_EQ(r.BaseRange, 1.25f);
  EXPECT_EQ(r.BaseHp, 3000);
  EXPECT_EQ(r.BaseReadOut, 5);
  EXPECT_EQ(r.GoldBonus, 200);
  EXPECT_EQ(r.HasGoldMine, 1);
  EXPECT_EQ(r.GoldOutput, 30);
  EXPECT_EQ(r.GoldCycle, 60);
  EXPECT_EQ(r.GoldLimit, 600);
}

TEST_F(RecordColumns, Turns) {
  // The paired columns hold unequal numbers (3 and 9, 70 and 30, 5 and 10), so a lower and upper
  // bound read the wrong way round fails.
  Load("Turns", {"1", "3", "9", "2", "70", "30", "5", "10"});
  const Turns& r = TableDataClassCode::TurnsTable().At(1);
  EXPECT_EQ(r.Id, 1);
  EXPECT_EQ(r.FirstStage, 3);
  EXPECT_EQ(r.LastStage, 9);
  EXPECT_EQ(r.DrawPoolId, 2);
  EXPECT_EQ(r.SkillOdds, 70);
  EXPECT_EQ(r.SkillTalentOdds, 30);
  EXPECT_EQ(r.DebrisLower, 5);
  EXPECT_EQ(r.DebrisUpper, 10);
}

TEST_F(RecordColumns, UnitData) {
  // Float and integer columns alternate here. The three floats are 0.5, 1.5 and 4.5, which an
  // integer read would cut to 0, 1 and 4.
  Load("UnitData", {"1010", "2", "0.5", "3001;3002", "200", "15", "1.5", "2", "4.5", "10", "3", "50", "Monster_1010"});
  const UnitData& r = TableDataClassCode::UnitDataTable().At(1010);
  EXPECT_EQ(r.Id, 1010);
  EXPECT_EQ(r.Type, 2);
  EXPECT_FLOAT_EQ(r.Area, 0.5f);
  EXPECT_EQ(r.InitSkill, "3001;3002");
  EXPECT_EQ(r.Hp, 200);
  EXPECT_EQ(r.Damage, 15);
  EXPECT_FLOAT_EQ(r.Speed, 1.5f);
  EXPECT_EQ(r.BlockNum, 2);
  EXPECT_FLOAT_EQ(r.SearchRange, 4.5f);
  EXPECT_EQ(r.FallAnger, 10);
  EXPECT_EQ(r.FallXp, 3);
  EXPECT_EQ(r.DeductBaseHp, 50);
  EXPECT_EQ(r.ModelName, "Monster_1010");
}

TEST_F(RecordColumns, WaveData) {
  Load("WaveData", {"4", "2", "30.5", "1010;1020", "5", "2010", "1", "0;3", "50", "20", "10", "2"});
  const WaveData& r = TableDataClassCode::WaveDataTable().At("4_2");
  EXPECT_EQ(r.StageID, 4);
  EXPECT_EQ(r.Wave, 2);
  EXPECT_FLOAT_EQ(r.IntervalTime, 30.5f);
  EXPECT_EQ(r.MonsterPool, "1010;1020");
  EXPECT_EQ(r.MonsterNum, 5);
  // Both pools are text, so a pool with a single entry stays "2010" and does not turn into a
  // number.
  EXPECT_EQ(r.BossPool, "2010");
  EXPECT_EQ(r.BossNum, 1);
  EXPECT_EQ(r.Position, "0;3");
  EXPECT_EQ(r.HpBonus, 50);
  EXPECT_EQ(r.DamageBonus, 20);
  EXPECT_EQ(r.SpeedBonus, 10);
  EXPECT_EQ(r.XpBonus, 2);
}

}  // namespace
}  // namespace riftguard
