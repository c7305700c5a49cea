/*
 * Checks the number rules behind guide steps with plain values and no running app: how near a drag
 * must end, where the dialogue panel goes, what a table row grants and which views pop up. The two
 * clearance tests chain two calls: PointerBand turns a target and its hand into a vertical band,
 * and DialogueClearOf moves the panel's middle off such bands. The tests share no state, so their
 * order is free.
 */
#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <vector>

#include "views/guide/GuideRules.h"
#include "data/tables/Guide.h"

namespace riftguard::guide {
namespace {

TEST(GuideRules, ADragReachesItsDestinationWithinSixtyUnits) {
  struct Case {
    glm::vec3 point;
    bool reaches;
  };
  const glm::vec3 destination{500.f, 300.f, 0.f};
  // The limit is inclusive, as exactly 60 passes, and it is a straight-line distance with depth
  // counted: 40 across and 50 down is about 64 and fails, though each axis alone is within 60.
  for (const Case& c : {Case{{500.f, 300.f, 0.f}, true}, Case{{559.f, 300.f, 0.f}, true},
                        Case{{500.f, 360.f, 0.f}, true}, Case{{561.f, 300.f, 0.f}, false},
                        Case{{500.f, 300.f, 61.f}, false}, Case{{460.f, 250.f, 0.f}, false}}) {
    SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y << "," << c.point.z);
    EXPECT_EQ(WithinDragReach(c.point, destination), c.reaches);
  }
}

TEST(GuideRules, TheDialogueMovesOnlyWhenItWouldCoverTheTarget) {
  struct Case {
    const char* name;
    float y, t, nextHeight;
    // Empty means the panel stays, which includes a distance of exactly 150. A target at 300 moves
    // it to 300 - 150 = 150. For one at 200 that would be 50, putting the lower edge of a 200 high
    // panel off screen, so it goes to 540 or 100 by the button's height.
    std::optional<float> moved;
  };
  // A panel 200 high on a screen 1080 high: it covers targets within 150 of its middle.
  for (const Case& c : {Case{"far below", 600.f, 300.f, 100.f, std::nullopt},
                        Case{"just clear above", 600.f, 750.f, 100.f, std::nullopt},
                        Case{"target above", 250.f, 300.f, 100.f, 150.f},
                        Case{"low target, small button", 250.f, 200.f, 100.f, 540.f},
                        Case{"low target, tall button", 250.f, 200.f, 300.f, 100.f},
                        Case{"target below but high", 600.f, 500.f, 100.f, 100.f}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DialogueYOutOfTheWay(c.y, 200.f, c.t, 1080.f, c.nextHeight), c.moved);
  }
}

TEST(GuideRules, TheDialogueKeepsClearOfThePointingHand) {
  struct Case {
    const char* name;
    float y, t;
    bool handAbove;
    float expected;
  };
  // A panel 170 high; the hand reaches 200 from its tip, with 40 to spare; a screen 1080 high.
  for (const Case& c : {Case{"clear below the hand", 250.f, 600.f, false, 250.f},
                        Case{"over the hand, room below it", 250.f, 540.f, false, 215.f},
                        Case{"over the hand, no room below: above the tip", 250.f, 310.f, false, 435.f},
                        Case{"under a hand from above", 250.f, 100.f, true, 425.f},
                        Case{"no room above: below the hand", 900.f, 950.f, false, 625.f}}) {
    SCOPED_TRACE(c.name);
    // With the tip at 540 the band starts at 540 - 200 - 40 = 300, so the panel's middle drops to
    // 300 - 85 = 215. At 310 it starts at 70, too low for 170, so the panel goes above: 310 + 40 +
    // 85 = 435.
    const Band pointer = PointerBand(c.t, 0.f, c.handAbove, 200.f, 40.f);
    EXPECT_FLOAT_EQ(DialogueClearOf(c.y, 170.f, std::span(&pointer, 1), 1080.f), c.expected);
  }
}

TEST(GuideRules, TheDialogueKeepsClearOfTheTargetItselfAndOfADragsDestination) {
  struct Case {
    const char* name;
    std::vector<Band> bands;
    float expected;
  };
  // A panel 170 high, its middle at 250, on a screen 1080 high.
  const Band button = PointerBand(310.f, 70.f, false, 200.f, 40.f);  // a button 140 high, the hand below
  // The hand's reach counts from the target's middle, not its edge: the second case leaves 150 +
  // 240 = 390 to 800 - 240 = 560, exactly the panel's 170.
  for (const Case& c : {Case{"above the button's top, not its middle", {button}, 505.f},
                        Case{"between a high button's hand and a low destination",
                             {PointerBand(800.f, 60.f, false, 200.f, 40.f), PointerBand(150.f, 75.f, true, 200.f, 40.f)},
                             475.f},
                        Case{"no room for all: clear of the first", {PointerBand(540.f, 0.f, false, 540.f, 0.f),
                                                                     PointerBand(1000.f, 0.f, false, 1000.f, 0.f)},
                         625.f}}) {
    SCOPED_TRACE(c.name);
    EXPECT_FLOAT_EQ(DialogueClearOf(250.f, 170.f, c.bands, 1080.f), c.expected);
  }
}

TEST(GuideRules, GrantStepsReadTheirSkillAndPieces) {
  Guide grant;
  grant.Type = 4;
  grant.Value = "1020;3";
  Guide level;
  level.Type = 6;
  level.Value = "2;1001;5";
  Guide empty;
  empty.Type = 4;
  // Asserted first, since reading an empty optional below would be undefined.
  ASSERT_TRUE(GrantOf(grant));
  EXPECT_EQ(GrantOf(grant)->skillId, 1020);
  EXPECT_EQ(GrantOf(grant)->pieces, 3);
  ASSERT_TRUE(GrantOf(level));
  EXPECT_EQ(GrantOf(level)->skillId, 1001);
  EXPECT_EQ(GrantOf(level)->pieces, 5);
  // Type 6 puts the level ahead of the skill and pieces, so these sit one place later than in type
  // 4.
  EXPECT_EQ(LevelOf(level), 2);
  EXPECT_FALSE(GrantOf(empty));
}

TEST(GuideRules, ViewsThatPopUpWaitBeforeTheirSteps) {
  for (const char* name : {"SettingUI", "UpgradeSkillUI", "SelectSkillUI"}) EXPECT_TRUE(IsPopView(name)) << name;
  // The whole name must match: "Setting" without its ending is no pop-up.
  for (const char* name : {"", "MainUI", "HeroUI", "Setting"}) EXPECT_FALSE(IsPopView(name)) << name;
}

}  // namespace
}  // namespace riftguard::guide
