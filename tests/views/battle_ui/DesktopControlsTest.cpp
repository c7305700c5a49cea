/*
 * Plays the battle HUD with scripted key and pointer events: aiming, casting and cancelling a
 * skill, the big move, pausing, the settings and the key hints. The helpers push one event and run
 * one frame, so a check right after them sees the frame that handled it. Casts are gathered in
 * `released` by a subscription to the hero's attack event. The time scale tells the battle's
 * state: 1 when running, kAimTimeSpeed while aiming, 0 while the pause key or the settings hold
 * it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "views/battle_ui/BattleHudBuilder.h"
#include "views/battle_ui/BattleHudView.h"
#include "views/battle_ui/DesktopControls.h"
#include "views/screens/SettingView.h"
#include "views/battle_ui/SkillUI.h"
#include "engine/core/input/PlatformEvent.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Text.h"
#include "services/localization/LanguageManager.h"
#include "views/screens/TipsView.h"
#include "combat/Skill.h"
#include "tests/views/battle_ui/BattleUiFixture.h"

namespace riftguard {
namespace {

using engine::PlatformEvent;
using engine::PlatformEventKind;

// The battle's own HUD, played with the keyboard and the mouse. The hero of
// the default save has 1001 (a point skill) on key 1.
class DesktopControlsTest : public testing::BattleUiFixture {
 protected:
  DesktopControlsTest() : BattleUiFixture("desktop-controls") {
    hud = &BuildBattleHud(app.World(), *controller);
    app.Frames(2);
    desk = app.World().FindObjectOfType<DesktopControls>();
    releaseSubscription =
        GameController::OnHeroAttackSkillIDEvent.Add([this](std::int32_t id) { released.push_back(id); });
  }

  void Key(PlatformEventKind kind, const char* name) {
    app.Platform().Push(PlatformEvent::KeyEvent(kind, name));
    app.Frames(1);
  }
  void Press(const char* name) { Key(PlatformEventKind::KeyDown, name); }
  void Release(const char* name) { Key(PlatformEventKind::KeyUp, name); }
  // Pointer 0 plays the mouse. A move with no press before it is a hover, which a finger cannot
  // do. Unlike the fixture's Touch, this leaves the remembered finger position alone.
  void Mouse(PlatformEventKind kind, glm::vec2 screen) {
    app.Platform().Push(PlatformEvent::TouchEvent(kind, 0, screen));
    app.Frames(1);
  }
  void Hover(glm::vec2 screen) { Mouse(PlatformEventKind::TouchMove, screen); }
  std::int32_t FirstSkill() { return TheHero().Skills[Hero::kFirstEquippedIndex]->skillID; }
  // Nine units to the left of where the hero stands at the time of the call, so keep the result if
  // he may move before it is used.
  glm::vec3 AimPoint() { return TheHero().GetTransform().Position() + glm::vec3(-9.f, 0.f, 0.f); }
  // Runs until the first cast or until the frames are used up; 180 frames are 3 seconds at the 60
  // per second that Seconds() counts with. If a cast is already recorded it returns true without
  // running a frame.
  bool WaitForRelease(int frames = 180) {
    for (int frame = 0; frame < frames && released.empty(); ++frame) app.Frames(1);
    return !released.empty();
  }
  float Scale() { return app.World().GetTime().TimeScale(); }

  BattleHudView* hud = nullptr;
  DesktopControls* desk = nullptr;
  std::vector<std::int32_t> released;
  Subscription releaseSubscription;  // last: it goes before what its listener writes to
};

enum class Ending { KeyUp, Click };

class KeyAimRelease : public DesktopControlsTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(KeyAimRelease, AimsAtThePointerAndCastsWhereItWasLetGo) {
  ASSERT_NE(desk, nullptr);
  const glm::vec3 aim = AimPoint();  // the hero walks off once it is released
  Hover(WorldToScreen(aim + glm::vec3(0.f, 4.f, 0.f)));
  Press("1");
  EXPECT_TRUE(marker->isOpen);
  EXPECT_EQ(TheHero().status, Status::SelectedSkill);
  EXPECT_FLOAT_EQ(Scale(), SkillUI::kAimTimeSpeed);
  Seconds(2.f);  // the view pulls out to show the marker's whole area
  // The point is turned into pixels again, because the view has changed since the first hover.
  Hover(WorldToScreen(aim));
  app.Frames(1);
  EXPECT_NEAR(marker->GetTransform().Position().x, aim.x, 0.1f) << "the marker follows the pointer";
  if (GetParam() == Ending::KeyUp) {
    Release("1");
  } else {
    // The press alone casts. Letting go of the button and then of the key must not cast again,
    // which is why the whole list of casts is compared below.
    Mouse(PlatformEventKind::TouchDown, WorldToScreen(aim));
    EXPECT_FALSE(marker->isOpen) << "the click released it";
    Mouse(PlatformEventKind::TouchUp, WorldToScreen(aim));
    Release("1");
  }
  EXPECT_FALSE(marker->isOpen);
  EXPECT_FLOAT_EQ(Scale(), 1.f);
  ASSERT_TRUE(WaitForRelease());
  EXPECT_EQ(released, std::vector<std::int32_t>{FirstSkill()}) << "cast once";
  EXPECT_NEAR(marker->GetTransform().Position().x, aim.x, 0.1f);
}

INSTANTIATE_TEST_SUITE_P(Endings, KeyAimRelease, ::testing::Values(Ending::KeyUp, Ending::Click),
                         [](const ::testing::TestParamInfo<Ending>& c) {
                           return std::string(c.param == Ending::KeyUp ? "LettingTheKeyGo" : "AClick");
                         });

class KeyAimCancel : public DesktopControlsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(KeyAimCancel, PutsTheSkillAwayWithoutCasting) {
  Hover(WorldToScreen(AimPoint()));
  Press("1");
  ASSERT_TRUE(marker->isOpen);
  // The right mouse button arrives as a named key event, so both ways to cancel go through Press.
  Press(GetParam());
  EXPECT_FALSE(marker->isOpen);
  EXPECT_NE(TheHero().status, Status::SelectedSkill);
  EXPECT_FLOAT_EQ(Scale(), 1.f);
  EXPECT_FALSE(desk->PausedByKey()) << "the Esc went to the aim";
  Release("1");
  // One second of frames after the key is let go, in which no cast may arrive.
  EXPECT_FALSE(WaitForRelease(60));
  EXPECT_TRUE(hud->skillUIs[0]->IsClick()) << "nothing paid, no cooldown";
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyAimCancel, ::testing::Values("Escape", "Mouse Right"),
                         [](const ::testing::TestParamInfo<const char*>& c) {
                           // Test names take no spaces, so "Mouse Right" cannot serve as it is;
                           // the first letter tells the two keys apart.
                           return std::string(c.param[0] == 'E' ? "Escape" : "RightClick");
                         });

TEST_F(DesktopControlsTest, SpaceFiresTheBigMoveOnlyWhenItIsReady) {
  Hero& hero = TheHero();
  Press("Space");
  Release("Space");
  EXPECT_NE(hero.status, Status::SelectedSkill) << "not at full anger";
  hero.SetAngerValue(static_cast<float>(hero.maxAnger));
  app.Frames(1);
  Press("Space");
  EXPECT_LT(hero.Anger(), static_cast<float>(hero.maxAnger) + 0.5f);
  // One frame after the key the hero may be choosing the target, playing the move or already
  // transformed, so any of the three counts as started.
  EXPECT_TRUE(hero.status == Status::SelectedSkill || hero.status == Status::BigMove || hero.isTransformed)
      << "the big move started";
}

TEST_F(DesktopControlsTest, NoKeyAimsForADeadHero) {
  Hero& hero = TheHero();
  // Full anger comes first, so that the locked button below is due to the death and not to missing
  // anger. SetHpValue takes a change, so minus the current health lands on 0.
  hero.SetAngerValue(static_cast<float>(hero.maxAnger));
  hero.SetHpValue(-hero.Hp(), false, false);
  app.Frames(1);
  EXPECT_FALSE(hud->bigMoveBtn->IsInteractable());
  EXPECT_TRUE(hud->bigMoveDownVeil->ActiveSelf());
  Press("1");
  EXPECT_FALSE(marker->isOpen);
  Press("Space");
  EXPECT_FALSE(WaitForRelease(30));
}

TEST_F(DesktopControlsTest, PPausesTheBattleAndResumesIt) {
  Press("P");
  Release("P");
  EXPECT_TRUE(desk->PausedByKey());
  EXPECT_FLOAT_EQ(Scale(), 0.f);
  EXPECT_TRUE(desk->pausePanel->ActiveSelf());
  Press("1");
  EXPECT_FALSE(marker->isOpen) << "a paused battle aims nothing";
  Release("1");
  Press("P");
  EXPECT_FALSE(desk->PausedByKey());
  EXPECT_FLOAT_EQ(Scale(), 1.f);
  EXPECT_FALSE(desk->pausePanel->ActiveSelf());
}

TEST_F(DesktopControlsTest, EscOpensTheSettingsAndEscAgainContinues) {
  SettingView* settings = desk->settings.Get();
  ASSERT_NE(settings, nullptr);
  Press("Escape");
  Release("Escape");
  // A third of a second for the view to open; frames keep running while the time scale is 0.
  app.Frames(20);
  EXPECT_TRUE(settings->IsOpen());
  EXPECT_FLOAT_EQ(Scale(), 0.f);
  EXPECT_FALSE(desk->PausedByKey()) << "the settings hold the battle, not the pause key";
  Press("Escape");
  Release("Escape");
  app.Frames(20);
  EXPECT_FALSE(settings->IsOpen());
  EXPECT_FLOAT_EQ(Scale(), 1.f);
}

// The two holds are separate: closing the settings ends theirs, and the scale stays 0 until P
// lifts the other.
TEST_F(DesktopControlsTest, SettingsOpenedDuringAPauseKeepItWhenTheyClose) {
  Press("P");
  Release("P");
  Press("Escape");
  Release("Escape");
  app.Frames(20);
  ASSERT_TRUE(desk->settings->IsOpen());
  Press("Escape");
  Release("Escape");
  app.Frames(20);
  EXPECT_FLOAT_EQ(Scale(), 0.f) << "the pause key still holds it";
  EXPECT_TRUE(desk->pausePanel->ActiveSelf());
  Press("P");
  EXPECT_FLOAT_EQ(Scale(), 1.f);
}

// A phone's page gets touches only: it never shows keys it has not got.
TEST_F(DesktopControlsTest, KeyHintsShowOnceAMouseOrAKeyIsUsedAndHideAfterATouch) {
  const engine::GameObject& hint = *hud->skillUIs[0]->keyHint.Get();
  EXPECT_FALSE(hint.ActiveSelf()) << "nothing but a screen so far";
  EXPECT_EQ(hud->skillUIs[0]->keyHintTxt->text, "1");
  Hover({200.f, 200.f});
  Hover({210.f, 200.f});
  EXPECT_TRUE(hint.ActiveSelf()) << "a mouse";
  // Pointer 1 pressing with no hover before it stands for a finger.
  app.Platform().Push(PlatformEvent::TouchEvent(PlatformEventKind::TouchDown, 1, {300.f, 300.f}));
  app.Frames(1);
  app.Platform().Push(PlatformEvent::TouchEvent(PlatformEventKind::TouchUp, 1, {300.f, 300.f}));
  app.Frames(1);
  EXPECT_FALSE(hint.ActiveSelf()) << "a finger: no keys to show";
  Key(PlatformEventKind::KeyDown, "Q");
  Key(PlatformEventKind::KeyUp, "Q");
  EXPECT_TRUE(hint.ActiveSelf()) << "a key";
}

}  // namespace
}  // namespace riftguard
