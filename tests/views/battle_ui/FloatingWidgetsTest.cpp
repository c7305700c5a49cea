/*
 * Checks the widgets that follow units and world objects in a running stage 1: damage numbers,
 * health bars and a canvas element locked to a target. Hits and heals go in through SetHpValue,
 * whose first argument is a change in health and whose second asks for a number. Many checks come
 * right after that call with no frame between, so the widget must change within the call; its
 * timing is then tested by running frames.
 */
#include <string>

#include <gtest/gtest.h>

#include "combat/Monster.h"
#include "views/battle_ui/BloodBar.h"
#include "views/battle_ui/DamageNum.h"
#include "views/battle_ui/UILockTarget.h"
#include "engine/core/render/ShapeRenderer.h"
#include "engine/core/render/TextMesh.h"
#include "base/PathUtil.h"
#include "base/ResLoader.h"
#include "tests/views/battle_ui/BattleUiFixture.h"
#include "ui/widget/UiFactory.h"

namespace riftguard {
namespace {

class FloatingWidgets : public testing::BattleUiFixture {
 protected:
  FloatingWidgets() : BattleUiFixture("floating-widgets") {}

  // The call is qualified because this method hides the helper's name.
  Monster& PlaceMonster(glm::vec3 at) { return testing::PlaceMonster(*controller, at); }
};

TEST_F(FloatingWidgets, ADamageNumberShowsTheLastHitForHalfASecond) {
  Monster& monster = PlaceMonster({-12.f, 10.f, 0.f});
  auto* number = dynamic_cast<DamageNum*>(monster.dNum.Get());
  ASSERT_NE(number, nullptr) << "the unit found the template";
  EXPECT_FALSE(number->GetGameObject().ActiveSelf());
  const engine::TextMesh& text = *number->damageTxt.Get();

  monster.SetHpValue(-12.2f, true, false);
  EXPECT_EQ(text.text, "13") << "rounded up";
  EXPECT_EQ(number->shadowTxt.Get()->text, "13");
  Seconds(0.3f);
  EXPECT_GT(text.GetTransform().LocalPosition().y, 0.f) << "it rises";
  monster.SetHpValue(-7.f, true, false);
  EXPECT_EQ(text.text, "7");
  EXPECT_EQ(text.GetTransform().LocalPosition().y, 0.f) << "a new hit starts low again";
  // The second hit starts the half second over. 0.3 + 0.45 is 0.75 s after the first hit but 0.45
  // s after the second, so the number still shows; 0.1 s more makes 0.55 and it is gone.
  Seconds(0.45f);
  EXPECT_TRUE(number->GetGameObject().ActiveSelf()) << "0.75 s after the first hit";
  Seconds(0.1f);
  EXPECT_FALSE(number->GetGameObject().ActiveSelf());
  EXPECT_GT(text.GetTransform().Position().y, monster.GetTransform().Position().y + monster.area) << "above the unit";
}

// Health gained shows as "+N" in its own colour: what was actually gained,
// nothing at full health.
TEST_F(FloatingWidgets, AHealShowsWhatWasGained) {
  Hero& hero = TheHero();
  auto* number = dynamic_cast<DamageNum*>(hero.dNum.Get());
  ASSERT_NE(number, nullptr);
  // The hero starts at full health and loses 30 without a number, so the heal of 50 is cut to 30.
  hero.SetHpValue(-30.f, false, false);
  hero.SetHpValue(50.f, true, false);
  EXPECT_EQ(number->damageTxt.Get()->text, "+30") << "only the 30 that were missing";
  EXPECT_EQ(number->kind, DamageNum::Kind::Heal);
  EXPECT_EQ(number->damageTxt.Get()->color, DamageNum::LookOf(DamageNum::Kind::Heal).color);
  // The last heal's number is still up, as no frame has run. Hiding it lets the check below tell
  // whether a new one appears.
  number->Hide();
  hero.SetHpValue(10.f, true, false);
  EXPECT_FALSE(number->GetGameObject().ActiveSelf()) << "nothing gained at full health";
}

TEST_F(FloatingWidgets, ADamageNumberTellsTheKindOfHitPopsAndStepsAsideFromTheLast) {
  Monster& monster = PlaceMonster({-12.f, 10.f, 0.f});
  auto* onMonster = dynamic_cast<DamageNum*>(monster.dNum.Get());
  auto* onHero = dynamic_cast<DamageNum*>(TheHero().dNum.Get());
  ASSERT_NE(onMonster, nullptr);
  ASSERT_NE(onHero, nullptr);
  struct Case {
    DamageNum* number;
    BaseRole* unit;
    float share;  // of the unit's max health
    DamageNum::Kind kind;
  };
  const float heavy = DamageNum::kHeavyShare;
  // The kind depends on who was hit and, for a monster, on the share of its max health lost; a
  // loss of exactly kHeavyShare already counts as heavy.
  for (const Case& c : {Case{onHero, &TheHero(), 0.05f, DamageNum::Kind::HeroHit},
                        Case{onMonster, &monster, heavy * 0.5f, DamageNum::Kind::MonsterHit},
                        Case{onMonster, &monster, heavy, DamageNum::Kind::HeavyHit}}) {
    // Refilled without a number first, so that earlier hits do not pile up and the loss is taken
    // from full health.
    c.unit->SetHpValue(c.unit->MaxHp(), false, false);
    c.unit->SetHpValue(-c.share * c.unit->MaxHp(), true, false);
    EXPECT_EQ(c.number->kind, c.kind) << c.share;
    const engine::TextMesh& text = *c.number->damageTxt.Get();
    EXPECT_EQ(text.color, DamageNum::LookOf(c.kind).color);
    EXPECT_FLOAT_EQ(text.size, DamageNum::LookOf(c.kind).size);
  }
  EXPECT_GT(DamageNum::LookOf(DamageNum::Kind::HeavyHit).size, DamageNum::LookOf(DamageNum::Kind::MonsterHit).size);

  const engine::Transform& start = *onMonster->holder.Get();
  const engine::Transform& text = onMonster->damageTxt.Get()->GetTransform();
  app.Frames(1);
  EXPECT_GT(text.LocalScale().x, 1.f) << "pops in";
  // `start` refers to the live holder, so its place is copied before the next hit moves it.
  const glm::vec3 first = start.Position();
  Seconds(0.2f);
  EXPECT_FLOAT_EQ(text.LocalScale().x, 1.f) << "settled";
  monster.SetHpValue(-1.f, true, false);
  app.Frames(1);
  const glm::vec3 second = start.Position();
  EXPECT_GT(glm::length(second - first), 0.2f) << "apart from the last";
  EXPECT_LT(glm::length(second - first), 2.f) << "but near its unit";
}

TEST_F(FloatingWidgets, AHealthBarShowsFromTheFirstDamageUntilDeath) {
  Monster& monster = PlaceMonster({-12.f, 10.f, 0.f});
  monster.InitBloodBar();
  auto* bar = dynamic_cast<BloodBar*>(monster.bar.Get());
  ASSERT_NE(bar, nullptr);
  app.Frames(1);
  EXPECT_FALSE(bar->IsVisible()) << "full health shows no bar";

  // Losing a quarter leaves 0.75. No number is asked for, yet the bar still appears.
  monster.SetHpValue(-monster.MaxHp() / 4.f, false, false);
  EXPECT_TRUE(bar->IsVisible());
  EXPECT_FLOAT_EQ(bar->Value(), 0.75f);
  const engine::Color fill = bar->hpSlider.Get()->color;
  EXPECT_GT(fill.r, fill.g) << "a monster's bar is red";
  app.Frames(1);
  EXPECT_TRUE(bar->IsVisible()) << "and stays";

  monster.SetHpValue(-monster.Hp(), false, false);
  EXPECT_FALSE(bar->IsVisible());
}

TEST_F(FloatingWidgets, AHealthBarWritesTheNumbersWhenAskedTo) {
  engine::GameObject* object = ResLoader::LoadAndInstantiate(PathUtil::GetTemplatePath("BloodBar"));
  BloodBar& bar = *object->GetComponent<BloodBar>();
  const engine::GameObject& text = bar.hpTxt.Get()->GetGameObject();
  EXPECT_FALSE(text.ActiveSelf());
  bar.Init(true);
  EXPECT_TRUE(text.ActiveSelf());
  // One call writes the text and sizes the fill: 33.5 of 100 is 0.335 of the bar's width.
  bar.ShowHpText(33.5f, 100.f);
  EXPECT_EQ(bar.hpTxt.Get()->text, "33.5/100");
  EXPECT_FLOAT_EQ(bar.hpSlider.Get()->size.x, BloodBar::kWidth * 0.335f);
}

TEST_F(FloatingWidgets, AScreenElementFollowsItsWorldObject) {
  engine::GameObject& target = app.World().CreateGameObject("Target");
  target.GetTransform().SetPosition({4.f, -2.f, 0.f});
  engine::RectTransform& tag = ui::Box(app.World(), "Tag", CanvasRoot(), {0.f, 0.f}, {0.f, 0.f}, {60.f, 60.f});
  // Centred so that the tag's middle, which is the point compared below, lands on the target.
  tag.SetPivot({0.5f, 0.5f});
  tag.GetGameObject().AddComponent<UILockTarget>().lockTarget = engine::Handle<engine::Transform>(&target.GetTransform());
  app.Frames(1);
  // WorldRect is in canvas units, so the pixels are divided by the canvas scale. For x = 4 that is
  // 640 + 4 * 22.5 = 730 pixels, and 730 / (2/3) = 1095 units.
  const glm::vec2 expected = WorldToScreen(target.GetTransform().Position()) / canvas->ScaleFactor(ScreenSize());
  EXPECT_NEAR(tag.WorldRect().Center().x, expected.x, 1e-2f);
  EXPECT_NEAR(tag.WorldRect().Center().y, expected.y, 1e-2f);
}

}  // namespace
}  // namespace riftguard
