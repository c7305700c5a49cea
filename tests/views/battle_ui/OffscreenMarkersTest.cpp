/*
 * Checks the markers at the screen's edge in two ways. The table cases call PlaceEdgeMarkers with
 * plain positions and compare position, direction, count and flags of each marker. The battle test
 * builds the HUD, spawns a monster far to the right and reads the markers that the
 * OffscreenMarkers component shows after a frame.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/object/World.h"
#include "views/battle_ui/BattleHudBuilder.h"
#include "views/battle_ui/OffscreenMarkers.h"
#include "tests/views/battle_ui/BattleUiFixture.h"

namespace riftguard {
namespace {

// A view of 1000 x 600 pixels; markers sit 40 in from its edge and merge
// within 80 along it.
const engine::Rect kView{0.f, 0.f, 1000.f, 600.f};
// With this inset, markers on the right edge have x = 1000 - 40 = 960 and those on the top edge y
// = 600 - 40 = 560.
constexpr float kInset = 40.f, kMerge = 80.f;

// The direction may have any length, as the test normalises it. It must not be zero.
struct Expected {
  glm::vec2 at;
  glm::vec2 towards;
  int count;
  bool beast, teleporting;
};

struct PlaceCase {
  const char* name;
  std::vector<OffscreenUnit> units;
  std::vector<Expected> markers;  // in the order edges are walked: left, right, bottom, top
};

class EdgeMarkerPlacement : public ::testing::TestWithParam<PlaceCase> {};

// Markers are compared by position in the list, so their order is part of the result. A dot
// product within 0.001 of 1 allows about 2.6 degrees, provided the placed direction has length 1.
TEST_P(EdgeMarkerPlacement, SitsOnTheEdgeTowardsItsUnitsAndCountsThoseSharingIt) {
  const PlaceCase& c = GetParam();
  const std::vector<EdgeMarker> placed = PlaceEdgeMarkers(c.units, kView, kInset, kMerge);
  ASSERT_EQ(placed.size(), c.markers.size());
  for (std::size_t i = 0; i < placed.size(); ++i) {
    const EdgeMarker& got = placed[i];
    const Expected& want = c.markers[i];
    EXPECT_NEAR(got.at.x, want.at.x, 0.5f) << i;
    EXPECT_NEAR(got.at.y, want.at.y, 0.5f) << i;
    EXPECT_NEAR(glm::dot(got.towards, glm::normalize(want.towards)), 1.f, 1e-3f) << i;
    EXPECT_EQ(got.count, want.count) << i;
    EXPECT_EQ(got.beast, want.beast) << i;
    EXPECT_EQ(got.teleporting, want.teleporting) << i;
  }
}

// A marker sits where the line from the view's centre to the unit meets the inset edge. For the
// unit at (-900, 40) the line from (500, 300) runs (-1400, -260); it reaches x = 40 after 460 /
// 1400 of its length, at y = 300 - 260 * 0.3286 = 214.6. Its partner lands at 385.4, which is
// 170.8 away and so beyond the merge distance of 80. Units of different kinds stay apart even at
// the same spot, and the plain monster comes first whatever the input order.
INSTANTIATE_TEST_SUITE_P(
    Cases, EdgeMarkerPlacement,
    ::testing::Values(
        PlaceCase{"OneToTheRight", {{{1600.f, 300.f}}}, {{{960.f, 300.f}, {1.f, 0.f}, 1, false, false}}},
        PlaceCase{"ThreeCloseAboveShareOne",
                  {{{480.f, 1500.f}}, {{500.f, 1500.f}}, {{520.f, 1500.f}}},
                  {{{500.f, 560.f}, {0.f, 1.f}, 3, false, false}}},
        PlaceCase{"TwoFarApartOnTheLeftKeepTheirOwn",
                  {{{-900.f, 40.f}}, {{-900.f, 560.f}}},
                  {{{40.f, 214.6f}, {-940.f, -174.6f}, 1, false, false}, {{40.f, 385.4f}, {-940.f, 174.6f}, 1, false, false}}},
        PlaceCase{"ATeleportingMonsterStandsApart",
                  {{{500.f, -900.f}}, {{500.f, -900.f}, false, true}},
                  {{{500.f, 40.f}, {0.f, -1.f}, 1, false, false}, {{500.f, 40.f}, {0.f, -1.f}, 1, false, true}}},
        PlaceCase{"ABeastIsNotCountedWithMonsters",
                  {{{1600.f, 300.f}, true}, {{1600.f, 300.f}}},
                  {{{960.f, 300.f}, {1.f, 0.f}, 1, false, false}, {{960.f, 300.f}, {1.f, 0.f}, 1, true, false}}},
        PlaceCase{"NothingOutsideNoMarker", {}, {}}),
    [](const ::testing::TestParamInfo<PlaceCase>& c) { return std::string(c.param.name); });

class OffscreenMarkersInBattle : public testing::BattleUiFixture {
 protected:
  OffscreenMarkersInBattle() : BattleUiFixture("offscreen-markers") {
    BuildBattleHud(app.World(), *controller);
    app.Frames(2);
    markers = app.World().FindObjectOfType<OffscreenMarkers>();
  }
  OffscreenMarkers* markers = nullptr;
};

TEST_F(OffscreenMarkersInBattle, AMonsterOutOfViewGetsAMarkerThatPulsesOnceItTeleports) {
  ASSERT_NE(markers, nullptr);
  const glm::vec3 hero = TheHero().GetTransform().Position();
  Monster* far = controller->SpawnAt(1010, hero + glm::vec3(24.f, 0.f, 0.f));
  ASSERT_NE(far, nullptr);
  app.Frames(1);
  // Asks for both the right half and a direction within about 26 degrees of straight right, so
  // that a marker for another unit is not taken for this one. The pointer leads into the shown
  // list, so it is fetched again after a frame.
  const auto towardsIt = [&] {
    for (const EdgeMarker& m : markers->Shown())
      if (m.at.x > ScreenSize().x / 2.f && m.towards.x > 0.9f) return &m;
    // The cast gives both returns the same type; a bare nullptr would not compile in a lambda
    // without a declared return type.
    return static_cast<const EdgeMarker*>(nullptr);
  };
  const EdgeMarker* edge = towardsIt();
  ASSERT_NE(edge, nullptr) << "on the right edge, pointing right";
  EXPECT_LE(edge->at.x, ScreenSize().x);
  EXPECT_FALSE(edge->teleporting);

  far->isTeleport = true;
  app.Frames(1);
  edge = towardsIt();
  ASSERT_NE(edge, nullptr);
  EXPECT_TRUE(edge->teleporting);
}

}  // namespace
}  // namespace riftguard
