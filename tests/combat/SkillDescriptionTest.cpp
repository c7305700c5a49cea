/*
 * Checks the text of skill cards at three depths: the placeholder formatter alone, descriptions
 * from small tables written here, and descriptions from the shipped tables after a real start.
 * GetSkillDescription has two forms: one takes an id and level and reads the table row, the other
 * takes a live Skill and includes its bought bonuses. Tables, log sink and cached hero numbers are
 * global, so the fixtures set them up and put them back. Collected log lines show whether a lookup
 * failed on the way.
 */
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <tuple>
#include <string>
#include <vector>

#include "data/save/PlayerDataClass.h"
#include "data/save/S.h"
#include "base/DLog.h"
#include "base/GameManager.h"
#include "base/ModuleRoot.h"
#include "app/ModuleTemplate.h"
#include "combat/Skill.h"
#include "base/Util.h"
#include "data/tables/TableDataClassCode.h"
#include "tests/support/HeadlessApp.h"

namespace riftguard {
namespace {

struct FormatCase {
  std::string text;
  std::vector<std::string> args;
  std::string expected;
};

// A placeholder is an index with an optional width: positive pads on the left, negative on the
// right. Anything else is copied unchanged, including an index past the arguments. Doubled braces
// are no escape: in {{0}} the inner part is filled and the outer braces remain.
TEST(SkillDescriptionFormat, FillsWellFormedPlaceholdersAndLeavesTheRestAsWritten) {
  const FormatCase cases[] = {
      {"{0} and {1}, {0}", {"a", "b"}, "a and b, a"},
      {"[{0,4}]", {"7"}, "[   7]"},
      {"[{0,-3}]", {"7"}, "[7  ]"},
      {"[{0,2}]", {"123"}, "[123]"},  // never cut
      {"[{0,3}]", {"伤"}, "[  伤]"},  // padded by characters, not bytes
      {"{2} {0}", {"a"}, "{2} a"},    // past the arguments
      {"{ {0 } {0", {"a"}, "{ {0 } {0"},
      {"}{0}{", {"a"}, "}a{"},
      {"{{0}}", {"a"}, "{a}"},
      {"{x} {0,} {0,x} {-1} {0,4", {"a"}, "{x} {0,} {0,x} {-1} {0,4"},
      {"{0,100000} {12345678901}", {"a"}, "{0,100000} {12345678901}"},  // absurd sizes
      {"", {}, ""},
  };
  for (const FormatCase& c : cases) EXPECT_EQ(Util::FormatText(c.text, c.args), c.expected) << c.text;
}

// A tab goes in only once the line has text, so the first cell must not be empty: {"", "a"} would
// give just "a" and shift the columns. The rows here begin with an id or a column name.
std::string Row(const std::vector<std::string>& cells) {
  std::string line;
  for (const std::string& cell : cells) line += (line.empty() ? "" : "\t") + cell;
  return line + "\n";
}

// The loader's text form has three heading lines, namely names, types and notes, before the data.
// The types and notes are sized from the columns so that the lines stay equally wide.
std::string Table(const std::vector<std::string>& columns, const std::vector<std::vector<std::string>>& rows) {
  std::string text = Row(columns);
  std::vector<std::string> types(columns.size(), "string"), notes(columns.size(), "-");
  text += Row(types) + Row(notes);
  for (const auto& row : rows) text += Row(row);
  return text;
}

std::string Green(const std::string& number) { return "<color=#00FF00>" + number + "</color>"; }

// A handful of skills with their own templates (Chinese column), over a
// hero whose basic damage is 33.
class SkillDescriptionTest : public ::testing::Test {
 protected:
  std::vector<std::string> logged;

  void SetUp() override {
    // Installed before the tables load, so a complaint during loading also ends up in logged and
    // fails the tests that expect it empty.
    DLog::SetSink([this](LogLevel, const std::string& text) { logged.push_back(text); });
    const std::vector<std::string> skillColumns = {
        "Id", "Type", "Property", "Rank", "Name", "Detail", "CostEnergy", "ReleaseType", "ReleaseRange",
        "UpgradeLevelMax", "RoguelikeLevelMax", "PreID", "ExcludeID", "Icon", "Action", "ReleaseEffect",
        "PointEffect", "BulletEffect", "HitEffect"};
    // The 19 cells match skillColumns by position: 0 is Id, 1 Type and 5 Detail, the id of the
    // text in GLocalization. The listed number columns get "0", while those from ExcludeID on stay
    // empty. A new column needs changes in both places.
    auto skill = [](int id, int type, int detail) {
      std::vector<std::string> row(19, "");
      row[0] = std::to_string(id);
      row[1] = std::to_string(type);
      row[5] = std::to_string(detail);
      for (int i : {2, 3, 4, 6, 7, 8, 9, 10, 11}) row[static_cast<std::size_t>(i)] = "0";
      return row;
    };
    // SkillId Level AttackRange DamageValue DurationValue CD EffectValue ShowValue EnergyValue BuffID
    const std::vector<std::vector<std::string>> levels = {
        {"101", "1", "1|90,3", "150", "1.5", "3", "0.5;7", "x", "2", ""},
        {"103", "1", "0|2.5", "100", "0", "0", "", "", "0", ""},
        {"104", "1", "", "100", "0", "0", "", "", "0", ""},
        {"105", "1", "", "0", "0", "0", "50;20", "", "0", ""},
        {"1013", "1", "0|2", "100", "4", "12", "0.5", "", "5", ""},
        {"1020", "1", "", "0", "0", "20", "50;20;2", "", "0", ""},
        {"1038", "1", "0|3", "0", "0", "10", "", "30;4", "0", ""},
        {"1045", "1", "", "0", "8", "30", "40", "", "0", ""},
        {"1070", "1", "0|2", "0", "0", "10", "20", "", "0", ""},
    };
    // SkillId RoguelikeLevel AttackRange DamageValue DurationValue CD EffectValue ShowValue BuffID NeedXp
    const std::vector<std::vector<std::string>> roguelikeLevels = {
        {"102", "1", "1|90,3", "0", "0", "0.5", "", "", "", "10"},
    };
    // The indexes mean range, damage, duration, cooldown, effect value, show value and energy, in
    // that order. Skills 101 and 102 share this text, so their results differ only through their
    // rows and types.
    const std::string all = "R{0} D{1} T{2} C{3} E{4} S{5} N{6}";
    const std::vector<std::vector<std::string>> texts = {
        {"9101", all, "-", "-", "-"},
        {"9103", "{0}", "-", "-", "-"},
        {"9105", "{4,1} {4,2} [{4,8}]", "-", "-", "-"},
        {"91013", "every {4}s {0}m {1}", "-", "-", "-"},
        {"91020", "{4,1}% {4,2}% x{4,3}", "-", "-", "-"},
        {"91038", "{0}m {5,1}/s {5,2}s", "-", "-", "-"},
        {"91045", "{2}s {4}%", "-", "-", "-"},
        {"91070", "{1}+{4}%", "-", "-", "-"},
    };
    TableDataClassCode::InitTablesDataFromTexts({
        {"SkillData", Table(skillColumns, {skill(101, 1, 9101), skill(102, 5, 9101), skill(103, 1, 9103),
                                           skill(104, 1, 9103), skill(105, 1, 9105), skill(1013, 1, 91013),
                                           skill(1020, 1, 91020), skill(1038, 1, 91038), skill(1045, 1, 91045),
                                           skill(1070, 1, 91070)})},
        {"SkillLevel", Table({"SkillId", "Level", "AttackRange", "DamageValue", "DurationValue", "CD", "EffectValue",
                              "ShowValue", "EnergyValue", "BuffID"},
                             levels)},
        {"RoguelikeLevel", Table({"SkillId", "RoguelikeLevel", "AttackRange", "DamageValue", "DurationValue", "CD",
                                  "EffectValue", "ShowValue", "BuffID", "NeedXp"},
                                 roguelikeLevels)},
        {"GLocalization", Table({"Id", "Chinese", "English", "TraditionalChinese", "Japanese"}, texts)},
    });
    // Damage cells are percentages of this number. With 33, results such as 49.5 and 9.9 fall
    // between whole numbers and show the rounding.
    Util::curHeroBasicDamage = 33.f;
  }
  // The sink captures this fixture, so it must be gone before the fixture is; tables and damage
  // are cleared so that later tests don't inherit them.
  void TearDown() override {
    DLog::SetSink(nullptr);
    TableDataClassCode::Reset();
    Util::curHeroBasicDamage = 0.f;
  }
};

struct TableFormCase {
  int skillID;
  std::string expected;
};

TEST_F(SkillDescriptionTest, TableFormFillsTheLevelRow) {
  // A sector range reads shape, angle and radius: "1|90,3" is 90 degrees and radius 3. Skill 102
  // has its row only in the roguelike table, which has no energy column, hence N0.
  const TableFormCase cases[] = {
      {101, "R90 D50 T1.5 C3 E0.5;7 Sx N2"},  // a sector shows its angle; 33 x 150% = 49.5 -> 50
      {102, "R3 D0 T0 C0.5 E S N0"},          // a roguelike sector its radius
      {103, "2.5"},
      {104, ""},                              // no range text
      {105, "50 20 [   50;20]"},              // a field past the last stays for the padded whole
      {1038, "3m 10/s 4s"},                   // 33 x 30% = 9.9 -> 10 poison a second
  };
  for (const TableFormCase& c : cases) EXPECT_EQ(Util::GetSkillDescription(c.skillID, 1), c.expected) << c.skillID;
  // Even the skill with no range text must stay silent: an empty cell is not an error.
  EXPECT_TRUE(logged.empty());
}

TEST_F(SkillDescriptionTest, AMissingSkillOrLevelGivesNothingAndNamesBoth) {
  EXPECT_EQ(Util::GetSkillDescription(999, 1), "");
  EXPECT_EQ(Util::GetSkillDescription(101, 9), "");
  EXPECT_EQ(Util::GetSkillDescription(102, 2), "");
  // Exactly one line per failed lookup. The assertion has to stop the test here, since the loop
  // below indexes three entries.
  ASSERT_EQ(logged.size(), 3u);
  for (const auto& [line, id, level] : {std::tuple{logged[0], "999", "1"}, std::tuple{logged[1], "101", "9"},
                                        std::tuple{logged[2], "102", "2"}}) {
    // The number is searched together with the word in front of it (skill, and level on the next
    // line), so a matching digit elsewhere in the message doesn't count.
    EXPECT_NE(line.find(std::string("技能") + id), std::string::npos) << line;
    EXPECT_NE(line.find(std::string("等级") + level), std::string::npos) << line;
  }
}

// The function writes bonuses straight into the skill's extras, standing in for purchases without
// running any talent.
struct LiveCase {
  int skillID;
  std::function<void(Parameter&)> bought;
  std::string expected;
};

TEST_F(SkillDescriptionTest, LiveFormShowsEveryBonusInGreen) {
  // Bonuses add to the row before rounding: for 101, 150 + 10 = 160 % of 33 is 52.8, shown as 53.
  // Cooldown is the exception and is subtracted, 3 - 0.5 = 2.5. Green isn't limited to changed
  // numbers: 1013 gains only radius, yet its interval and damage are green too, while the raw
  // "0.5;7" and "x" of 101 stay plain.
  const LiveCase cases[] = {
      {1013, [](Parameter& p) { p.radius = 1.f; }, "every " + Green("0.5") + "s " + Green("3") + "m " + Green("33")},
      {101, [](Parameter& p) { p.angle = 30.f; p.damage = 10.f; p.duration = 1.f; p.cd = 0.5f; },
       "R" + Green("120") + " D" + Green("53") + " T" + Green("2.5") + " C" + Green("2.5") + " E0.5;7 Sx N" +
           Green("2")},
      {104, [](Parameter&) {}, Green("-1")},  // no range: its radius
      {1020, [](Parameter& p) { p.limit = 1; }, Green("50") + "% " + Green("20") + "% x" + Green("3")},
      // 10 a second from the show value, +50% bought: 15; 4 s + 2 s.
      {1038, [](Parameter& p) { p.buffDamage = 50.f; p.duration = 2.f; },
       Green("3") + "m " + Green("15") + "/s " + Green("6") + "s"},
      {1045, [](Parameter& p) { p.inheritanceDamage = 10.f; }, Green("8") + "s " + Green("50") + "%"},
      {1070, [](Parameter& p) { p.buffDamage = 5.f; }, Green("0") + "+" + Green("25") + "%"},
  };
  for (const LiveCase& c : cases) {
    // The skill has no owner, so the 33 can only come from the cached hero damage. A fresh skill
    // per case keeps bonuses from leaking into the next.
    Skill skill(c.skillID, 1, nullptr);
    c.bought(skill.additionalExtraCtrl);
    EXPECT_EQ(Util::GetSkillDescription(skill), c.expected) << c.skillID;
  }
  EXPECT_TRUE(logged.empty());
}

// The shipped tables through the shell, as the game starts.
class ShippedSkillDescriptionTest : public ::testing::Test {
 protected:
  testing::HeadlessApp app{"assets", "descriptions"};
  std::vector<std::string> logged;

  void SetUp() override {
    DLog::SetSink([this](LogLevel, const std::string& text) { logged.push_back(text); });
    RegisterModuleTemplate(app.App().Resources(), ShellSettings{});
    // A fatal failure in SetUp skips the test body but still runs TearDown, so the globals are
    // restored either way.
    ASSERT_NE(ModuleRoot::Singleton(), nullptr);
    app.Frames(3);  // the first launch copies the save, then the shell's first frame
  }
  void TearDown() override {
    // Members are destroyed in reverse order, so logged goes before the app. The sink must be
    // dropped here, or a line logged while the app shuts down would be written to a dead vector.
    DLog::SetSink(nullptr);
    TableDataClassCode::Reset();
    Util::curHeroLevel = 1;
    Util::curHeroBasicDamage = 0.f;
  }
};

TEST_F(ShippedSkillDescriptionTest, TheShellCachesTheSavedHeroAtStart) {
  const auto heroId = PlayerDataClass::GetValueByKey<std::int32_t>(S::current_heroid);
  const HerosData* hero = PlayerDataClass::GetOneHerosData(heroId);
  ASSERT_NE(hero, nullptr);
  // The level row is keyed by hero and level together; both come from the save, so the expected
  // damage is worked out independently of the cached value.
  const HeroLevel* level = TableDataClassCode::HeroLevelTable().Find(TableKey(heroId, hero->hero_level));
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(Util::curHeroLevel, hero->hero_level);
  EXPECT_EQ(Util::curHeroBasicDamage, static_cast<float>(level->Damage));
  // Zero is what the fixtures leave behind, so a positive value shows that the start itself filled
  // the cache.
  EXPECT_GT(Util::curHeroBasicDamage, 0.f);
}

TEST_F(ShippedSkillDescriptionTest, EveryDescribedSkillFillsEveryPlaceholderInEveryLanguage) {
  // Unfilled placeholders are left in the text as written, so an opening brace followed by a digit
  // betrays a missing argument.
  const std::regex leftover(R"(\{[0-9])");
  for (LanguageType language : {LanguageType::CN, LanguageType::EN, LanguageType::TR, LanguageType::JP}) {
    GameManager::Instance->languageType = language;
    for (const SkillData& skill : TableDataClassCode::SkillDataTable()) {
      if (skill.Detail == 0) continue;  // monster skills have no card
      const auto type = static_cast<SkillType>(skill.Type);
      const bool roguelike = type == SkillType::SkillTalent || type == SkillType::RoguelikeSkill;
      // Talents and roguelike skills take their levels from another table with its own maximum.
      // Asking beyond the right maximum would return an empty text and log a line.
      const int maxLevel = roguelike ? skill.RoguelikeLevelMax : skill.UpgradeLevelMax;
      for (int level = 1; level <= maxLevel; ++level) {
        const std::string text = Util::GetSkillDescription(skill.Id, level);
        EXPECT_FALSE(text.empty()) << skill.Id << " at " << level << " in " << LanguageName(language);
        EXPECT_FALSE(std::regex_search(text, leftover)) << text << " in " << LanguageName(language);
      }
    }
  }
  // The streamed message is evaluated only when the check fails, so front() isn't called on an
  // empty vector.
  EXPECT_TRUE(logged.empty()) << logged.front();
}

}  // namespace
}  // namespace riftguard
