#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data/save/DefaultPlayerData.h"
#include "data/save/PlayerDataJson.h"
#include "data/save/SaveFitsTables.h"
#include "data/tables/TableDataClassCode.h"

namespace riftguard {
namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SaveFitsTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TableDataClassCode::TextMap texts;
    for (const char* name : {"HeroData", "HeroLevel", "SkillLevel"})
      texts[name] = ReadFile(std::string("assets/Tables/") + name + ".txt");
    TableDataClassCode::InitTablesDataFromTexts(std::move(texts));
  }
  void TearDown() override { TableDataClassCode::Reset(); }

  static PlayerData NewSave() {
    std::string ignored;
    return *ParseSaveText(kDefaultPlayerDataText, ignored);
  }
};

// A save with hero_level 2147483647 or current_heroid 999 fought a battle
// with no hero at all (heroHp 0, no skills), a defeat and no word. Each such
// value is played as the nearest one that the tables serve, with a warning.
TEST_F(SaveFitsTablesTest, AValueTheTablesLackBecomesTheNearestServedOneWithAWarning) {
  struct Case {
    const char* name;
    void (*edit)(PlayerData&);
    std::int32_t heroId, heroLevel, skillLevel;  // of the current hero and of skill 1001, after
  };
  const Case cases[] = {
      {"a level past the table", [](PlayerData& d) { d.heros[0].hero_level = 2147483647; }, 1, 20, 1},
      {"a level below 1", [](PlayerData& d) { d.heros[0].hero_level = -5; }, 1, 1, 1},
      {"an unknown current hero", [](PlayerData& d) { d.current_heroid = 999; }, 1, 1, 1},
      {"an unknown hero owned alone",
       [](PlayerData& d) {
         d.current_heroid = 999;
         d.heros[0].hero_id = 999;
       },
       1, 1, 1},
      {"a skill level past the table", [](PlayerData& d) { d.skills[1].skill_level = 5000; }, 1, 1, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerData data = NewSave();
    c.edit(data);
    const std::vector<std::string> warnings = FitSaveToTables(data);
    EXPECT_FALSE(warnings.empty());
    EXPECT_EQ(data.current_heroid, c.heroId);
    const auto hero = std::find_if(data.heros.begin(), data.heros.end(),
                                   [&](const HerosData& h) { return h.hero_id == data.current_heroid; });
    ASSERT_NE(hero, data.heros.end()) << "the current hero is owned";
    EXPECT_EQ(hero->hero_level, c.heroLevel);
    EXPECT_EQ(data.skills[1].skill_id, 1001);
    EXPECT_EQ(data.skills[1].skill_level, c.skillLevel);
    EXPECT_TRUE(FitSaveToTables(data).empty()) << "fitted once, it fits";
  }
}

TEST_F(SaveFitsTablesTest, ASaveTheTablesServeIsLeftAsItIs) {
  PlayerData data = NewSave();
  data.heros[0].hero_level = 7;
  const PlayerData before = data;
  EXPECT_TRUE(FitSaveToTables(data).empty());
  EXPECT_EQ(data, before);
  TableDataClassCode::Reset();  // no tables: nothing to fit to (their absence is reported apart)
  data.heros[0].hero_level = 2147483647;
  EXPECT_TRUE(FitSaveToTables(data).empty());
}

}  // namespace
}  // namespace riftguard
