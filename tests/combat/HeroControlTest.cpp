// What the player does in a battle besides aiming skills: the big move and
// the transformation it brings, steering the transformed hero by taps,
// calling the next wave with a double tap; and what the array shows.
#include <gtest/gtest.h>

#include "combat/GameController.h"
#include "combat/SkillShowcase.h"
#include "combat/TeleportationArray.h"
#include "engine/core/input/Input.h"
#include "engine/core/object/World.h"
#include "engine/core/render/Camera.h"
#include "presentation/ScreenEvent.h"
#include "combat/Skill.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/StageOneBattle.h"

namespace riftguard {
namespace {

// A health bar that remembers what it was last shown.
class RecordingBar : public HealthBarView {
 public:
  // Both start at -1, so a bar that was never shown differs from one shown with zero health.
  float hp = -1.f, maxHp = -1.f;
  bool visible = false;
  void Show(float h, float m) override {
    hp = h;
    maxHp = m;
  }
  void SetVisible(bool v) override { visible = v; }
  bool IsVisible() const override { return visible; }
};

// Builds a fresh stage one battle for each test and runs one frame before the test body starts.
// The battle lives in app; controller only points into it and is not deleted here.
class HeroControl : public ::testing::Test {
 protected:
  HeroControl() : app("assets", "hero-control") {
    controller = &testing::SetUpStageOne(app, 5);
    app.Frames(1);
  }
  // The destructor body runs before the members are destroyed, so the tables are ended while app
  // and its world still exist.
  ~HeroControl() override { testing::EndBattleTables(); }

  Hero& TheHero() { return *controller->hero.Get(); }
  // Turns seconds into whole frames at 60 a second. The added 0.5 makes the cast round to the
  // nearest frame: 1.5 s gives 90.5, cut to 90.
  void Seconds(float s) { app.Frames(static_cast<int>(s * 60.f + 0.5f)); }
  // A finger down and up at a field point.
  void TapField(glm::vec3 at) {
    engine::Camera* camera = engine::Camera::Main(app.World());
    const glm::vec2 screen = camera->WorldToScreenPoint(at, app.Platform().ScreenSize());
    app.Platform().Push(engine::PlatformEvent::TouchEvent(engine::PlatformEventKind::TouchDown, 0, screen));
    // The finger stays down for one frame, so down and up arrive in different frames. A whole tap
    // takes two frames, which puts the downs of two successive taps a thirtieth of a second apart.
    app.Frames(1);
    app.Platform().Push(engine::PlatformEvent::TouchEvent(engine::PlatformEventKind::TouchUp, 0, screen));
    app.Frames(1);
  }
  void FillAnger() { TheHero().SetAngerValue(static_cast<float>(TheHero().maxAnger)); }

  testing::HeadlessApp app;
  GameController* controller = nullptr;
};

TEST_F(HeroControl, AfterTheBigMoveTheHeroActsAgainAndTheWaveMovesOn) {
  Hero& hero = TheHero();
  ASSERT_EQ(hero.Skills[Hero::kBigMoveIndex]->skillID, 4);
  FillAnger();
  hero.BigMoveSkillAttack();
  // Both checks run before another frame does: the call itself sets the status and the flag, while
  // the new body appears later.
  EXPECT_EQ(hero.status, Status::SelectedSkill);
  EXPECT_TRUE(hero.isTransformed);
  Seconds(1.5f);
  EXPECT_NE(hero.status, Status::SelectedSkill) << "the form shows and the hero acts";
  ASSERT_NE(hero.transModel.Get(), nullptr);
  EXPECT_EQ(hero.transModel->GetTransform().LocalScale(), glm::vec3(1.f));
  EXPECT_FALSE(hero.mainBody->ActiveSelf());
  controller->FinishCurrentWaveAndStartNextWave();
  EXPECT_TRUE(controller->IsWaveChangePending()) << "the change waits for the transformation";
  // With the 1.5 s already run this makes 12.5 s since the big move, long enough for the form to
  // end and the pending wave change to follow.
  Seconds(11.f);
  EXPECT_FALSE(hero.isTransformed);
  // Compares pointers, so the slot must hold the very same normal attack object again and not a
  // new skill of the same kind.
  EXPECT_EQ(hero.Skills[0], hero.normalSkill);
  EXPECT_EQ(controller->wave, 2) << "then the next wave came";
  EXPECT_NE(hero.status, Status::SelectedSkill);
}

TEST_F(HeroControl, TheTransformedHeroWalksToATappedPointUnderItsMarker) {
  Hero& hero = TheHero();
  FillAnger();
  hero.BigMoveSkillAttack();
  Seconds(1.5f);  // the form shows
  const glm::vec3 goal{8.f, -10.f, 0.f};
  TapField(goal);
  EXPECT_EQ(hero.status, Status::BigMove);
  engine::GameObject* marker = app.World().Find("Location");
  ASSERT_NE(marker, nullptr);
  EXPECT_TRUE(marker->ActiveSelf());
  // The goal went to a screen point and back to the field, hence a tolerance instead of an exact
  // match.
  EXPECT_NEAR(glm::length(marker->GetTransform().Position() - goal), 0.f, 0.2f);
  // Stops at the first frame in which the walk is over, or after 360 frames, so that the position
  // is read before the hero moves on to something else.
  for (int frame = 0; frame < 60 * 6 && hero.status == Status::BigMove; ++frame) app.Frames(1);
  EXPECT_LT(glm::length(hero.GetTransform().Position() - goal), 0.3f);
  EXPECT_FALSE(marker->ActiveSelf()) << "hidden on arrival";
}

TEST_F(HeroControl, ATapBeforeTheFormShowsOrWithoutATransformationDoesNotMoveTheHero) {
  Hero& hero = TheHero();
  // The hero has not transformed here, so the tap must neither start a walk nor bring up the
  // marker.
  TapField({8.f, -10.f, 0.f});
  EXPECT_NE(hero.status, Status::BigMove);
  EXPECT_EQ(app.World().Find("Location"), nullptr);
}

TEST_F(HeroControl, ADoubleTapOnTheFieldCallsTheNextWaveForExperience) {
  Seconds(2.f);
  controller->waveTime = controller->waveIntervalTime - 5.f;  // the countdown shows
  // Read after the two seconds of battle, so that only what the taps bring is measured: 5 s left x
  // 5 = 25.
  const std::int32_t xp = controller->XpValue;
  TapField({10.f, 10.f, 0.f});
  TapField({10.f, 10.f, 0.f});
  EXPECT_EQ(controller->wave, 2);
  EXPECT_EQ(controller->XpValue, xp + 25) << "5 for each second left";
}

TEST_F(HeroControl, TheArraysBarFollowsItsHealthAndItFlashesWhenHit) {
  TeleportationArray& array = *app.World().FindObjectOfType<TeleportationArray>();
  // The recording bar takes the place of the array's own through hpBar, so whatever the array
  // shows from now on ends up in it.
  RecordingBar& bar = array.GetGameObject().AddComponent<RecordingBar>();
  array.hpBar = engine::Handle<HealthBarView>(&bar);
  const float full = array.MaxHp();
  array.Damage(30.f);
  // No frame runs between the damage and this check, so Damage has to update the bar itself.
  EXPECT_EQ(bar.hp, full - 30.f);
  EXPECT_EQ(bar.maxHp, full);
  EXPECT_GT(array.HitFlash(), 0.f);
  Seconds(0.5f);
  EXPECT_EQ(array.HitFlash(), 0.f);
}

// A showcase carries the skill where the hero would: a talent on its skill.
TEST_F(HeroControl, AShowcaseCarriesTheSkillInItsPlace) {
  // The three kinds of skill land in different fields: a big move, a passive, or the list of
  // equipped skills.
  EXPECT_EQ(SkillShowcase::LoadoutFor(7).bigMove, 7);
  EXPECT_EQ(SkillShowcase::LoadoutFor(12).passive, 12);
  EXPECT_EQ(SkillShowcase::LoadoutFor(1064).equip, std::vector<std::int32_t>{1064});
  EXPECT_EQ(SkillShowcase::LoadoutFor(1059).equip, std::vector<std::int32_t>{1058}) << "push back shows on the sprint";
  EXPECT_TRUE(SkillShowcase::LoadoutFor(3).Empty()) << "the normal attack's upgrade needs no loadout";
  // The same empty loadout comes back for 999 as for 3, so Empty() alone does not tell the two
  // cases apart.
  EXPECT_TRUE(SkillShowcase::LoadoutFor(999).Empty());
}

}  // namespace
}  // namespace riftguard
