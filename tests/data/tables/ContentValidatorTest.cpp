/*
 * Holds the shipped tables, animation document and icon map to the content rules, then plants
 * faults to prove that each is reported in the right place. A typical test reads the files as
 * text, edits one line or phrase, loads the tables into TableDataClassCode and runs the validator,
 * which takes the tables from that shared state and the animation and icon texts as arguments.
 * Loading must therefore come before validating, and the fixtures reset the tables afterwards.
 * Later tests change the rules declared by SkillLogic instead of the data, and the last ones check
 * the animation parser and the state-name hash.
 */
#include "data/tables/ContentValidator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/ContentCheck.h"
#include "combat/SkillIds.h"
#include "combat/SkillLogic.h"
#include "data/tables/AnimDataClass.h"
#include "data/tables/IconMap.h"
#include "data/tables/SkillContentRules.h"
#include "data/tables/TableDataClassCode.h"
#include "tests/support/HeadlessApp.h"
#include "tests/data/tables/LogCapture.h"

namespace riftguard {
namespace {

// Reads in binary so that line ends and invalid bytes reach the parser unchanged. A file that
// cannot be opened gives an empty string and no error here; paths are relative to the working
// directory.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Describe(const std::vector<ContentViolation>& violations) {
  std::string text;
  for (const ContentViolation& v : violations)
    text += "Table " + v.table + ", key " + v.key + ", column " + v.column + ": " + v.message + "\n";
  return text;
}

class ContentValidator : public ::testing::Test {
 protected:
  // The loaded tables are static and outlive a test, so they are dropped here, even after a failed
  // ASSERT, to keep one test's content out of the next.
  void TearDown() override { TableDataClassCode::Reset(); }
};

// The shipped content is what the game plays: any violation fails the build.
TEST_F(ContentValidator, ShippedAssetsBreakNoRule) {
  testing::HeadlessApp app("assets", "content");
  // Must exist before the tables load, or errors logged during loading would be missed.
  testing::LogCapture log;
  TableDataClassCode::InitTablesData();
  const std::vector<ContentViolation> violations = ValidateGameContent();
  EXPECT_TRUE(violations.empty()) << Describe(violations);
  // The streamed part is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

// One fault planted in the shipped content, and where the validator must report it.
struct FaultCase {
  // Becomes part of the test's name, so it must be unique in the list and use only letters, digits
  // and underscores.
  const char* name;
  const char* table;       // table to edit, or "ANIMDATA" for a text replacement in the document
  // Ends in a tab so that "1\t" matches key 1 but not key 10. Tables keyed by two columns need
  // both, as in "1\t1\t" for wave 1 of stage 1.
  const char* linePrefix;  // the record line to edit (ANIMDATA: the text to replace)
  // Counts from 0, so 4 is the fifth cell of the line. Not used for ANIMDATA.
  int cell;                // cell to overwrite; -1 deletes the line; the cell count appends a cell
  const char* value;       // the new cell (ANIMDATA: the replacement)
  // May differ from the edited table, because a fault can show up where the data is used: deleting
  // a BuffData row is reported at the BuffID of RoguelikeLevel.
  const char* wantTable;
  // Empty when the violation names no single column, as for an extra cell or a missing level.
  const char* wantColumn;
};

// A number five megabytes long.
const std::string kHugeNumber(5 * 1024 * 1024, '9');

// Must stay below kHugeNumber: globals in one file are initialized in order, and the HugeNumber
// row stores that string's c_str() pointer. To read a row, take WordInNumber: in StageData, the
// line starting with 3 and a tab gets "fast" as its fifth cell, and the validator must then name
// StageData and GoldBonus. The rows rely on the shipped keys and column order, so moving a column
// or renumbering a record means updating them too.
const FaultCase kFaults[] = {
    {"WordInNumber", "StageData", "3\t", 4, "fast", "StageData", "GoldBonus"},
    {"NotANumberSpeed", "UnitData", "1010\t", 6, "nan", "UnitData", "Speed"},
    {"InfiniteInterval", "WaveData", "1\t1\t", 2, "inf", "WaveData", "IntervalTime"},
    {"HugeNumber", "HeroLevel", "1\t3\t", 2, kHugeNumber.c_str(), "HeroLevel", "Hp"},
    {"MonsterFlood", "WaveData", "1\t1\t", 4, "2000000000", "WaveData", "MonsterNum"},
    {"FractionInCount", "WaveData", "1\t2\t", 4, "6.5", "WaveData", "MonsterNum"},
    {"StandingMonster", "UnitData", "1010\t", 6, "0", "UnitData", "Speed"},
    {"BackwardsHero", "HeroLevel", "1\t3\t", 9, "-2", "HeroLevel", "Speed"},
    {"ModelOutsideAssets", "UnitData", "1011\t", 12, "../../etc/passwd", "UnitData", "ModelName"},
    {"AbsoluteIcon", "SkillData", "1001\t", 13, "/etc/icon", "SkillData", "Icon"},
    {"AnimDataByteOrderMark", "ANIMDATA", "{", 0, "\xEF\xBB\xBF{", "ANIMDATA", ""},
    {"ExtraCell", "HeroData", "1\t", 11, "x", "HeroData", ""},
    {"KeyWithLeadingZero", "Turns", "2\t", 0, "02", "Turns", ""},
    {"UnknownHeroSkill", "HeroData", "1\t", 4, "1001;9999", "HeroData", "InitSkill"},
    {"NormalAttackIsNotSkill1", "HeroData", "1\t", 5, "1001", "HeroData", "InitNormalAttack"},
    {"MissingBuffRow", "BuffData", "7\t1\t", -1, "", "RoguelikeLevel", "BuffID"},
    {"ImmunityBeforeStun", "RoguelikeLevel", "1003\t1\t", 8, "3,1|2,1", "RoguelikeLevel", "BuffID"},
    {"SlowOf100", "BuffData", "6\t1\t", 4, "100", "BuffData", "EffectValue"},
    {"SkillWithoutBehaviour", "SkillData", "1076\t", 0, "1077", "SkillData", "Id"},
    {"TalentNeverOffered", "SkillData", "1002\t", 10, "1", "SkillData", "RoguelikeLevelMax"},
    {"PassiveWrongSeries", "SkillData", "10\t", 2, "0", "SkillData", "Property"},
    {"BallBulletTwoParts", "SkillData", "1032\t", 17, "ElectricBallBullet;0", "SkillData", "BulletEffect"},
    {"DigitInEffectName", "SkillData", "1001\t", 16, "Strike2Point;0", "SkillData", "PointEffect"},
    {"BulletWithoutBulletName", "SkillData", "5008\t", 17, "effect;Arrow;0", "SkillData", "BulletEffect"},
    {"CooldownChangesWithLevel", "SkillLevel", "1001\t2\t", 5, "5", "SkillLevel", "CD"},
    {"SectorWithDecimal", "SkillLevel", "1007\t1\t", 2, "1|120.5,3", "SkillLevel", "AttackRange"},
    {"MissingSkillLevel", "SkillLevel", "1001\t5\t", -1, "", "SkillLevel", ""},
    {"ResistanceForm", "SkillLevel", "6001\t1\t", 6, "0;30", "SkillLevel", "EffectValue"},
    {"MirrorOutlastsCooldown", "RoguelikeLevel", "1048\t1\t", 4, "5", "SkillLevel", "CD"},
    {"MissingRoguelikeLevel", "RoguelikeLevel", "1002\t2\t", -1, "", "RoguelikeLevel", ""},
    {"LastHeroLevelHasPrice", "HeroRank", "1\t20\t", 4, "100", "HeroRank", "UpgradeNeedGold"},
    {"HeroNeverBlocked", "HeroLevel", "1\t3\t", 10, "0", "HeroLevel", "BlockNum"},
    {"LastSkillLevelCheapPieces", "SkillRank", "2\t20\t", 4, "50", "SkillRank", "UpgradeNeedDebris"},
    {"ModelNameInsideAnother", "UnitData", "1011\t", 12, "Monster_101", "UnitData", "ModelName"},
    {"BeastNeverBlocked", "UnitData", "102\t", 7, "0", "UnitData", "BlockNum"},
    {"StageOneCannotFillAnger", "UnitData", "1010\t", 9, "1", "WaveData", "MonsterNum"},
    {"FirstMineMoved", "StageData", "3\t", 5, "0", "StageData", "HasGoldMine"},
    {"GoldLimitNotMultiple", "StageData", "6\t", 8, "1001", "StageData", "GoldLimit"},
    {"StagesNotSegments", "StageData", "14\t", -1, "", "StageData", "Id"},
    {"SpawnAreaOutOfRange", "WaveData", "2\t3\t", 7, "0;4", "WaveData", "Position"},
    {"BossCountWithoutPool", "WaveData", "4\t4\t", 5, "", "WaveData", "BossPool"},
    {"WaveTooSoon", "WaveData", "3\t2\t", 2, "10", "WaveData", "IntervalTime"},
    {"WaveGap", "WaveData", "2\t2\t", -1, "", "WaveData", "Wave"},
    {"RiftWordInStep", "EndlessWave", "11\t", 10, "fast", "EndlessWave", "HpPerWave"},
    {"RiftMonsterFlood", "EndlessWave", "1\t", 3, "500", "EndlessWave", "MonsterNum"},
    {"RiftWithoutFirstBand", "EndlessWave", "1\t", -1, "", "EndlessWave", "FromWave"},
    {"RiftUnknownMonster", "EndlessWave", "21\t", 2, "1010;9999", "EndlessWave", "MonsterPool"},
    {"RiftBossesWithoutPool", "EndlessWave", "11\t", 5, "", "EndlessWave", "BossPool"},
    {"RiftWaveTooSoon", "EndlessWave", "31\t", 1, "5", "EndlessWave", "IntervalTime"},
    {"RiftNegativeStep", "EndlessWave", "21\t", 12, "-3", "EndlessWave", ""},
    {"ChapterAfterFinalClear", "Turns", "2\t", 2, "14", "Turns", "FirstStage"},
    {"DisabledWeightNotZeroText", "DrawPool", "1\t", 5, "60,30,10,0.0", "DrawPool", "SkillRate"},
    {"SkillInPoolOfOtherRank", "DrawPool", "1\t", 1, "1001;1020", "DrawPool", "SkillRank0Pool"},
    {"ActiveInTalentPool", "DrawPool", "2\t", 6, "1001", "DrawPool", "SkillTalentRank0Pool"},
    {"GrantStepWithoutPieces", "Guide", "2\t2\t", 4, "1020", "Guide", "Value"},
    {"GuideStepGap", "Guide", "1\t5\t", -1, "", "Guide", "Step"},
    {"GrantedSkillStartsEquipped", "Guide", "2\t2\t", 4, "1001;0", "Guide", "TargetName"},
    {"EmptyLanguage", "GLocalization", "852\t", 4, "", "GLocalization", "Japanese"},
    {"HeroNameMissing", "GLocalization", "201\t", -1, "", "HeroData", "Name"},
    {"CountdownNotPadded", "GLocalization", "133\t", 2, "Free in {0}:{1}:{2}", "GLocalization", "English"},
    // Waves that spawn nothing let the automatic player "win" stage 1 with 0 kills and 200 gold.
    {"UnknownMonsterInPool", "WaveData", "1\t1\t", 3, "99999", "WaveData", "MonsterPool"},
    {"EmptyMonsterPool", "WaveData", "1\t1\t", 3, "", "WaveData", "MonsterPool"},
    {"NegativeMonsterCount", "WaveData", "1\t1\t", 4, "-3", "WaveData", "MonsterPool"},
    // Invalid UTF-8 in GLocalization.txt went unnoticed.
    {"TextNotUtf8", "GLocalization", "852\t", 2, "Bad \xff\xfe text", "GLocalization", ""},
    {"UnplayedState", "ANIMDATA", "\"generalTransform\"", 0, "\"transform\"", "ANIMDATA", "generalTransform"},
    {"ExtraController", "ANIMDATA", "{", 0, "{\"Monster_1011\": [], ", "ANIMDATA", ""},
    {"IdNotIndex", "ANIMDATA", "\"id\": 0", 0, "\"id\": 5", "ANIMDATA", "idle"},
};

// Runs once for each row of kFaults and clears the tables after each run.
class ContentFault : public ::testing::TestWithParam<FaultCase> {
 protected:
  void TearDown() override { TableDataClassCode::Reset(); }
};

// Edits one record line of a table text.
std::string EditLine(const std::string& text, const FaultCase& fault) {
  std::vector<std::string> lines;
  std::stringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  bool edited = false;
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string line = lines[i];
    if (i >= 3 && !edited && line.starts_with(fault.linePrefix)) {
      edited = true;
      // Skips the append below, which deletes the line. The edited flag is already set, so the
      // check at the end still passes.
      if (fault.cell < 0) continue;
      std::vector<std::string> cells;
      std::size_t start = 0;
      for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
        cells.push_back(line.substr(start, tab - start));
      // The loop stops after the last tab, so the rest is added here. A line ending in a tab thus
      // keeps its empty last cell, and the cell count stays right.
      cells.push_back(line.substr(start));
      const auto at = static_cast<std::size_t>(fault.cell);
      // An index equal to the count adds one cell: on a line of eleven cells, 11 creates the
      // twelfth. Anything further makes at() throw and fails the test, so a wrong index cannot
      // pass unnoticed.
      if (at == cells.size()) cells.emplace_back();
      cells.at(at) = fault.value;
      line.clear();
      for (std::size_t c = 0; c < cells.size(); ++c) line += (c ? "\t" : "") + cells[c];
    }
    out += line + "\n";
  }
  // Catches a prefix that no longer matches any record, which would otherwise leave the shipped
  // text unedited. It has to be EXPECT, because ASSERT returns without a value and cannot be used
  // in a function that returns a string.
  EXPECT_TRUE(edited) << "no line starts with the prefix";
  return out;
}

TEST_P(ContentFault, IsReportedWhereItIs) {
  const FaultCase& fault = GetParam();
  TableDataClassCode::TextMap texts;
  for (std::string_view name : TableDataClassCode::tableName)
    texts[std::string(name)] = ReadFile("assets/Tables/" + std::string(name) + ".txt");
  std::string anim = ReadFile("assets/Data/ANIMDATA.json");
  if (std::string_view(fault.table) == "ANIMDATA") {
    // Finds the first occurrence only. For the pattern "{" that is the document's first brace,
    // which is how a row can put bytes in front of it or a new entry right after it; such a
    // replacement has to repeat the brace.
    const std::size_t at = anim.find(fault.linePrefix);
    // Fails when the text to replace has left the document, since the run would then test no fault
    // at all.
    ASSERT_NE(at, std::string::npos);
    anim.replace(at, std::string_view(fault.linePrefix).size(), fault.value);
  } else {
    texts[fault.table] = EditLine(texts[fault.table], fault);
  }
  testing::LogCapture log;  // a planted short line or duplicate is also logged by the parser
  // The texts are moved into the loader, so they must not be read after this call. The edit has to
  // be finished before it.
  TableDataClassCode::InitTablesDataFromTexts(std::move(texts));
  const std::vector<ContentViolation> violations = ValidateGameContent(anim);
  // One matching violation is enough. A single fault may break several rules, so other entries in
  // the list do not fail the case, and neither key nor message is compared.
  const bool found = std::any_of(violations.begin(), violations.end(), [&](const ContentViolation& v) {
    return v.table == fault.wantTable && v.column == fault.wantColumn;
  });
  EXPECT_TRUE(found) << "want " << fault.wantTable << " / " << fault.wantColumn << ", got:\n" << Describe(violations);
}

// The lambda names each run after its row, so a failure shows up as WordInNumber rather than as an
// index.
INSTANTIATE_TEST_SUITE_P(EachRule, ContentFault, ::testing::ValuesIn(kFaults),
                         [](const ::testing::TestParamInfo<FaultCase>& param) { return param.param.name; });

// A bad number is reported at its file, line and column.
TEST_F(ContentValidator, ABadNumberNamesItsLineAndColumn) {
  TableDataClassCode::TextMap texts;
  for (std::string_view name : TableDataClassCode::tableName)
    texts[std::string(name)] = ReadFile("assets/Tables/" + std::string(name) + ".txt");
  // EditLine reads only the prefix, cell and value, so the name and the expected place can stay
  // empty.
  texts["WaveData"] = EditLine(texts["WaveData"], {"", "WaveData", "1\t2\t", 4, "2000000000", "", ""});
  TableDataClassCode::InitTablesDataFromTexts(std::move(texts));
  const std::vector<ContentViolation> violations = ValidateGameContent(ReadFile("assets/Data/ANIMDATA.json"));
  const bool named = std::any_of(violations.begin(), violations.end(), [](const ContentViolation& v) {
    return v.table == "WaveData" && v.key == "line 5" && v.column == "MonsterNum";
  });
  EXPECT_TRUE(named) << Describe(violations);
}

// The rift's table is read like the others: its bad cell is named by line and column.
TEST_F(ContentValidator, ABadRiftCellNamesItsLineAndColumn) {
  TableDataClassCode::TextMap texts;
  for (std::string_view name : TableDataClassCode::tableName)
    texts[std::string(name)] = ReadFile("assets/Tables/" + std::string(name) + ".txt");
  texts["EndlessWave"] = EditLine(texts["EndlessWave"], {"", "EndlessWave", "11\t", 15, "lots", "", ""});
  TableDataClassCode::InitTablesDataFromTexts(std::move(texts));
  const std::vector<ContentViolation> violations = ValidateGameContent(ReadFile("assets/Data/ANIMDATA.json"));
  const bool named = std::any_of(violations.begin(), violations.end(), [](const ContentViolation& v) {
    return v.table == "EndlessWave" && v.key == "line 5" && v.column == "Gold";
  });
  EXPECT_TRUE(named) << Describe(violations);
}

// The shipped tables, with a fault planted when one is given.
TableDataClassCode::TextMap ShippedTexts(const FaultCase* fault = nullptr) {
  TableDataClassCode::TextMap texts;
  for (std::string_view name : TableDataClassCode::tableName)
    texts[std::string(name)] = ReadFile("assets/Tables/" + std::string(name) + ".txt");
  if (fault) texts[fault->table] = EditLine(texts[fault->table], *fault);
  return texts;
}

// Stricter than the searches above: key and message must match too, so it suits tests where the
// exact words of a rule matter.
bool Reports(const std::vector<ContentViolation>& violations, const ContentViolation& want) {
  return std::any_of(violations.begin(), violations.end(), [&](const ContentViolation& v) {
    return v.table == want.table && v.key == want.key && v.column == want.column && v.message == want.message;
  });
}

// Every icon a screen shows maps to an icon of the set, so no card falls
// back to its letter: a fault in a table cell or in the icon map, and where
// it is reported.
struct IconFault {
  const char* name;
  // An empty {} sets every pointer to null, and the test takes a null table to mean that no table
  // is edited.
  FaultCase tableEdit;  // no table: the tables stay as shipped
  // Only the first occurrence in the map is replaced.
  const char* mapFrom;  // text of Data/IconMap replaced, or "" for none
  const char* mapTo;
  ContentViolation want;  // the message is not compared
};

// Each row breaks either a table cell or the map. UpgradeWithoutItsEntry removes the entry
// together with its trailing comma, so the map still parses and the fault is reported at the skill
// that needs the icon. MapThatDoesNotRead turns a brace into a bracket, which makes the JSON
// invalid, so its violation has neither key nor column.
const IconFault kIconFaults[] = {
    {"SkillIconMapsToNothing", {"", "SkillData", "1001\t", 13, "Skill_Nowhere", "", ""}, "", "",
     {"SkillData", "1001", "Icon", ""}},
    {"SkillWithoutIcon", {"", "SkillData", "1046\t", 13, "", "", ""}, "", "", {"SkillData", "1046", "Icon", ""}},
    {"UpgradeWithoutItsEntry", {}, "\"Skill_1061\": {\"icon\": \"boot-stomp\"},", "",
     {"SkillData", "1061", "Icon", ""}},
    {"HeroHeadMapsToNothing", {}, "\"Head_Hero\"", "\"Head_Someone\"", {"HeroData", "1", "Head", ""}},
    {"PropertyMarkMissing", {}, "\"iconProperty_2\"", "\"iconProperty_9\"", {"IconMap", "iconProperty_2", "", ""}},
    {"ScreenIconMissing", {}, "\"GoldMine\"", "\"GoldPit\"", {"IconMap", "GoldMine", "", ""}},
    {"NotANameOfTheSet", {}, "\"fox-head\"", "\"Fox Head.svg\"", {"IconMap", "Skill_1020", "icon", ""}},
    {"TintThatIsNoColour", {}, "\"#ffcc47\"}", "\"gold\"}", {"IconMap", "Head_Hero", "tint", ""}},
    {"MapThatDoesNotRead", {}, "\"icons\": {", "\"icons\": [", {"IconMap", "", "", ""}},
};

class IconFaultTest : public ::testing::TestWithParam<IconFault> {
 protected:
  void TearDown() override { TableDataClassCode::Reset(); }
};

TEST_P(IconFaultTest, IsReportedWhereItIs) {
  const IconFault& fault = GetParam();
  // ShippedTexts takes a null pointer to mean no edit, so rows that only change the map load the
  // tables as shipped.
  TableDataClassCode::TextMap texts = ShippedTexts(fault.tableEdit.table ? &fault.tableEdit : nullptr);
  std::string map = ReadFile("assets/Data/IconMap.json");
  // An empty string means the map stays as it is.
  if (*fault.mapFrom) {
    const std::size_t at = map.find(fault.mapFrom);
    ASSERT_NE(at, std::string::npos) << fault.mapFrom;
    map.replace(at, std::string_view(fault.mapFrom).size(), fault.mapTo);
  }
  TableDataClassCode::InitTablesDataFromTexts(std::move(texts));
  // The edited map is passed as the second argument, so the check runs on this text and not on the
  // shipped one.
  const std::vector<ContentViolation> violations = ValidateGameContent(ReadFile("assets/Data/ANIMDATA.json"), map);
  // Compares the key as well, unlike the table faults, so the report must name the right skill,
  // hero or map entry. The message is left out.
  const bool found = std::any_of(violations.begin(), violations.end(), [&](const ContentViolation& v) {
    return v.table == fault.want.table && v.key == fault.want.key && v.column == fault.want.column;
  });
  EXPECT_TRUE(found) << "want " << fault.want.table << " / " << fault.want.key << " / " << fault.want.column
                     << ", got:\n" << Describe(violations);
}

INSTANTIATE_TEST_SUITE_P(EachIconRule, IconFaultTest, ::testing::ValuesIn(kIconFaults),
                         [](const ::testing::TestParamInfo<IconFault>& param) { return param.param.name; });

// The shipped map names an icon for every skill a player can see, in the
// words of the check (the shipped-content test above fails on it too).
TEST_F(ContentValidator, EveryHeroSkillsIconMapsToAnIcon) {
  TableDataClassCode::InitTablesDataFromTexts(ShippedTexts());
  const std::optional<IconMap> map = IconMap::FromJson(ReadFile("assets/Data/IconMap.json"));
  // FromJson gives an empty optional for a map it cannot read, so this must hold before the loop
  // uses map->.
  ASSERT_TRUE(map.has_value());
  for (const SkillData& skill : TableDataClassCode::SkillDataTable()) {
    if (skill.Id >= 5001) continue;  // the units' own skills show no card
    const IconMapEntry* entry = map->Find(skill.Icon);
    EXPECT_NE(entry, nullptr) << "skill " << skill.Id << "'s icon " << skill.Icon << " maps to no icon";
    // EXPECT_NE does not stop the loop. Without this guard, a skill with no icon could fail a
    // second time for its upgrade icon, although the cause is the same.
    if (entry) {
      EXPECT_NE(map->Find(UpgradeIconName(skill.Icon)), nullptr) << "skill " << skill.Id;
    }
  }
}

class BehaviourNeeds : public ::testing::Test {
 protected:
  void TearDown() override { TableDataClassCode::Reset(); }
};

// The ray family declares the three states of its Action cell; a ray naming two is reported in its words.
TEST_F(BehaviourNeeds, TheRayFamilysActionNeedIsWhatTheCheckReports) {
  // Kept in a local because the iterator found below points into its actions list and is used
  // until the end of the test.
  const SkillContentRules rules = SkillLogic::ContentRules();
  const auto need = std::find_if(rules.actions.begin(), rules.actions.end(),
                                 [](const SkillContentRules::ActionNeed& n) { return n.skillId == kRaySkillId; });
  // The next lines dereference the iterator, so a missing ray need must stop the test here.
  ASSERT_NE(need, rules.actions.end());
  EXPECT_EQ(need->states, 3u);
  // Two states where the need asks for three. The id is written out as 1051, so it has to stay the
  // same skill as kRaySkillId.
  const FaultCase twoStates{"", "SkillData", "1051\t", 14, "rayStart;rayEnd", "", ""};
  TableDataClassCode::InitTablesDataFromTexts(ShippedTexts(&twoStates));
  const std::vector<ContentViolation> violations = ValidateContent(rules, ReadFile("assets/Data/ANIMDATA.json"));
  // The expected message is the need's own why text, so rewording the need does not break this
  // test, but a check that ignores that text does.
  EXPECT_TRUE(Reports(violations, {"SkillData", "1051", "Action", need->why})) << Describe(violations);
}

// The shipped tables meet the battle's needs; changing a declared need changes what they are held to.
struct NeedEdit {
  const char* name;
  // A plain function pointer, so the lambdas in the list below cannot capture anything; whatever
  // they change has to come in through the rules argument.
  void (*edit)(SkillContentRules& rules);
  const char* wantTable;
  const char* wantKey;
  const char* wantColumn;
  const char* wantMessage;
};

// The tables stay as shipped in these cases; only the rules change. Without its own need, the ray
// falls under the general rule, and its shipped Action cell is reported for naming more than one
// state. The added needs ask for more than the shipped cells hold, such as five parts in the
// HitEffect of skill 1001. A SkillLevel record is keyed by skill and level, so 1001_1 is level 1
// of skill 1001.
const NeedEdit kNeedEdits[] = {
    {"RayWithoutItsNeedNamesOneState",
     [](SkillContentRules& r) {
       std::erase_if(r.actions, [](const SkillContentRules::ActionNeed& n) { return n.skillId == kRaySkillId; });
     },
     "SkillData", "1051", "Action", "one animation state only"},
    {"EffectNeed", [](SkillContentRules& r) { r.effects.push_back({1001, SkillContentRules::Cell::HitEffect, 5}); },
     "SkillData", "1001", "HitEffect", "effect needs 5 parts"},
    {"LevelFieldsNeed",
     [](SkillContentRules& r) { r.levels.push_back({1001, SkillContentRules::LevelNeed::Form::Fields, 4}); },
     "SkillLevel", "1001_1", "EffectValue", "needs four fields"},
    {"IdWithoutBehaviour", [](SkillContentRules& r) { r.behaviourIds.erase(1001); }, "SkillData", "1001", "Id",
     "no behaviour has this id"},
};

class BehaviourNeedEdit : public ::testing::TestWithParam<NeedEdit> {
 protected:
  void TearDown() override { TableDataClassCode::Reset(); }
};

TEST_P(BehaviourNeedEdit, IsWhatTheCheckHoldsTheTablesTo) {
  const NeedEdit& change = GetParam();
  // A separate object for each run, so one case's edit does not carry over into the next.
  SkillContentRules rules = SkillLogic::ContentRules();
  change.edit(rules);
  TableDataClassCode::InitTablesDataFromTexts(ShippedTexts());
  const std::vector<ContentViolation> violations = ValidateContent(rules, ReadFile("assets/Data/ANIMDATA.json"));
  EXPECT_TRUE(Reports(violations, {change.wantTable, change.wantKey, change.wantColumn, change.wantMessage}))
      << Describe(violations);
}

INSTANTIATE_TEST_SUITE_P(EachNeed, BehaviourNeedEdit, ::testing::ValuesIn(kNeedEdits),
                         [](const ::testing::TestParamInfo<NeedEdit>& param) { return param.param.name; });

// A family that declares a need of a skill it does not serve has the wrong id.
TEST(BehaviourNeedIds, EveryNeedNamesASkillWithABehaviour) {
  const SkillContentRules rules = SkillLogic::ContentRules();
  // Gathers the ids from the rule lists into one vector, so a single loop can check them. A new
  // kind of need must be added here as well, or its ids go unchecked.
  std::vector<std::int32_t> named(rules.requiredSkills.begin(), rules.requiredSkills.end());
  named.push_back(rules.normalAttackId);
  named.insert(named.end(), rules.bigMoves.begin(), rules.bigMoves.end());
  named.insert(named.end(), rules.passives.begin(), rules.passives.end());
  named.insert(named.end(), rules.resistances.begin(), rules.resistances.end());
  for (const auto& need : rules.properties) named.push_back(need.skillId);
  for (const auto& need : rules.actions) named.push_back(need.skillId);
  for (const auto& need : rules.effects) named.push_back(need.skillId);
  for (const auto& need : rules.levels) named.push_back(need.skillId);
  // A cooldown need names three skills: the skill itself and the upgrades for its cooldown and its
  // duration.
  for (const auto& need : rules.cooldowns)
    named.insert(named.end(), {need.skillId, need.cooldownUpgradeId, need.durationUpgradeId});
  // Only the first skill id of a unit's need is checked.
  for (const auto& need : rules.units) named.push_back(need.firstSkillId);
  // EXPECT lets the loop go on, so one run lists every id without a behaviour.
  for (std::int32_t id : named) EXPECT_TRUE(rules.behaviourIds.contains(id)) << id;
}

TEST(AnimDataByteOrderMark, TheGameReadsTheDocumentAllTheSame) {
  testing::LogCapture log;
  const std::string text = ReadFile("assets/Data/ANIMDATA.json");
  const auto plain = AnimDataClass::FromJson(text, "ANIMDATA");
  // The three bytes are the UTF-8 byte order mark. The validator must report a marked document, as
  // the AnimDataByteOrderMark fault shows, but the parser must still read it and log no error.
  const auto marked = AnimDataClass::FromJson("\xEF\xBB\xBF" + text, "ANIMDATA");
  ASSERT_TRUE(plain && marked);
  for (std::string_view controller : AnimDataClass::kControllerNames) {
    const auto* a = plain->GetAnimDataList(controller);
    const auto* b = marked->GetAnimDataList(controller);
    // Either both lists exist or neither does. ASSERT is needed because the block below tests only
    // a before it dereferences b.
    ASSERT_EQ(a == nullptr, b == nullptr) << controller;
    if (a) {
      // Compares the number of entries, not their contents.
      EXPECT_EQ(a->size(), b->size()) << controller;
    }
  }
  EXPECT_TRUE(log.errors.empty());
}

TEST(ContentValidatorHash, NameHashIsFnv1a) {
  // Both hashes have the top bit set, so as signed 32-bit values they are negative: 0x811C9DC5
  // becomes -2128831035. The cast makes the unsigned constant comparable with the signed result.
  EXPECT_EQ(AnimStateNameHash(""), static_cast<std::int32_t>(0x811C9DC5u));
  EXPECT_EQ(AnimStateNameHash("a"), static_cast<std::int32_t>(0xE40C292Cu));
}

}  // namespace
}  // namespace riftguard
