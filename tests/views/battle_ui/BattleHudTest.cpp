/*
 * Builds the battle HUD over a running stage 1 and checks that its labels follow the player's gold
 * and the chosen language. Changes go in through PlayerDataClass and LanguageManager, and the
 * results are read from the HUD's own text objects. The language check goes from CN to EN to JP,
 * so that words left over from the first switch are found after the second.
 */
#include <string>

#include <gtest/gtest.h>

#include "views/battle_ui/BattleHudBuilder.h"
#include "views/battle_ui/BattleHudView.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Text.h"
#include "services/localization/LanguageManager.h"
#include "data/save/PlayerDataClass.h"
#include "data/save/S.h"
#include "tests/views/battle_ui/BattleUiFixture.h"

namespace riftguard {
namespace {

class BattleHud : public testing::BattleUiFixture {
 protected:
  BattleHud() : BattleUiFixture("battle-hud") {
    hud = &BuildBattleHud(app.World(), *controller);
    app.Frames(2);
  }
  BattleHudView* hud = nullptr;
};

TEST_F(BattleHud, ShowsTheStageAndFollowsThePlayersGold) {
  EXPECT_EQ(hud->stageText->text, LanguageManager::GetLanguage(427) + " 1");
  PlayerDataClass::SetValueByKey(S::gold, 1234);
  app.Frames(1);
  EXPECT_EQ(hud->goldText->text, "1234");
}

bool HasHanOrKana(const std::string& text) {
  for (const char c : text) {
    // Plain char may be signed, which would make 0xE3 negative and miss the range. UTF-8
    // continuation bytes end at 0xBF, so they cannot match by accident.
    const auto lead = static_cast<unsigned char>(c);
    if (lead >= 0xE3 && lead <= 0xE9) return true;  // U+3000 to U+9FFF
  }
  return false;
}

TEST_F(BattleHud, EveryVisibleLabelFollowsALiveLanguageSwitch) {
  LanguageManager::RegisterFonts(app.App().Resources());
  LanguageManager* languages = LanguageManager::Instance;
  if (!languages) languages = &app.World().CreateGameObject("Languages").AddComponent<LanguageManager>();
  languages->SwitchLanguage(LanguageType::CN);
  app.Frames(2);
  ASSERT_TRUE(HasHanOrKana(hud->stageText->text));

  languages->SwitchLanguage(LanguageType::EN);
  app.Frames(1);
  // Counted so that the loop cannot pass by finding no text at all.
  int labels = 0;
  for (const engine::Text* text : app.World().FindObjectsOfType<engine::Text>()) {
    if (!text->GetGameObject().ActiveInHierarchy() || text->text.empty()) continue;
    ++labels;
    EXPECT_FALSE(HasHanOrKana(text->text)) << text->GetGameObject().Name() << ": " << text->text;
  }
  EXPECT_GT(labels, 5);
  EXPECT_EQ(hud->stageText->text, "Stage 1");

  languages->SwitchLanguage(LanguageType::JP);
  // No frame runs after this switch, so text and font must change within SwitchLanguage itself.
  const engine::Text* bigMove = hud->bigMoveBtn->GetTransform().Find("Label")->GetGameObject().GetComponent<engine::Text>();
  EXPECT_EQ(bigMove->text, LanguageManager::GetLanguage(422, LanguageType::JP));
  EXPECT_EQ(bigMove->font, "Fonts/Japanese");
  EXPECT_EQ(hud->stageText->text, LanguageManager::GetLanguage(427, LanguageType::JP) + " 1");
  languages->SwitchLanguage(LanguageType::CN);
}

}  // namespace
}  // namespace riftguard
