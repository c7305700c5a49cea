#include <gtest/gtest.h>

#include "app/AutoAim.h"

namespace riftguard {
namespace {

// A rectangle skill keeps its length in the angle and its width in the
// radius: a ray 12 long and 2 wide reaches a monster 8 ahead, which a
// reach read from the width (2) would wait for.
TEST(AutoAim, EachShapeReachesAsFarAsItsOwnFigure) {
  EXPECT_EQ(ReachAhead(SkillAttackRange::Rectangle, 2.f, 12.f), 12.f);
  EXPECT_EQ(ReachAhead(SkillAttackRange::Sector, 3.f, 120.f), 3.f);
  EXPECT_EQ(ReachAhead(SkillAttackRange::Rotundity, 2.5f, 0.f), 2.5f);
}

TEST(AutoAim, AShapeCoversWhatLiesInItTowardsTheAim) {
  struct Case {
    const char* what;
    SkillAttackRange shape;
    float radius, angle;
    glm::vec3 point;
    bool covered;
  };
  const glm::vec3 hero(0, 0, 0), aim(0, 10, 0);  // aimed straight up
  for (const Case& c : {
           Case{"ray, 8 ahead", SkillAttackRange::Rectangle, 2.f, 12.f, {0, 8, 0}, true},
           Case{"ray, just inside its width", SkillAttackRange::Rectangle, 2.f, 12.f, {1.2f, 5, 0}, true},
           Case{"ray, beside it", SkillAttackRange::Rectangle, 2.f, 12.f, {2.5f, 5, 0}, false},
           Case{"ray, behind the hero", SkillAttackRange::Rectangle, 2.f, 12.f, {0, -2, 0}, false},
           Case{"ray, past its end", SkillAttackRange::Rectangle, 2.f, 12.f, {0, 13, 0}, false},
           Case{"sweep, in front", SkillAttackRange::Sector, 3.f, 120.f, {1, 2, 0}, true},
           Case{"sweep, to the side beyond its angle", SkillAttackRange::Sector, 3.f, 120.f, {2.5f, -0.5f, 0}, false},
           Case{"sweep, beyond its radius", SkillAttackRange::Sector, 3.f, 120.f, {0, 4, 0}, false},
       }) {
    EXPECT_EQ(CoveredAhead(c.shape, c.radius, c.angle, hero, aim, c.point, 0.3f), c.covered) << c.what;
  }
}

TEST(AutoAim, BeastsGoBetweenTheCrowdAndTheArray) {
  const glm::vec3 crowd(10, 0, 0), array(0, 0, 0);
  EXPECT_EQ(SummonPoint(crowd, array, 2.f), glm::vec3(8, 0, 0));
  EXPECT_EQ(SummonPoint({1, 0, 0}, array, 2.f), glm::vec3(0, 0, 0)) << "never past the array";
  EXPECT_EQ(SummonPoint(array, array, 2.f), array);
}

}  // namespace
}  // namespace riftguard
