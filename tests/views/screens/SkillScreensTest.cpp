/*
 * Drives the skill screens of the main scene with simulated touches and checks both what the
 * widgets show and what lands in the player's data. The base fixture loads the start scene, waits
 * for the home screen and gives the player a known set of skills; derived fixtures start on a
 * named view or go on to the hero screen's skill choice. The tests write to the shared
 * PlayerDataClass, step frames so that the views catch up, then read both sides back. Looped cases
 * share one running app, so each sets the state it depends on first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "views/kit/UISkill.h"
#include "engine/core/ui/Image.h"
#include "views/kit/ScreenTexts.h"
#include "views/kit/ScreenKit.h"
#include "engine/core/input/PlatformEvent.h"
#include "engine/core/object/World.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/ScrollRect.h"
#include "engine/core/ui/Text.h"
#include "engine/core/ui/Toggle.h"
#include "engine/core/ui/ToggleGroup.h"
#include "services/localization/LanguageManager.h"
#include "data/save/PlayerDataClass.h"
#include "data/save/S.h"
#include "views/screens/AdView.h"
#include "views/screens/CharacterView.h"
#include "views/screens/CollegeView.h"
#include "views/screens/MainView.h"
#include "views/screens/SelectSkillView.h"
#include "views/screens/LocalAdScreen.h"
#include "views/screens/SkillCell.h"
#include "views/screens/SkillCellList.h"
#include "views/screens/SkillCollectionView.h"
#include "meta/SkillFigures.h"
#include "views/screens/TalentSkillCell.h"
#include "views/screens/TipsView.h"
#include "views/screens/TransformSkillCell.h"
#include "views/screens/UpgradeSkillView.h"
#include "base/DLog.h"
#include "app/GameScenes.h"
#include "app/ModuleTemplate.h"
#include "data/tables/TableDataClassCode.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/Taps.h"
#include "ui/list/VirtualList.h"

namespace riftguard {
namespace {

TEST(SkillGrid, CellsAreAtLeast25AndWholeLinesAboveIt) {
  struct Case {
    int shown, cells;
  };
  // The count rounds up to whole lines of five and never drops below 25: 26 skills need 30 cells,
  // 31 need 35.
  for (const Case& c : {Case{0, 25}, Case{7, 25}, Case{25, 25}, Case{26, 30}, Case{30, 30}, Case{31, 35}}) {
    SCOPED_TRACE(c.shown);
    EXPECT_EQ(SkillCellList::GridCellCount(c.shown), c.cells);
  }
}

// The main scene "Start" with a player who owns seven active skills (three
// equipped by default), driven by touches on the skill screens.
class SkillScreens : public ::testing::Test {
 protected:
  explicit SkillScreens(const std::string& startView = "")
      : app("assets", "skill-screens", testing::HeadlessApp::FixedStart(), /*draw=*/false) {
    ShellSettings settings;
    settings.isOpenGuide = false;  // the tutorial has its own tests
    // Templates and scenes are registered and the start view is chosen before the load, because
    // the scene is looked up by name and builds its screens from them.
    RegisterModuleTemplate(app.App().Resources(), settings);
    RegisterGameScenes(app.World());
    SetStartView(startView);
    app.World().LoadSceneAsync(kStartScene);
    // The load is asynchronous, so Home() can be null at first. The loop steps up to 30 frames and
    // stops as soon as the home screen reports ready.
    for (int frame = 0; frame < 30 && !(Home() && Home()->Ready()); ++frame) app.Frames(1);
    app.Frames(2);
    // These four stay unequipped and fill the grid in the tests below. The braces give id, level
    // and pieces; a skill already in the save is not added twice.
    for (std::int32_t id : {1020, 1026, 1032, 1058})
      if (!PlayerDataClass::IfContainsSkillData(id)) PlayerDataClass::AddSkillsData({id, 1, 0});
    // equip_skills lists skill ids in slot order, separated by semicolons, with 0 for an empty
    // slot that has a filled one after it.
    SetHero(1, "1001;1013;1007");
  }

  // Looked up afresh on each call and null until the scene has built it. The accessors below
  // dereference it, so they need a loaded scene.
  MainView* Home() { return app.World().FindObjectOfType<MainView>(); }
  SkillCollectionView* Collection() { return Home()->skillView.Get(); }
  SkillCellList& List() { return *Collection()->cellList.Get(); }
  UpgradeSkillView& Upgrade() { return *Collection()->upgradeSkillView.Get(); }
  VirtualList& Grid() { return *List().m_listView.Get(); }
  SkillCell& Slot(std::size_t i) { return *List().skillCells.at(i).Get(); }
  // The result of the cast is dereferenced unchecked, so the index must belong to a cell the list
  // currently holds.
  SkillCell& GridCell(int i) { return *dynamic_cast<SkillCell*>(Grid().CellAt(i)); }
  HerosData& Hero() { return *PlayerDataClass::GetOneHerosData(1); }
  static std::int32_t Gold() { return PlayerDataClass::GetValueByKey<std::int32_t>(S::gold); }
  static SkillsData& Owned(std::int32_t id) { return *PlayerDataClass::GetOneSkillsData(id); }
  // Gives the ids in the order the grid shows them, so comparisons check sorting as well as
  // content.
  std::vector<std::int32_t> ShownIds() {
    std::vector<std::int32_t> ids;
    for (const SkillsData& s : List().ShownSkills()) ids.push_back(s.skill_id);
    return ids;
  }

  // Edits a copy so that the hero's other fields survive, then hands it to ChangeHerosData instead
  // of writing the stored record in place.
  void SetHero(std::int32_t level, const std::string& equip) {
    HerosData hero = Hero();
    hero.hero_level = level;
    hero.equip_skills = equip;
    PlayerDataClass::ChangeHerosData(hero);
  }
  // The collection rebuilds on every change of the skills.
  void TouchSkills() { PlayerDataClass::ChangeSkillsData(Owned(1001)); }
  void SetSkill(std::int32_t id, std::int32_t level, std::int32_t pieces) {
    PlayerDataClass::ChangeSkillsData({id, level, pieces});
  }
  // The 30 frames leave time for the collection to open before its cells are read or touched.
  void OpenCollection() {
    Tap(*testing::ButtonIn(*Home(), "SkillButton"));
    app.Frames(30);
  }

  // Rects are in canvas units but touch events take screen points, so the canvas scale is applied:
  // at a factor of 2, (100, 50) becomes (200, 100). The component must sit under a canvas.
  glm::vec2 ToScreen(const engine::Component& on, glm::vec2 canvasPoint) {
    const engine::Canvas* canvas = on.GetGameObject().GetComponentInParent<engine::Canvas>();
    return canvasPoint * canvas->ScaleFactor(app.Platform().ScreenSize());
  }
  // WorldRect gives a corner and a size, so half the size is added: x 10 and width 40 give 30.
  static glm::vec2 Centre(const engine::Component& c) {
    const engine::Rect r = static_cast<const engine::RectTransform&>(c.GetTransform()).WorldRect();
    return {r.x + r.width / 2.f, r.y + r.height / 2.f};
  }
  // A finger drags from one canvas point to another and lets go.
  void Drag(const engine::Component& on, glm::vec2 from, glm::vec2 to) {
    using engine::PlatformEvent;
    using engine::PlatformEventKind;
    // The press gets a frame of its own, so it is handled at the starting point before the finger
    // moves.
    app.Platform().Push(PlatformEvent::TouchEvent(PlatformEventKind::TouchDown, 0, ToScreen(on, from)));
    app.Frames(1);
    // Ten equal steps, one per frame, make a steady drag instead of a jump. From 0 to 200 the
    // finger stops at 20, 40 and so on, and the tenth step lands exactly on the target.
    for (int step = 1; step <= 10; ++step) {
      const glm::vec2 at = from + (to - from) * (static_cast<float>(step) / 10.f);
      app.Platform().Push(PlatformEvent::TouchEvent(PlatformEventKind::TouchMove, 0, ToScreen(on, at)));
      app.Frames(1);
    }
    app.Platform().Push(PlatformEvent::TouchEvent(PlatformEventKind::TouchUp, 0, ToScreen(on, to)));
    app.Frames(2);
  }
  // The drag starts at the centre of the card as it lies now, so the cell has to be laid out and
  // within reach of a touch.
  void DragGridCard(int index, glm::vec2 to) {
    UISkill& card = *GridCell(index).uiSkill.Get();
    Drag(card, Centre(card), to);
  }
  // Works on any component, such as a toggle, where Tap needs a Button. Down and up hit the same
  // point with no move between, so it cannot be taken for a drag.
  void TapAt(const engine::Component& on) {
    using engine::PlatformEvent;
    using engine::PlatformEventKind;
    app.Platform().Push(PlatformEvent::TouchEvent(PlatformEventKind::TouchDown, 0, ToScreen(on, Centre(on))));
    app.Frames(1);
    app.Platform().Push(PlatformEvent::TouchEvent(PlatformEventKind::TouchUp, 0, ToScreen(on, Centre(on))));
    app.Frames(1);
  }
  void Tap(const engine::Button& button) { testing::TapButton(app, button); }

  testing::HeadlessApp app;
};

TEST_F(SkillScreens, TheDoorOpensTheCollectionWithTheGuidesNames) {
  OpenCollection();
  ASSERT_TRUE(testing::Showing(Collection()));
  EXPECT_EQ(Slot(0).skillID, 1001);
  EXPECT_EQ(Slot(2).skillID, 1007);
  EXPECT_EQ(Slot(3).skillID, 0);
  EXPECT_TRUE(Slot(3).addPanel.Get()->ActiveSelf());
  EXPECT_TRUE(Slot(4).lockPanel.Get()->ActiveSelf()) << "slot 5 is locked below hero level 5";
  // The expected text is built by putting 5 in place of the three characters "{0}". If text 124
  // lost its placeholder, find would return npos and replace would throw.
  EXPECT_EQ(Slot(4).unlockLvText.Get()->text, LanguageManager::GetLanguage(124).replace(
                                                   LanguageManager::GetLanguage(124).find("{0}"), 3, "5"));
  EXPECT_EQ(ShownIds(), (std::vector<std::int32_t>{1020, 1026, 1032, 1058})) << "owned, active, not equipped";
  // Four skills still make the minimum grid of 25 cells, and with that grid vertical scrolling is
  // off.
  EXPECT_EQ(Grid().ItemCount(), 25);
  EXPECT_FALSE(List().m_scrollRect.Get()->vertical);
  // World().Find looks objects up by name, so renaming the first slot's card or the first grid
  // card breaks whoever finds them this way.
  EXPECT_EQ(app.World().Find("SkillSlot1"), &Slot(0).uiSkill.Get()->GetGameObject());
  EXPECT_EQ(app.World().Find("SkillGrid"), &GridCell(0).uiSkill.Get()->GetGameObject());
  EXPECT_EQ(GridCell(0).skillID, 1020);
  EXPECT_EQ(GridCell(4).skillID, 0) << "the rest of the grid is empty";
}

TEST_F(SkillScreens, DraggingACardOntoASlotEquipsSwapsOrIsRefused) {
  OpenCollection();
  struct Case {
    const char* name;
    std::int32_t heroLevel;
    int slot;  // -1: dropped on the grid, far from every slot
    std::string equipAfter;
  };
  // An equipped skill goes to the index it was dropped on. Index 3 simply extends the list, index
  // 0 replaces 1001, and index 4 writes a 0 for the skipped fourth slot so that 1020 keeps its
  // place.
  for (const Case& c : {Case{"onto the empty fourth slot", 1, 3, "1001;1013;1007;1020"},
                        Case{"onto a filled slot: the two change places", 1, 0, "1020;1013;1007"},
                        Case{"onto the fifth slot, past an empty fourth", 5, 4, "1001;1013;1007;0;1020"},
                        Case{"onto the locked fifth slot", 4, 4, "1001;1013;1007"},
                        Case{"outside every slot", 1, -1, "1001;1013;1007"}}) {
    SCOPED_TRACE(c.name);
    SetHero(c.heroLevel, "1001;1013;1007");
    // SetHero writes the hero alone. Writing a skill back unchanged makes the collection rebuild,
    // which undoes the previous case's equipment on screen.
    TouchSkills();
    app.Frames(20);
    ASSERT_EQ(GridCell(0).skillID, 1020);
    std::vector<std::string> logs;
    // The listener holds logs by reference, so it has to be removed before this pass of the loop
    // ends and the vector is destroyed.
    const auto token = DLog::AddOnLog([&](LogLevel, const std::string& text) { logs.push_back(text); });
    // Slot -1 aims at the middle of the fourteenth grid cell, which is a drop inside the grid.
    const glm::vec2 target = c.slot >= 0 ? List().SlotCanvasPosition(static_cast<std::size_t>(c.slot))
                                         : Centre(*GridCell(13).uiSkill.Get());
    DragGridCard(0, target);
    DLog::RemoveOnLog(token);

    EXPECT_EQ(Hero().equip_skills, c.equipAfter);
    EXPECT_EQ(GridCell(0).uiSkill.Get()->GetTransform().Parent(), &GridCell(0).GetTransform())
        << "the card is back under its cell";
    const bool equipped = c.equipAfter != "1001;1013;1007";
    // Binding the returned vector to a const reference keeps it alive to the end of this pass.
    const auto& shown = ShownIds();
    // An equipped skill leaves the grid; after a refused drop it must be there exactly once,
    // neither lost nor doubled.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), 1020), equipped ? 0 : 1);
    if (equipped) {
      EXPECT_EQ(Slot(static_cast<std::size_t>(c.slot)).skillID, 1020);
    }
    if (c.slot == 0) {
      EXPECT_EQ(std::count(shown.begin(), shown.end(), 1001), 1) << "the old skill is back in the grid";
    }
    // The drop on the locked slot must also say why it was refused, not just leave the equipment
    // unchanged.
    if (c.slot == 4 && c.heroLevel < 5) {
      EXPECT_TRUE(std::any_of(logs.begin(), logs.end(), [](const std::string& line) {
        return line.find("技能位置未解锁，不能装备") != std::string::npos;
      }));
    }
  }
  // The skill dropped on the fifth slot stays there once the screen refreshes.
  SetHero(5, "1001;1013;1007;0;1020");
  // The hero was rewritten with the same slots, so this rebuild shows that the 0 is read back as
  // an empty fourth slot and does not shift 1020 forward.
  TouchSkills();
  EXPECT_EQ(Slot(3).skillID, 0);
  EXPECT_EQ(Slot(4).skillID, 1020);
  EXPECT_FALSE(Slot(4).lockPanel.Get()->ActiveSelf());
}

TEST_F(SkillScreens, ALevelBoughtElsewhereOpensTheFifthSlotOnTheNextVisit) {
  SetHero(4, "1001;1013;1007");
  OpenCollection();
  EXPECT_TRUE(Slot(4).lockPanel.Get()->ActiveSelf());
  Tap(*Collection()->closeBtn.Get());
  app.Frames(30);
  SetHero(5, "1001;1013;1007");  // the hero screen writes the hero only
  OpenCollection();
  // No skill changed since the last visit, so the lock can only go if opening the screen looks at
  // the hero's level again.
  EXPECT_FALSE(Slot(4).lockPanel.Get()->ActiveSelf());
  // Goes past the look of the slot: it must accept a card as well, again with a 0 for the empty
  // fourth place.
  DragGridCard(0, List().SlotCanvasPosition(4));
  EXPECT_EQ(Hero().equip_skills, "1001;1013;1007;0;1020");
}

TEST_F(SkillScreens, AFilterShowsOnePropertyByIdAndASwapKeepsTheOtherPropertyOut) {
  OpenCollection();
  // Toggle 0 stands for every property, so the toggles run one ahead of the selected index: toggle
  // 3 selects index 2, and toggle 0 gives -1, no filter.
  engine::Toggle& botany = *List().skillFilterToggles.at(3).Get();
  TapAt(botany);
  app.Frames(20);
  EXPECT_EQ(List().CurSelectedIndex(), 2);
  EXPECT_EQ(ShownIds(), (std::vector<std::int32_t>{1020, 1026}));
  // 1001 is a lightning skill: swapped out under the botany filter it does not show.
  DragGridCard(0, List().SlotCanvasPosition(0));
  // 1020 moves into the slot and 1001 fails the filter, so the list shrinks from two entries to
  // one and 1026 moves up to the first cell.
  EXPECT_EQ(Slot(0).skillID, 1020);
  EXPECT_EQ(ShownIds(), (std::vector<std::int32_t>{1026}));
  EXPECT_EQ(GridCell(0).skillID, 1026);

  // The next visit starts with every property again.
  Tap(*Collection()->closeBtn.Get());
  app.Frames(30);
  OpenCollection();
  app.Frames(20);
  // Both the toggles and the index are checked, since a reset of one without the other would show
  // a filter that is not applied.
  EXPECT_TRUE(List().skillFilterToggles.at(0).Get()->IsOn());
  EXPECT_FALSE(botany.IsOn());
  EXPECT_EQ(List().CurSelectedIndex(), -1);
  // 1001 has been unequipped since the swap and now appears first, because the list is sorted by
  // id and not by when a skill joined it.
  EXPECT_EQ(ShownIds(), (std::vector<std::int32_t>{1001, 1026, 1032, 1058}));
}

TEST_F(SkillScreens, ATappedCardOpensItsUpgradeViewWithItsFigures) {
  SetHero(3, "1001;1013;1007");
  OpenCollection();
  Tap(*Slot(0).cardButton.Get());
  app.Frames(30);
  ASSERT_TRUE(testing::Showing(&Upgrade()));
  EXPECT_EQ(Upgrade().SkillID(), 1001);
  EXPECT_EQ(SkillCellList::CurrentSelectedSkill(), 1001);
  // TableKey joins the hero's id and level, here hero 1 at level 3, the level set at the top of
  // the test.
  const std::int32_t heroDamage = TableDataClassCode::HeroLevelTable().At(TableKey(1, 3)).Damage;
  // The skill's value is a percentage of the hero's damage, rounded up. Dividing by 100.0 keeps
  // the fraction for ceil: 50 at 45 percent is 22.5 and shows as 23.
  const auto damageAt = [&](std::int32_t level) {
    return static_cast<std::int32_t>(std::ceil(
        heroDamage * TableDataClassCode::SkillLevelTable().At(TableKey(1001, level)).DamageValue / 100.0));
  };
  EXPECT_EQ(Upgrade().damageText.Get()->text, std::to_string(damageAt(1)));
  EXPECT_EQ(Upgrade().addDamageText.Get()->text, "+" + std::to_string(damageAt(2) - damageAt(1)));
  EXPECT_EQ(Upgrade().rangTipText.Get()->text, LanguageManager::GetLanguage(125)) << "1001 hits a circle";
  EXPECT_EQ(Upgrade().rangText.Get()->text, "2.5");
  // A figure that gains nothing from the next level shows an empty text, not "+0".
  EXPECT_EQ(Upgrade().addCDText.Get()->text, "") << "the cooldown does not grow";
  EXPECT_EQ(Upgrade().upgradeRequiredGoldText.Get()->text, "60");
}

TEST_F(SkillScreens, AnUpgradePaysOrIsRefusedWithItsTip) {
  OpenCollection();
  // Each refusal but the last meets the other conditions, so one reason applies: the case a piece
  // short has gold and hero level to spare. At level 20 with a level 20 hero two limits are
  // reached, and the last level takes precedence.
  struct Case {
    const char* name;
    std::int32_t heroLevel, level, pieces, gold;
    SkillUpgradeOutcome outcome;
    std::int32_t tip;  // text id, 0: none
  };
  // Level 1 of a common skill needs 2 pieces and 60 gold; level 2, 4 and 120.
  for (const Case& c : {Case{"enough of both", 2, 1, 3, 65, SkillUpgradeOutcome::Upgraded, 0},
                        Case{"one piece short", 5, 1, 1, 1000, SkillUpgradeOutcome::ShortOfPieces, 853},
                        Case{"one gold short", 5, 1, 2, 59, SkillUpgradeOutcome::ShortOfGold, 851},
                        Case{"at the hero's level", 2, 2, 10, 1000, SkillUpgradeOutcome::AtHeroLevel, 855},
                        Case{"at the last level", 20, 20, 99999, 100000, SkillUpgradeOutcome::LastLevel, 852}}) {
    SCOPED_TRACE(c.name);
    SetHero(c.heroLevel, "1001;1013;1007");
    SetSkill(1001, c.level, c.pieces);
    PlayerDataClass::SetValueByKey(S::gold, c.gold);
    // The view is filled directly, without being opened by touch, once hero, skill and gold are
    // all in place.
    Upgrade().Init(1001);
    // Clears the last tip, so that one left by the previous case cannot satisfy the check after
    // the press.
    TipsView::ShowTipsView("");
    // Only the last level disables the button. The other refusals leave it pressable, because the
    // press is what raises the tip.
    EXPECT_EQ(Upgrade().upgradeBtn.Get()->interactable, c.outcome != SkillUpgradeOutcome::LastLevel);
    EXPECT_EQ(Upgrade().goCollegeBtn.Get()->GetGameObject().ActiveSelf(), c.outcome == SkillUpgradeOutcome::ShortOfPieces);
    // A refused button is greyed and names its reason before it is pressed.
    EXPECT_EQ(screen::ButtonLabel(*Upgrade().upgradeBtn.Get())->text,
              LanguageManager::GetLanguage(c.tip ? c.tip : text::kUpgrade));
    // The buy colour is kept for an upgrade that would go through; every refusal in the table has
    // another one.
    EXPECT_EQ(Upgrade().upgradeBtn.Get()->GetGameObject().GetComponent<engine::Image>()->color == screen::kBuy,
              c.outcome == SkillUpgradeOutcome::Upgraded);
    // Called directly instead of tapped, so that the outcome itself can be compared, also where
    // the button is disabled.
    EXPECT_EQ(Upgrade().UpgradeSkillClick(), c.outcome);
    const bool raised = c.outcome == SkillUpgradeOutcome::Upgraded;
    EXPECT_EQ(Owned(1001).skill_level, c.level + (raised ? 1 : 0));
    // The price is that of the level being left: 3 pieces less 2 leave 1, and 65 gold less 60
    // leave 5. A refusal must take nothing.
    EXPECT_EQ(Owned(1001).piece_count, c.pieces - (raised ? 2 : 0));
    EXPECT_EQ(Gold(), c.gold - (raised ? 60 : 0));
    EXPECT_EQ(TipsView::LastText(), c.tip ? LanguageManager::GetLanguage(c.tip) : "");
    // A lack of gold also opens the ad view for more gold. It is put away again here so that it
    // does not stay open into the next case.
    if (c.outcome == SkillUpgradeOutcome::ShortOfGold) {
      ASSERT_TRUE(AdView::Instance() && AdView::Instance()->IsOpen());
      EXPECT_EQ(AdView::Instance()->Space(), "AddGold");
      AdView::Instance()->PresentView(false);
      app.Frames(30);
    }
    if (raised) {
      EXPECT_EQ(Upgrade().CurSkillLv(), 2) << "the view shows the new level";
    }
  }
  // The last case ended at the top level, where the price label shows the last-level text instead
  // of a number.
  EXPECT_EQ(Upgrade().upgradeRequiredGoldText.Get()->text, LanguageManager::GetLanguage(852));
}

// Lightning Strike at level 2 with 3 of its 4 pieces, 40 of its 120 gold, the hero at level 2.
TEST_F(SkillScreens, ATapOnARefusedUpgradeShowsItsTipOverTheView) {
  SetHero(2, "1001;1013;1007");
  SetSkill(1001, 2, 3);
  PlayerDataClass::SetValueByKey(S::gold, 40);
  OpenCollection();
  Tap(*Slot(0).cardButton.Get());
  app.Frames(30);
  ASSERT_TRUE(testing::Showing(&Upgrade()));
  // Both pieces and gold are short here, 3 of 4 and 40 of 120; the button names the pieces (853)
  // before the gold (851).
  EXPECT_EQ(screen::ButtonLabel(*Upgrade().upgradeBtn.Get())->text, LanguageManager::GetLanguage(853));
  // The empty tip and the 80 frames let go of anything shown earlier, so the tip checked below
  // comes from the tap.
  TipsView::ShowTipsView("");
  app.Frames(80);
  Tap(*Upgrade().upgradeBtn.Get());
  app.Frames(5);
  EXPECT_EQ(TipsView::LastText(), LanguageManager::GetLanguage(853));
  ASSERT_NE(TipsView::Instance(), nullptr);
  EXPECT_TRUE(testing::Showing(TipsView::Instance()));
  EXPECT_EQ(TipsView::Instance()->text.Get()->text, LanguageManager::GetLanguage(853));
  EXPECT_EQ(Owned(1001).skill_level, 2);

  // Gold won while the view is open lifts a gold refusal at once.
  SetSkill(1001, 1, 2);
  // At hero level 3 with both pieces in hand, the 40 gold against a price of 60 is the one thing
  // still in the way.
  SetHero(3, "1001;1013;1007");
  Upgrade().Init(1001);
  EXPECT_EQ(screen::ButtonLabel(*Upgrade().upgradeBtn.Get())->text, LanguageManager::GetLanguage(851));
  PlayerDataClass::SetValueByKey(S::gold, 500);
  // Init is not called again: within one frame the open view has to notice the gold by itself.
  app.Frames(1);
  EXPECT_EQ(screen::ButtonLabel(*Upgrade().upgradeBtn.Get())->text, LanguageManager::GetLanguage(text::kUpgrade));
}

TEST_F(SkillScreens, TheUpgradeButtonBuysTheLevel) {
  SetHero(3, "1001;1013;1007");
  // Pieces and gold match the price exactly, so the purchase has to succeed at the limit and leave
  // zero of both.
  SetSkill(1001, 1, 2);
  PlayerDataClass::SetValueByKey(S::gold, 60);
  OpenCollection();
  Tap(*Slot(0).cardButton.Get());
  app.Frames(30);
  Tap(*Upgrade().upgradeBtn.Get());
  EXPECT_EQ(Owned(1001).skill_level, 2);
  EXPECT_EQ(Owned(1001).piece_count, 0);
  EXPECT_EQ(Gold(), 0);
  EXPECT_EQ(Slot(0).SkillLevel(), 2) << "the collection follows the skills";
}

TEST_F(SkillScreens, TheGuidesPressRaisesTheSkillTakingOnlyWhatThereIs) {
  OpenCollection();
  struct Case {
    const char* name;
    std::int32_t heroLevel, level, pieces, gold;
    bool raised;
    std::int32_t piecesAfter, goldAfter;
  };
  // On the guide's press pieces and gold are judged separately, and each is taken only if it
  // covers its full price. With 5 pieces and 10 gold, 2 pieces go and the gold stays; with 1 piece
  // and 100 gold, 60 gold goes and the piece stays. The hero's level and the last level still
  // refuse.
  for (const Case& c : {Case{"neither pieces nor gold", 3, 1, 0, 0, true, 0, 0},
                        Case{"pieces but no gold", 3, 1, 5, 10, true, 3, 10},
                        Case{"gold but no pieces", 3, 1, 1, 100, true, 1, 40},
                        Case{"at the hero's level", 1, 1, 5, 100, false, 5, 100},
                        Case{"at the last level", 20, 20, 0, 0, false, 0, 0}}) {
    SCOPED_TRACE(c.name);
    SetHero(c.heroLevel, "1001;1013;1007");
    SetSkill(1001, c.level, c.pieces);
    PlayerDataClass::SetValueByKey(S::gold, c.gold);
    Upgrade().Init(1001);
    Upgrade().UpgradeSkillClick(/*guideClick=*/true);
    EXPECT_EQ(Owned(1001).skill_level, c.level + (c.raised ? 1 : 0));
    EXPECT_EQ(Owned(1001).piece_count, c.piecesAfter);
    EXPECT_EQ(Gold(), c.goldAfter);
  }
}

TEST_F(SkillScreens, AnUnownedDefaultSkillShowsLevelOneAndLeadsToTheCollege) {
  PlayerDataClass::RemoveSkillsData(Owned(1001));
  SetHero(5, "");  // the hero's default skills, 1001 among them
  // Plenty of gold rules out price as the reason for the refusal below.
  PlayerDataClass::SetValueByKey(S::gold, 100000);
  OpenCollection();
  ASSERT_EQ(Slot(0).skillID, 1001);
  Tap(*Slot(0).cardButton.Get());
  app.Frames(30);
  ASSERT_TRUE(testing::Showing(&Upgrade()));
  EXPECT_EQ(Upgrade().CurSkillLv(), 1);
  // With no owned record the pieces count as 0, set against the 2 that level 1 asks for.
  EXPECT_EQ(Upgrade().uiSkill.Get()->pieceText.Get()->text, "0/2");
  EXPECT_FALSE(Upgrade().upgradeBtn.Get()->interactable);
  // Even the guide's press, which forgives missing pieces and gold, must not raise a skill that is
  // not owned, create a record for it or take gold.
  EXPECT_EQ(Upgrade().UpgradeSkillClick(/*guideClick=*/true), SkillUpgradeOutcome::NotOwned);
  EXPECT_FALSE(PlayerDataClass::IfContainsSkillData(1001));
  EXPECT_EQ(Gold(), 100000);
  ASSERT_TRUE(Upgrade().goCollegeBtn.Get()->GetGameObject().ActiveSelf());
  Tap(*Upgrade().goCollegeBtn.Get());
  app.Frames(30);
  EXPECT_TRUE(testing::Showing(Home()->collegeView.Get()));
  // Going to the college has to close both the upgrade view and the collection beneath it, or they
  // would stay over the new screen.
  EXPECT_FALSE(testing::Showing(&Upgrade()));
  EXPECT_FALSE(testing::Showing(Collection()));
  EXPECT_TRUE(testing::Showing(Home())) << "the home screen stays under the college";
}

TEST_F(SkillScreens, ATalentShowsTheFiguresOfItsOwnLevel) {
  // Talent rows stop at level 2: a talent of a skill at level 3 still shows.
  SetHero(5, "1001;1013;1007");
  // The skill is at level 3 and its talent at level 1, so figures read with the skill's level
  // would look for a talent row that does not exist.
  SetSkill(1001, 3, 0);
  PlayerDataClass::AddSkillsData({1002, 1, 0});
  const std::int32_t heroDamage = TableDataClassCode::HeroLevelTable().At(TableKey(1, 5)).Damage;
  const SkillFigures talent = SkillFiguresOf(1002, 1);
  EXPECT_EQ(talent.damage, std::to_string(static_cast<int>(std::ceil(heroDamage * 30 / 100.0))));
  // The gain is the difference of two rounded figures, so it matches what the player sees after
  // upgrading. With a hero damage of 55, 30 percent shows 17 and 45 percent 25, a gain of 8,
  // though 15 percent alone would round up to 9.
  EXPECT_EQ(talent.addDamage, "+" + std::to_string(static_cast<int>(std::ceil(heroDamage * 45 / 100.0)) -
                                                   static_cast<int>(std::ceil(heroDamage * 30 / 100.0))));
  // Without a row for level 3 the figures tied to a level come back empty. The energy cost is
  // still filled, as it belongs to the skill's own row.
  const SkillFigures missing = SkillFiguresOf(1002, 3);
  EXPECT_EQ(missing.damage, "");
  EXPECT_EQ(missing.range, "");
  EXPECT_EQ(missing.cd, "");
  EXPECT_EQ(missing.mp, std::to_string(TableDataClassCode::SkillDataTable().At(1002).CostEnergy));

  OpenCollection();
  Upgrade().Init(1001);
  TalentSkillCell& first = *Upgrade().talentSkillCell.at(0).Get();
  TalentSkillCell& second = *Upgrade().talentSkillCell.at(1).Get();
  EXPECT_EQ(first.SkillID(), 1002);
  EXPECT_TRUE(first.activePanel.Get()->ActiveSelf());
  // The cell's text holds more than the damage, so the figure is searched for within it.
  EXPECT_NE(first.figuresText.Get()->text.find(talent.damage), std::string::npos);
  EXPECT_EQ(second.SkillID(), 1003);
  EXPECT_TRUE(second.noActivePanel.Get()->ActiveSelf()) << "1003 is not owned";
}

// The program's --view option names each skill screen.
class StartView : public SkillScreens, public ::testing::WithParamInterface<const char*> {
 protected:
  // GetParam is static in GoogleTest, so it can be called here before the parameter base is
  // constructed. The name has to reach the base constructor, which loads the scene.
  StartView() : SkillScreens(GetParam()) {}
  // The start view is set outside the fixture and would outlive it, so it is cleared for the tests
  // that follow.
  ~StartView() override { SetStartView(""); }
};

TEST_P(StartView, OpensItsScreen) {
  app.Frames(40);
  const std::string name = GetParam();
  // The option's value is also the object's name in the scene, which lets one test body serve
  // every parameter.
  engine::GameObject* object = app.World().Find(name);
  ASSERT_NE(object, nullptr);
  EXPECT_TRUE(object->ActiveInHierarchy());
  // This view needs a skill to show though no card was tapped, so it takes the one in the first
  // slot.
  if (name == UpgradeSkillView::kObjectName) {
    EXPECT_EQ(Upgrade().SkillID(), 1001) << "the skill of the first slot";
  }
}

INSTANTIATE_TEST_SUITE_P(SkillScreenNames, StartView, ::testing::Values("SkillUI", "UpgradeSkillUI", "SelectSkillUI"));

// The skill choice, opened from the hero screen's big-move and passive slots.
class SkillChoice : public SkillScreens {
 protected:
  // Goes from the home screen to the hero screen, from which the choice is opened. If the hero
  // view is missing, choice stays null instead of being read through a null pointer.
  SkillChoice() {
    SetHero(3, "1001;1013;1007");
    Tap(*testing::ButtonIn(*Home(), "HeroBtn"));
    app.Frames(30);
    hero = Home()->heroView.Get();
    choice = hero ? hero->selectSkillView.Get() : nullptr;
  }
  CharacterView* hero = nullptr;
  SelectSkillView* choice = nullptr;
};

TEST_F(SkillChoice, TheSheetStaysClearOfTheBanner) {
  Tap(*hero->passiveSkillBtn.Get());
  app.Frames(30);
  ASSERT_TRUE(testing::Showing(choice));
  const auto& sheet = static_cast<const engine::RectTransform&>(*choice->GetTransform().Find("Sheet"));
  const auto& canvas = static_cast<const engine::RectTransform&>(*choice->GetTransform().Parent());
  // Positions are taken relative to the canvas, whose origin need not be zero. With a canvas from
  // 0 to 1000 and a banner of 100, the sheet has to lie between 100 and 1000.
  EXPECT_GE(sheet.WorldRect().y - canvas.WorldRect().y, LocalAdScreen::kBannerHeight)
      << sheet.WorldRect().y << " " << canvas.WorldRect().y << " " << canvas.WorldRect().height;
  EXPECT_LE(sheet.WorldRect().y + sheet.WorldRect().height, canvas.WorldRect().y + canvas.WorldRect().height);
}

TEST_F(SkillChoice, EachSlotListsItsKindInTableOrder) {
  ASSERT_NE(choice, nullptr);
  struct Case {
    const char* slot;
    std::int32_t type;
  };
  for (const Case& c : {Case{"BigMoveSkillBtn", 3}, Case{"PassiveSkillBtn", 2}}) {
    SCOPED_TRACE(c.slot);
    TipsView::ShowTipsView("");
    Tap(*testing::ButtonIn(*hero, c.slot));
    app.Frames(30);
    ASSERT_TRUE(testing::Showing(choice));
    EXPECT_EQ(TipsView::LastText(), "") << "no coming-soon tip any more";
    // The expected ids are gathered from the table itself, so the test follows changes to its rows
    // and also fixes their order.
    std::vector<std::int32_t> expected;
    for (const SkillData& row : TableDataClassCode::SkillDataTable())
      if (row.Type == c.type) expected.push_back(row.Id);
    EXPECT_EQ(choice->SkillIds(), expected);
    EXPECT_EQ(choice->IsPassive(), c.type == 2);
    // The cells are a fixed set reused by both kinds, so those past the end of the current list
    // must be hidden or they would show leftovers.
    for (std::size_t i = 0; i < choice->transformSkillCell.size(); ++i)
      EXPECT_EQ(choice->transformSkillCell[i].Get()->GetGameObject().ActiveSelf(), i < expected.size());
    // The choice is closed again so that the next pass can tap a slot on the hero screen.
    Tap(*choice->closeBtn.Get());
    app.Frames(30);
  }
}

TEST_F(SkillChoice, AnOwnedSkillBecomesTheHerosAndAnUnownedOneIsRefused) {
  Tap(*testing::ButtonIn(*hero, "BigMoveSkillBtn"));
  app.Frames(30);
  // The lines below rely on this order: cell 0 holds 4 and cell 1 holds 7. The assertion stops the
  // test before a wrong cell is tapped.
  ASSERT_EQ(choice->SkillIds(), (std::vector<std::int32_t>{4, 7}));
  TransformSkillCell& owned = *choice->transformSkillCell[0].Get();
  TransformSkillCell& unowned = *choice->transformSkillCell[1].Get();
  EXPECT_TRUE(owned.activePanel.Get()->ActiveSelf()) << "4 is the hero's big move";
  EXPECT_TRUE(unowned.noGetPanel.Get()->ActiveSelf());
  Tap(*choice->cellButtons[1].Get());
  EXPECT_EQ(Hero().bigmove_skill, 4) << "7 is not owned";
  PlayerDataClass::AddSkillsData({7, 1, 0});
  // The cells were filled while 7 was not owned, so they are filled again before the second tap.
  choice->Init(false);
  Tap(*choice->cellButtons[1].Get());
  EXPECT_EQ(Hero().bigmove_skill, 7);
  // The mark has to move, not spread: 7 gains it and 4 loses it without another Init from the
  // test.
  EXPECT_TRUE(unowned.activePanel.Get()->ActiveSelf());
  EXPECT_FALSE(owned.activePanel.Get()->ActiveSelf());
}

TEST_F(SkillChoice, ACellUpgradesItsSkillButGivesNothingFree) {
  Tap(*testing::ButtonIn(*hero, "BigMoveSkillBtn"));
  app.Frames(30);
  TransformSkillCell& cell = *choice->transformSkillCell[0].Get();  // big move 4, a rare skill
  // The price is read from the table, so the amounts set below stay at its limit if the row
  // changes.
  const SkillRank& price = TableDataClassCode::SkillRankTable().At(TableKey(1, 1));
  // One piece too few with the exact gold: pieces are the sole shortage, and a press from this
  // cell does not forgive it.
  SetSkill(4, 1, price.UpgradeNeedDebris - 1);
  PlayerDataClass::SetValueByKey(S::gold, price.UpgradeNeedGold);
  cell.Init(4, false);
  EXPECT_TRUE(cell.goCollegeBtn.Get()->GetGameObject().ActiveSelf());
  EXPECT_EQ(cell.UpgradeSkillClick(), SkillUpgradeOutcome::ShortOfPieces);
  SetSkill(4, 1, price.UpgradeNeedDebris);
  // The cell is filled again after the pieces change, then pressed by touch, so the button's own
  // wiring is covered as well as the method.
  cell.Init(4, false);
  Tap(*cell.upgradeBtn.Get());
  EXPECT_EQ(Owned(4).skill_level, 2);
  EXPECT_EQ(Owned(4).piece_count, 0);
  EXPECT_EQ(Gold(), 0);
}

TEST_F(SkillChoice, TheHeroScreensSkillsButtonOpensTheCollection) {
  // The collection is reached here from the hero screen and is the same view that the home
  // screen's own button opens.
  Tap(*hero->skillCollectionBtn.Get());
  app.Frames(30);
  EXPECT_TRUE(testing::Showing(Collection()));
}

}  // namespace
}  // namespace riftguard
