/*
 * Builds the battle HUD over the fixture's controller and checks that its texts show the stage and
 * the player's gold.
 */
#include <string>

#include <gtest/gtest.h>

#include "battle_ui/BattleHudBuilder.h"
#include "battle_ui/BattleHudView.h"
#include "engine/core/ui/Text.h"
#include "localization/LanguageManager.h"
#include "save/PlayerDataClass.h"
#include "save/S.h"
#include "tests/battle_ui/BattleUiFixture.h"

namespace riftguard {
namespace {

class BattleHud : public testing::BattleUiFixture {
 protected:
  BattleHud() : BattleUiFixture("battle-hud") {
    hud = &BuildBattleHud(app.World(), *controller);
    // Lets the view run before its texts are read.
    app.Frames(2);
  }
  BattleHudView* hud = nullptr;
};

TEST_F(BattleHud, ShowsTheStageAndFollowsThePlayersGold) {
  EXPECT_EQ(hud->stageText->text, LanguageManager::GetLanguage(427) + " 1");
  // Writes the saved value and not the view; the HUD has to pick it up within one frame.
  PlayerDataClass::SetValueByKey(S::gold, 1234);
  app.Frames(1);
  EXPECT_EQ(hud->goldText->text, "1234");
}

}  // namespace
}  // namespace riftguard
