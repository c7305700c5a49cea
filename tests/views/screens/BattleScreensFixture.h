#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "combat/BattleScene.h"
#include "combat/GameController.h"
#include "engine/core/object/World.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/RectTransform.h"
#include "combat/BattleTemplates.h"
#include "presentation/ModelController.h"
#include "data/save/PlayerDataClass.h"
#include "views/screens/AdView.h"
#include "views/screens/BattleScreens.h"
#include "base/GameManager.h"
#include "base/UiLayout.h"
#include "combat/Skill.h"
#include "combat/SkillTypes.h"
#include "base/Util.h"
#include "data/tables/TableDataClassCode.h"
#include "tests/support/AdVideos.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/StageOneBattle.h"
#include "ui/view/BaseViewControlCenter.h"

namespace riftguard::testing {

// Stage 1 running on the shipped tables with the battle screens on a
// canvas, hooked to the controller as the battle scene hooks them.
class BattleScreensTest : public ::testing::Test {
 protected:
  BattleScreensTest() : app("assets", "battle-screens") {
    controller = &SetUpStageOne(app, 11);
    engine::GameObject& canvasObject = app.World().CreateGameObjectWith<engine::RectTransform>("UICanvas");
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.referenceResolution = kReferenceResolution;
    canvas.matchWidthOrHeight = kMatchWidthOrHeight;
    center = &canvasObject.AddComponent<BaseViewControlCenter>();
    screens = BuildBattleScreens(app.World(), canvasObject.GetTransform(), *controller);
    // The shell's ad service and prompt, as the module root brings them.
    SDKManager::Configure(QuickAds());
    app.World().CreateGameObject("Ads").AddComponent<SDKManager>();
    prompt = &BuildAdView(app.World(), &canvasObject.GetTransform());
    app.Frames(1);
  }
  ~BattleScreensTest() override {
    EndBattleTables();
    GameManager::OnSelectedRogueLikeEvent = nullptr;
    GameManager::OnGameVictoryEvent = nullptr;
    SDKManager::Configure({});
  }

  Hero& TheHero() { return *controller->hero.Get(); }
  void Seconds(float s) { app.Frames(static_cast<int>(s * 60.f + 0.5f)); }
  void SetXp(std::int32_t xp) { controller->SetXpValue(xp - controller->XpValue); }
  static void Press(engine::Button* button) {
    ASSERT_NE(button, nullptr);
    button->Invoke();
  }
  engine::Button* ButtonAt(engine::Component& view, const char* path) {
    engine::Transform* at = view.GetTransform().Find(path);
    return at ? at->GetGameObject().GetComponent<engine::Button>() : nullptr;
  }

  // The roguelike candidates of the hero's own skills, in table order.
  std::vector<std::int32_t> Candidates() {
    const std::vector<std::int32_t>& own = TheHero().GetAllSkillIDs();
    std::vector<std::int32_t> ids;
    for (const SkillData& row : TableDataClassCode::SkillDataTable())
      if (std::find(own.begin(), own.end(), row.PreID) != own.end() &&
          static_cast<SkillType>(row.Type) == SkillType::RoguelikeSkill)
        ids.push_back(row.Id);
    return ids;
  }
  // Every candidate outside `keep` counts as bought to its top level, so
  // the next opening's pool holds `keep` alone.
  void LimitPoolTo(const std::set<std::int32_t>& keep) {
    Hero& hero = TheHero();
    for (std::int32_t id : Candidates())
      if (!keep.contains(id))
        hero.RogueSkills[id] = Skill::Create(id, TableDataClassCode::SkillDataTable().At(id).RoguelikeLevelMax, &hero);
  }

  HeadlessApp app;
  GameController* controller = nullptr;
  BaseViewControlCenter* center = nullptr;
  BattleScreens screens;
  AdView* prompt = nullptr;
};

}  // namespace riftguard::testing
