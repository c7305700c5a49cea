/*
 * Checks the helpers in Util: seeded random numbers, zero-padded text, signed facing angles and
 * turning a display with the camera. The random tests set the seed first because the generator's
 * state is shared between calls. The angle and camera tests build a small world, place objects in
 * it and compare angles or directions within a tolerance.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/render/Camera.h"
#include "base/Util.h"
#include "tests/support/FrameDriver.h"

namespace riftguard {
namespace {

// The range is half open: (0, 3) gives 0, 1 or 2, and (-2, 1) gives -2, -1 or 0. With the seed
// fixed, the 300 draws that must reach all three values are the same on each run.
TEST(UtilRandom, RandomIntExcludesItsMaximumAndReachesEveryOtherValue) {
  Util::SetSeed(7);
  std::set<int> seen;
  for (int i = 0; i < 300; ++i) {
    const int value = Util::RandomInt(0, 3);
    ASSERT_GE(value, 0);
    ASSERT_LT(value, 3);
    seen.insert(value);
  }
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
  for (int i = 0; i < 100; ++i) {
    const int value = Util::RandomInt(-2, 1);
    ASSERT_GE(value, -2);
    ASSERT_LT(value, 1);
  }
}

TEST(UtilRandom, EmptyAndWidestRanges) {
  Util::SetSeed(7);
  EXPECT_EQ(Util::RandomInt(4, 4), 4);
  // An empty or reversed range gives the minimum back, so (5, 2) yields 5.
  EXPECT_EQ(Util::RandomInt(5, 2), 5);
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  // The width of this range is 2^32 - 1, which does not fit in 32 signed bits; a span computed in
  // int would overflow.
  for (int i = 0; i < 100; ++i) ASSERT_LT(Util::RandomInt(kMin, kMax), kMax);
  EXPECT_EQ(Util::RandomFloat(2.f, 2.f), 2.f);
  for (int i = 0; i < 100; ++i) {
    const float value = Util::RandomFloat(1.f, 1.5f);
    ASSERT_GE(value, 1.f);
    ASSERT_LT(value, 1.5f);
  }
}

TEST(UtilRandom, TheSameSeedGivesTheSameSequence) {
  // Reseeds, then draws whole numbers and floats in turn, so the comparison covers the order in
  // which both kinds use up the sequence.
  auto draw = [](std::uint64_t seed) {
    Util::SetSeed(seed);
    std::vector<float> values;
    for (int i = 0; i < 20; ++i) {
      values.push_back(static_cast<float>(Util::RandomInt(0, 1000)));
      values.push_back(Util::RandomFloat(0.f, 1.f));
    }
    return values;
  };
  EXPECT_EQ(draw(42), draw(42));
  EXPECT_NE(draw(42), draw(43));
  // Adding 2^32 leaves the low 32 bits at 42, so a generator that cut the seed to 32 bits would
  // repeat the first sequence.
  EXPECT_NE(draw(42), draw(42 + (std::uint64_t{1} << 32)));  // the high half counts too
}

struct AngleCase {
  float turnDegrees;  // about z
  glm::vec3 target;
  float expected;
};

// The countdown's "{0:D2}:{1:D2}:{2:D2}" and the forms around it.
TEST(UtilFormatText, ZeroPaddedWholeNumbers) {
  struct Case {
    const char* text;
    std::vector<std::string> args;
    const char* expected;
  };
  // The digit count applies to the digits alone: -7 with D3 gets three digits and then its sign,
  // four characters in all. Placeholders that cannot be filled stay in the text unchanged.
  const Case cases[] = {
      {"{0:D2}:{1:D2}:{2:D2}", {"3", "7", "59"}, "03:07:59"},
      {"{0:D2}", {"123"}, "123"},     // never cut
      {"{0:D3}", {"-7"}, "-007"},     // zeros after the sign
      {"{0:D2}", {"0"}, "00"},
      {"{0:D2}", {"ab"}, "ab"},       // not a number: as it is
      {"{0:d2}", {"5"}, "05"},
      {"{0:D}", {"5"}, "{0:D}"},      // no digit count: left as written
      {"{0:X2}", {"5"}, "{0:X2}"},
      {"{1:D2}", {"5"}, "{1:D2}"},    // past the arguments
  };
  for (const Case& c : cases) EXPECT_EQ(Util::FormatText(c.text, c.args), c.expected) << c.text;
}

// The size is the plain angle between the unit's facing and the target, and two independent sign
// flips follow. For (-1, 1) the angle is 135, x * y is -1 and the dot product is negative, so both
// flip and 135 stays. For (-1, -1) x * y is positive, leaving one flip and -135. A zero dot
// product does not flip, hence +90 straight above.
TEST(UtilGetAngle, SignedFacingAngles) {
  engine::testing::WorldFixture fixture;
  engine::Transform& unit = fixture.world.CreateGameObject("Unit").GetTransform();
  const glm::vec3 right(1, 0, 0);
  const AngleCase cases[] = {
      {0.f, {5, 0, 0}, 0.f},       // straight ahead
      {0.f, {0, 0, 0}, 90.f},      // on the unit itself
      {0.f, {0, 3, 0}, 90.f},
      {0.f, {1, 1, 0}, 45.f},
      {0.f, {1, -1, 0}, -45.f},    // x * y < 0 flips the sign
      {0.f, {-1, 0, 0}, -180.f},   // behind: negative dot flips the sign
      {0.f, {-1, 1, 0}, 135.f},    // both flips cancel
      {0.f, {-1, -1, 0}, -135.f},
      {90.f, {0, 2, 0}, 0.f},      // dir turned with the unit
  };
  for (const AngleCase& c : cases) {
    // Set again for each case, since all cases share one unit.
    unit.SetEulerAngles({0.f, 0.f, c.turnDegrees});
    EXPECT_NEAR(Util::GetAngle(unit, c.target, right), c.expected, 1e-3f)
        << "turn " << c.turnDegrees << " target " << c.target.x << "," << c.target.y;
  }
}

void ExpectSameDirection(const glm::vec3& actual, const glm::vec3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(UtilLookAtCamera, FloatingDisplaysTurnWithTheCamera) {
  engine::testing::WorldFixture fixture;
  engine::GameObject& cameraObject = fixture.world.CreateGameObject("Main Camera");
  // The camera is found by this tag; the component alone is not enough to rely on.
  cameraObject.SetTag(engine::Camera::kMainCameraTag);
  cameraObject.AddComponent<engine::Camera>();
  cameraObject.GetTransform().SetPosition({0, 0, -10});
  engine::Transform& bar = fixture.world.CreateGameObject("BloodBar").GetTransform();
  // Placed off the camera's axis on purpose. The expected directions run straight along z, so the
  // display follows the camera's orientation and does not aim at its position.
  bar.SetPosition({3, 2, 0});

  // Flipped about x too, the display lies parallel to the view, upright.
  Util::LookAtCamera(bar, true);
  ExpectSameDirection(bar.Forward(), {0, 0, 1});
  ExpectSameDirection(bar.Up(), {0, 1, 0});

  // Without the x flip it faces the camera, turned half about z.
  Util::LookAtCamera(bar, false);
  // The call started from the pose left by the first one, so the result does not build on the
  // display's earlier rotation.
  ExpectSameDirection(bar.Forward(), {0, 0, -1});
  ExpectSameDirection(bar.Up(), {0, -1, 0});
}

TEST(UtilLookAtCamera, WithoutACameraNothingTurns) {
  engine::testing::WorldFixture fixture;
  engine::Transform& bar = fixture.world.CreateGameObject("BloodBar").GetTransform();
  // Starts turned by 30 degrees so that a reset to no rotation would be noticed as well.
  bar.SetEulerAngles({0, 0, 30});
  const glm::quat before = bar.Rotation();
  Util::LookAtCamera(bar, true);
  EXPECT_EQ(bar.Rotation(), before);
}

}  // namespace
}  // namespace riftguard
