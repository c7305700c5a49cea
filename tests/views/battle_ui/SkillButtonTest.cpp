/*
 * Drives the skill buttons with a finger and checks what hero, aim marker, tip and cooldown do.
 * The fixture builds one button for each equipped skill and records releases, the energy left at
 * that moment and the skill card's calls. A drag that leaves the button starts the aim, lifting
 * the finger decides between cast and cancel, and the release event starts the cooldown. The
 * remaining tests cover the long press, cooldowns of zero or less, the ready glow and the veil
 * over a dead hero's buttons.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/SkillButtonLayout.h"
#include "views/battle_ui/SkillButtonBuilder.h"
#include "views/battle_ui/SkillUI.h"
#include "engine/core/render/ShapeRenderer.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/Text.h"
#include "services/localization/LanguageManager.h"
#include "views/screens/TipsView.h"
#include "base/DLog.h"
#include "combat/Skill.h"
#include "tests/views/battle_ui/BattleUiFixture.h"
#include "ui/widget/SkeletonGraphic.h"
#include "ui/widget/UiFactory.h"

namespace riftguard {
namespace {

// The hero of the default save: 1001 (a point skill, lightning, 20 energy),
// 1013 (round around the hero) and 1007 (a physical sector) on the buttons.
constexpr std::int32_t kPointSkill = Hero::kFirstEquippedIndex;
constexpr std::int32_t kOwnerRoundSkill = Hero::kFirstEquippedIndex + 1;
constexpr std::int32_t kPhysicalSkill = Hero::kFirstEquippedIndex + 2;
constexpr std::int32_t kNoTip = 0;
constexpr std::int32_t kEnergyTip = SkillUI::kNotEnoughEnergyTextId;
constexpr std::int32_t kSpotTip = SkillUI::kRefusedSpotTextId;

class SkillButtons : public testing::BattleUiFixture {
 protected:
  // The default name lets SkillDrags be built without arguments. Cancel zone and card callbacks
  // exist before the buttons, and the last frame must come after them all, because the tests take
  // finger positions from the laid-out rects.
  explicit SkillButtons(const std::string& name = "skill-buttons") : BattleUiFixture(name) {
    engine::RectTransform& panel = ui::Box(app.World(), "SkillPanel", CanvasRoot(), {1.f, 0.5f}, {0.f, 0.f}, {0.f, 0.f});
    cancelZone = &BuildCancelZone(app.World(), &CanvasRoot());
    // Takes the place of the skill card: an empty detailShown means that no card is up.
    controller->showSkillDetail = [this](const Skill& skill, glm::vec2 at) {
      detailShown = skill.skillID;
      detailAt = at;
    };
    controller->hideSkillDetail = [this] { detailShown.reset(); };
    const auto count = static_cast<std::int32_t>(TheHero().Skills.size());
    const std::vector<glm::vec2> positions = SkillButtonPositions(count);
    for (std::size_t i = 0; i < positions.size(); ++i) {
      SkillUI& button = BuildSkillButton(app.World(), &panel);
      button.GetTransform().SetLocalPosition({positions[i], 0.f});
      button.cancelPanel = engine::Handle<engine::GameObject>(cancelZone);
      // Positions count from 0 but equipped skills start at kFirstEquippedIndex, so the first
      // button gets Skills[kFirstEquippedIndex]. The hero must own at least that many skills
      // beyond the last position.
      const auto index = static_cast<std::int32_t>(i) + Hero::kFirstEquippedIndex;
      button.Init(TheHero().Skills[static_cast<std::size_t>(index)], index);
      buttons.push_back(&button);
    }
    // Energy is read inside the event, so the tests see what was left at the release itself,
    // whatever later frames do to it.
    releaseSubscription = GameController::OnHeroAttackSkillIDEvent.Add([this](std::int32_t id) {
      released.push_back(id);
      mpAtRelease = TheHero().Mp();
    });
    app.Frames(1);  // lays the canvas out
  }

  // Takes the skill's index, not the button's place in the row, and does no range check.
  SkillUI& Button(std::int32_t index) { return *buttons[static_cast<std::size_t>(index - Hero::kFirstEquippedIndex)]; }
  engine::Rect CanvasRect(const engine::GameObject& object) {
    return static_cast<const engine::RectTransform&>(object.GetTransform()).WorldRect();
  }
  // Layout rects are in canvas units while touches are in screen pixels, hence the conversion.
  glm::vec2 ButtonCentre(std::int32_t index) { return CanvasToScreen(CanvasRect(Button(index).GetGameObject()).Center()); }
  glm::vec2 CancelCentre() { return CanvasToScreen(CanvasRect(*cancelZone).Center()); }
  // 1 means ready; halfway through a cooldown it reads 0.5.
  float Fill(std::int32_t index) { return Button(index).maskImg.Get()->FillAmount(); }
  // Looks at the first child, not at the button's own object. One button is asked on behalf of the
  // row.
  bool ButtonsShown() { return Button(kPointSkill).GetTransform().GetChild(0)->GetGameObject().ActiveSelf(); }
  float Scale() { return app.World().GetTime().TimeScale(); }

  engine::GameObject* cancelZone = nullptr;
  std::vector<SkillUI*> buttons;
  std::optional<std::int32_t> detailShown;
  glm::vec2 detailAt{0.f};
  std::vector<std::int32_t> released;
  float mpAtRelease = -1.f;
  Subscription releaseSubscription;  // last: it goes before what its listener writes to
};

enum class DropAt { Field, CancelZone, InsideButton, Array };

// One drag and its outcome. Here aims says whether the marker opened at any time during the drag,
// and fires whether the skill was released after it, so a cancelled drag has the first without the
// second.
struct DragCase {
  const char* name;
  std::int32_t index;
  bool emptyEnergy;
  bool physicalFree;
  DropAt dropAt;
  bool aims;
  bool fires;
  std::int32_t tip;  // the text the tip shows; 0 for none
};

class SkillDrags : public SkillButtons, public ::testing::WithParamInterface<DragCase> {};

TEST_P(SkillDrags, ReleaseDecidesWhetherTheHeroFiresAndPays) {
  const DragCase& c = GetParam();
  Hero& hero = TheHero();
  SkillUI& button = Button(c.index);
  const Skill& skill = *button.GetSkill();
  // True is the free case: paid below is then 0.
  hero.PhysicalSkillCostMp = c.physicalFree;
  // SetMpValue takes a change, not a new amount, so minus the present energy leaves 0. mpBefore is
  // read after this.
  if (c.emptyEnergy) hero.SetMpValue(-hero.Mp());
  const float mpBefore = hero.Mp();
  // The last tip is static and could come from an earlier case, so it is overwritten first.
  TipsView::ShowTipsView("");
  // Nine units left of the hero: beyond the point skill's reach of 6.
  const glm::vec3 aimAt = hero.GetTransform().Position() + glm::vec3(-9.f, 0.f, 0.f);
  const glm::vec2 outside = CanvasToScreen({1300.f, 540.f});

  Down(ButtonCentre(c.index));
  bool aimed = false;
  // Lifting the finger closes the marker, so its having been open must be remembered. It is
  // sampled after each move.
  auto watch = [&] { aimed = aimed || marker->isOpen; };
  if (c.dropAt == DropAt::InsideButton) {
    MoveTo(ButtonCentre(c.index) + CanvasToScreen({-40.f, 20.f}));
    watch();
  } else {
    MoveTo(outside);
    watch();
    // A drag refused for lack of energy never gets here; these checks hold only while aiming.
    if (aimed) {
      EXPECT_EQ(hero.status, Status::SelectedSkill);
      EXPECT_FLOAT_EQ(Scale(), SkillUI::kAimTimeSpeed);
      EXPECT_FALSE(ButtonsShown());
      EXPECT_TRUE(cancelZone->ActiveSelf());
      EXPECT_FALSE(cancelZone->GetTransform().GetChild(0)->GetGameObject().ActiveSelf());
    }
    // The array stands at the field's centre.
    MoveTo(c.dropAt == DropAt::Field   ? WorldToScreen(aimAt)
           : c.dropAt == DropAt::Array ? WorldToScreen(glm::vec3(0.f))
                                       : CancelCentre());
    watch();
    if (c.dropAt == DropAt::CancelZone && aimed) {
      EXPECT_TRUE(button.IsContainCancel());
      EXPECT_TRUE(cancelZone->GetTransform().GetChild(0)->GetGameObject().ActiveSelf()) << "highlight inside";
    }
  }
  Up();
  // From here to the status check the same holds for each case, fired or not: the aim leaves no
  // marker, cancel zone, slow motion or hidden buttons behind.
  EXPECT_EQ(aimed, c.aims);
  EXPECT_EQ(TipsView::LastText(), c.tip != kNoTip ? LanguageManager::GetLanguage(c.tip) : "");
  EXPECT_FALSE(marker->isOpen);
  EXPECT_FALSE(cancelZone->ActiveSelf());
  EXPECT_TRUE(ButtonsShown());
  EXPECT_FLOAT_EQ(Scale(), 1.f);
  EXPECT_NE(hero.status, Status::SelectedSkill);

  if (!c.fires) {
    // A second passes first, so that a release that came late would still be noticed.
    Seconds(1.f);
    EXPECT_TRUE(released.empty());
    EXPECT_EQ(hero.skInx, 0);
    EXPECT_FLOAT_EQ(hero.Mp(), mpBefore);
    EXPECT_TRUE(button.IsClick());
    EXPECT_FLOAT_EQ(Fill(c.index), 1.f);
    return;
  }
  // Measured before further frames run, while the hero still stands where the finger was lifted.
  const float startDistance = hero.CalculationOfDistance(marker->GetTransform().Position());
  const engine::GameObject& pendingMark = marker->pending.Get()->GetGameObject();
  // The point lies 9 units away and the reach is 6, so the hero has about 3 units to walk before
  // the skill can fire.
  if (skill.releaseType == SkillReleaseType::PointRotundity) {
    ASSERT_TRUE(released.empty()) << "out of reach: the hero walks first";
    EXPECT_TRUE(pendingMark.ActiveSelf()) << "the cast point stays marked while the hero walks";
    EXPECT_NEAR(pendingMark.GetTransform().Position().x, aimAt.x, 0.1f);
    EXPECT_LT(marker->pending.Get()->shape.Get()->color.a, 0.3f) << "faint";
  }
  // Allows 180 frames, three seconds at 60 a second, and stops at the first release. The
  // comparison below then wants exactly one id, the right one.
  for (int frame = 0; frame < 180 && released.empty(); ++frame) app.Frames(1);
  ASSERT_EQ(released, std::vector<std::int32_t>{skill.skillID});
  app.Frames(1);
  EXPECT_FALSE(pendingMark.ActiveSelf()) << "gone once the skill fired";
  if (skill.releaseType == SkillReleaseType::PointRotundity) {
    EXPECT_NEAR(marker->GetTransform().Position().x, aimAt.x, 0.1f) << "the marker stayed where the finger let go";
    EXPECT_GT(startDistance, skill.releaseRange);
    EXPECT_LE(hero.CalculationOfDistance(marker->GetTransform().Position()), skill.releaseRange + 0.1f)
        << "the hero walked into reach";
  }
  if (skill.rangeType == SkillAttackRange::Sector) {
    // The figure looks along its local -Y. The finger let go to the left, so the turned vector
    // should have x near -1.
    const glm::vec3 facing = hero.mainBody.Get()->GetTransform().Rotation() * glm::vec3(0.f, -1.f, 0.f);
    EXPECT_NEAR(facing.x, -1.f, 0.01f) << "the hero turned to where the finger let go";
  }
  const float paid = c.physicalFree ? 0.f : static_cast<float>(skill.costEnergy);
  // The energy is taken before the event is raised. With a cost of 20 the listener already sees 20
  // less.
  EXPECT_FLOAT_EQ(mpAtRelease, mpBefore - paid);
  EXPECT_FALSE(button.IsClick());

  const float cd = skill.GetSkillCD();
  // The tolerance of 0.05 covers the frames that have run since the release.
  Seconds(cd / 2.f);
  EXPECT_NEAR(Fill(c.index), 0.5f, 0.05f);
  EXPECT_EQ(button.costImg.Get()->materialTint, SkillUI::kGreyMaterial);
  // The extra 0.1 seconds carries the time surely past the end of the cooldown.
  Seconds(cd / 2.f + 0.1f);
  EXPECT_TRUE(button.IsClick());
  EXPECT_FLOAT_EQ(Fill(c.index), 1.f);
  EXPECT_EQ(button.costImg.Get()->materialTint, engine::Color::White());
  EXPECT_EQ(released.size(), 1u) << "released once";
}

// Lack of energy is refused before any aim, so those cases have aims false and the energy tip. A
// forbidden spot is known only when the finger lifts, so the array case aims first and then gets
// its own tip. The free physical case differs from the one before it in a single flag, which turns
// refusal into a cast.
INSTANTIATE_TEST_SUITE_P(
    Cases, SkillDrags,
    ::testing::Values(DragCase{"ReleasedOnTheField", kPointSkill, false, false, DropAt::Field, true, true, kNoTip},
                      DragCase{"ReleasedInTheCancelZone", kPointSkill, false, false, DropAt::CancelZone, true, false, kNoTip},
                      DragCase{"StayingInsideTheButton", kPointSkill, false, false, DropAt::InsideButton, false, false, kNoTip},
                      DragCase{"WithoutEnergy", kPointSkill, true, false, DropAt::Field, false, false, kEnergyTip},
                      DragCase{"PhysicalWithoutEnergy", kPhysicalSkill, true, false, DropAt::Field, false, false, kEnergyTip},
                      DragCase{"FreePhysicalWithoutEnergy", kPhysicalSkill, true, true, DropAt::Field, true, true, kNoTip},
                      DragCase{"RefusedOverTheArray", kOwnerRoundSkill, false, false, DropAt::Array, true, false, kSpotTip}),
    testing::CaseName<DragCase>);

TEST_F(SkillButtons, AHeldPressShowsTheCardAndLiftingHidesIt) {
  Down(ButtonCentre(kPointSkill));
  Up();
  EXPECT_FALSE(detailShown) << "a tap is no long press";

  Down(ButtonCentre(kPointSkill));
  Seconds(0.2f);
  ASSERT_TRUE(detailShown);
  EXPECT_EQ(*detailShown, Button(kPointSkill).GetSkill()->skillID);
  // Compared in canvas units, without conversion to pixels: the card is given the middle of the
  // button's right side.
  const engine::Rect rect = CanvasRect(Button(kPointSkill).GetGameObject());
  EXPECT_EQ(detailAt, glm::vec2(rect.XMax(), rect.Center().y)) << "at the button's pivot";
  Up();
  EXPECT_FALSE(detailShown);
}

// No cooldown, or a reduction bought beyond the skill's own: ready on the
// next tick.
TEST_F(SkillButtons, ACooldownOfZeroOrBelowIsReadyOnTheNextTick) {
  // The resulting cooldown is cd minus reduction: 0 - 0 = 0, and 1 - 1.5 = -0.5. The log shows the
  // negative value as it is, not raised to 0.
  struct Case {
    float cd, reduction;
    const char* logged;
  };
  for (const Case c : {Case{0.f, 0.f, "0"}, Case{1.f, 1.5f, "-0.5"}}) {
    std::vector<std::string> lines;
    DLog::SetTag(DLog::BattleTag);
    // The sink writes to a vector local to this round, so it must be removed before the round
    // ends.
    DLog::SetSink([&lines](LogLevel, const std::string& text) { lines.push_back(text); });
    SkillUI& button = Button(kPointSkill);
    button.GetSkill()->cd = c.cd;
    button.GetSkill()->additionalExtraCtrl.cd = c.reduction;
    // Raising the event by hand starts the cooldown without a cast. The button stays unready until
    // a frame runs, even when no time is left to wait.
    GameController::OnHeroAttackSkillIDEvent.Invoke(button.GetSkill()->skillID);
    DLog::SetSink(nullptr);
    DLog::SetTag("");
    EXPECT_FALSE(button.IsClick());
    EXPECT_EQ(lines, std::vector<std::string>{std::to_string(button.GetSkill()->skillID) + "技能CD时长 " + c.logged});
    app.Frames(1);
    EXPECT_TRUE(button.IsClick());
    EXPECT_FLOAT_EQ(Fill(kPointSkill), 1.f);
  }
}

TEST_F(SkillButtons, TheGlowAppearsThenLoopsWhileTheEnergySuffices) {
  Hero& hero = TheHero();
  SkillUI& button = Button(kPointSkill);
  SkeletonGraphic& glow = *button.cdReadyAnimation.Get();
  const auto cost = static_cast<float>(button.GetSkill()->costEnergy);
  hero.SetMpValue(-hero.Mp());
  EXPECT_FALSE(glow.GetGameObject().ActiveSelf());

  // No frame runs between the change of energy and the check: the glow answers to the change
  // itself.
  hero.SetMpValue(cost);
  ASSERT_TRUE(glow.GetGameObject().ActiveSelf());
  EXPECT_EQ(glow.CurrentAnimation(), "appear");
  EXPECT_FALSE(glow.Loops());
  Seconds(0.5f);
  EXPECT_EQ(glow.CurrentAnimation(), "appear");
  // The first animation plays once and ends between 0.5 and 0.65 seconds; the loop follows by
  // itself.
  Seconds(0.15f);
  EXPECT_EQ(glow.CurrentAnimation(), "loop");
  EXPECT_TRUE(glow.Loops());
  hero.SetMpValue(5.f);
  EXPECT_EQ(glow.CurrentAnimation(), "loop") << "a glow already shown is left alone";

  // The sum of changes leaves cost - 1, for example 19 for a cost of 20: one short is enough to
  // put the glow out.
  hero.SetMpValue(-hero.Mp() + cost - 1.f);
  EXPECT_FALSE(glow.GetGameObject().ActiveSelf());
}

TEST_F(SkillButtons, WhileTheHeroIsDownTheButtonsAreVeiledWithTheReviveCountdownAndRefuseADrag) {
  Hero& hero = TheHero();
  SkillUI& button = Button(kPointSkill);
  const engine::GameObject& veil = *button.downVeil.Get();
  EXPECT_FALSE(veil.ActiveInHierarchy());

  // Like the energy, health is given as a change, so this takes all of it.
  hero.SetHpValue(-hero.Hp(), false, false);
  ASSERT_TRUE(hero.IsDead());
  app.Frames(1);
  EXPECT_TRUE(veil.ActiveInHierarchy());
  EXPECT_EQ(button.downCountTxt.Get()->text, std::to_string(hero.reliveTime));
  // Slightly over one second, so that the countdown has passed exactly one step.
  Seconds(1.05f);
  EXPECT_EQ(button.downCountTxt.Get()->text, std::to_string(hero.reliveTime - 1)) << "counts down";

  Down(ButtonCentre(kPointSkill));
  MoveTo(CanvasToScreen({1300.f, 540.f}));
  EXPECT_FALSE(marker->isOpen) << "a dead hero aims nothing";
  Up();

  // Waits for the revival up to three seconds beyond the announced time. The veil is checked one
  // frame later, since it follows the hero's state on the next tick.
  for (int frame = 0; frame < 60 * (hero.reliveTime + 3) && hero.IsDead(); ++frame) app.Frames(1);
  ASSERT_FALSE(hero.IsDead());
  app.Frames(1);
  EXPECT_FALSE(veil.ActiveInHierarchy());
}

}  // namespace
}  // namespace riftguard
