/*
 * Fills a skill detail card through InitBySkillData and reads its labels back, to check the level,
 * name and energy cost it shows and that an unknown id leaves it untouched. The fixture loads the
 * tables and the default save before it builds one card under a canvas, since the card's figures
 * come from both. The colour test stands apart and needs no fixture.
 */
#include <gtest/gtest.h>

#include "views/kit/SkillCardBuilder.h"
#include "views/kit/UISkill.h"
#include "engine/core/object/World.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "services/localization/LanguageManager.h"
#include "data/save/PlayerDataClass.h"
#include "data/tables/TableDataClassCode.h"
#include "tests/support/HeadlessApp.h"
#include "tests/data/tables/LogCapture.h"

namespace riftguard {
namespace {

// The shipped tables and the default save: the hero owns 1001 at level 1.
class SkillCard : public ::testing::Test {
 protected:
  SkillCard() : app("assets", "skill-card") {
    TableDataClassCode::InitTablesData();
    PlayerDataClass::Singleton().settings.isSaveData = false;
    PlayerDataClass::Singleton().InitData();
    engine::GameObject& canvas = app.World().CreateGameObjectWith<engine::RectTransform>("UICanvas");
    canvas.AddComponent<engine::Canvas>();
    card = &BuildSkillDetailCard(app.World(), canvas.GetTransform());
  }
  static std::string Text(const engine::Handle<engine::Text>& label) { return label.Get() ? label->text : "<none>"; }

  testing::HeadlessApp app;
  UISkill* card = nullptr;
};

TEST_F(SkillCard, LevelZeroMeansTheOwnedLevelOrOne) {
  PlayerDataClass::GetOneSkillsData(1001)->skill_level = 3;
  struct Case {
    std::int32_t id, asked, shown;
  };
  // 1001 is owned at level 3: asking for 0 shows 3, while asking for 2 shows 2. 1002 is not owned,
  // so 0 falls back to 1 and skillData stays empty.
  for (const Case c : {Case{1001, 0, 3}, Case{1002, 0, 1}, Case{1001, 2, 2}}) {
    SCOPED_TRACE(c.id * 10 + c.asked);
    card->InitBySkillData(c.id, c.asked);
    EXPECT_EQ(card->Level(), c.shown);
    EXPECT_EQ(Text(card->lvText), std::to_string(c.shown));
    const SkillData& row = TableDataClassCode::SkillDataTable().At(c.id);
    EXPECT_EQ(Text(card->skillNameText), LanguageManager::GetLanguage(row.Name));
    EXPECT_EQ(Text(card->costMpText), std::to_string(row.CostEnergy));
    EXPECT_EQ(card->skillData.has_value(), c.id == 1001);
  }
}

TEST_F(SkillCard, AnUnknownIdIsLoggedAndLeavesTheCardAsItWas) {
  card->InitBySkillData(1001, 0);
  const std::string name = Text(card->skillNameText);
  // Capture starts after the valid fill, so the one expected error can come from the two calls
  // below alone.
  testing::LogCapture log;
  card->InitBySkillData(987654, 0);
  card->InitBySkillData(0, 0);
  ASSERT_EQ(log.errors.size(), 1u) << "id 0 is no card at all";
  EXPECT_EQ(log.errors[0], "表中未找到技能数据：987654");
  EXPECT_EQ(Text(card->skillNameText), name);
  EXPECT_EQ(card->skillTableData->Id, 1001);
}

TEST(SkillCardColors, OutOfRangeRanksAndPropertiesTakeTheNearestEnd) {
  EXPECT_EQ(RankColor(-1), RankColor(0));
  EXPECT_EQ(RankColor(9), RankColor(3));
  EXPECT_EQ(PropertyColor(7), PropertyColor(2));
  // Guards the checks above: a lookup that gave one colour for every rank would pass them too.
  EXPECT_NE(RankColor(1), RankColor(2));
}

}  // namespace
}  // namespace riftguard
