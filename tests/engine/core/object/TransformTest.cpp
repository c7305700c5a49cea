/*
 * Checks Transform through small hierarchies built in a fresh world for each test: rotation order,
 * reparenting, child lookup and world values derived from ancestors. Expected positions, angles
 * and axes are worked out by hand and compared within a small tolerance. Parents are mostly given
 * simple quarter turns and whole-number scales, so that an error in the order of scaling, rotating
 * and moving shows up as a clearly different point.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "tests/support/FrameDriver.h"

namespace engine {
namespace {

::testing::AssertionResult Near(glm::vec3 a, glm::vec3 b, float eps = 1e-3f) {
  // The tolerance is absolute and applies to each component, so angles of 0 and 360 do not count
  // as near each other.
  if (glm::all(glm::epsilonEqual(a, b, eps))) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.x << "," << a.y << "," << a.z << ") vs (" << b.x << "," << b.y
                                       << "," << b.z << ")";
}

// One rotation in degrees with its expected results. The angles read back show the normalised
// range, while the right axis pins down the order of the turns, which the angles alone could not.
struct EulerCase {
  glm::vec3 set;
  glm::vec3 readBack;
  glm::vec3 rightAxis;  // where the local x axis ends up
};

class EulerTest : public ::testing::TestWithParam<EulerCase> {};

// Take {30, 0, 90}: the z turn carries the local x axis to (0, 1, 0), then the x turn tilts it to
// (0, cos 30, sin 30) = (0, 0.866, 0.5). Turning about x first would leave it at (0, 1, 0)
// instead.
TEST_P(EulerTest, AppliesZThenXThenYAndNormalises) {
  testing::WorldFixture f;
  Transform& t = f.world.CreateGameObject("t").GetTransform();
  t.SetEulerAngles(GetParam().set);
  EXPECT_TRUE(Near(t.EulerAngles(), GetParam().readBack));
  EXPECT_TRUE(Near(t.Right(), GetParam().rightAxis));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EulerTest,
    ::testing::Values(EulerCase{{0, 0, 90}, {0, 0, 90}, {0, 1, 0}},        // turn about z on the field
                      EulerCase{{0, 0, -90}, {0, 0, 270}, {0, -1, 0}},     // negative reads back in [0, 360)
                      EulerCase{{0, 0, 450}, {0, 0, 90}, {0, 1, 0}},       // past a full turn
                      EulerCase{{0, 90, 0}, {0, 90, 0}, {0, 0, -1}},
                      EulerCase{{30, 0, 90}, {30, 0, 90}, {0, 0.866f, 0.5f}},  // z first, then x
                      EulerCase{{0, 90, 90}, {0, 90, 90}, {0, 1, 0}},      // z first, then y keeps y axis
                      EulerCase{{0, 0, 0}, {0, 0, 0}, {1, 0, 0}}));

TEST(TransformTest, SetParentKeepsWorldPoseOrLocalPose) {
  testing::WorldFixture f;
  Transform& parent = f.world.CreateGameObject("p").GetTransform();
  parent.SetPosition({10, 0, 0});
  parent.SetEulerAngles({0, 0, 90});
  parent.SetLocalScale({2, 2, 2});
  Transform& kept = f.world.CreateGameObject("kept").GetTransform();
  kept.SetPosition({10, 4, 0});
  // Keeping the world pose means solving for the local one. The offset from the parent is (0, 4,
  // 0), undoing the 90 degree turn gives (4, 0, 0), and dividing by the scale of 2 gives (2, 0,
  // 0).
  kept.SetParent(&parent, true);
  EXPECT_TRUE(Near(kept.Position(), {10, 4, 0}));
  EXPECT_TRUE(Near(kept.LocalPosition(), {2, 0, 0}));
  EXPECT_TRUE(Near(kept.LossyScale(), {1, 1, 1}));

  Transform& local = f.world.CreateGameObject("local").GetTransform();
  local.SetLocalPosition({1, 0, 0});
  local.SetParent(&parent, false);
  EXPECT_TRUE(Near(local.LocalPosition(), {1, 0, 0}));
  // The local offset (1, 0, 0) is scaled to (2, 0, 0), turned to (0, 2, 0) and then moved by the
  // parent's (10, 0, 0).
  EXPECT_TRUE(Near(local.Position(), {10, 2, 0}));
}

TEST(TransformTest, ParentCannotBecomeItsOwnDescendant) {
  testing::WorldFixture f;
  Transform& a = f.world.CreateGameObject("a").GetTransform();
  Transform& b = f.world.CreateGameObject("b", &a).GetTransform();
  // This would close a loop between the two, so the call has to leave both parent links as they
  // were.
  a.SetParent(&b);
  EXPECT_EQ(a.Parent(), nullptr);
  EXPECT_EQ(b.Parent(), &a);
}

TEST(TransformTest, ChildrenByIndexNameAndDescendant) {
  testing::WorldFixture f;
  Transform& root = f.world.CreateGameObject("root").GetTransform();
  Transform& ui = f.world.CreateGameObject("UI", &root).GetTransform();
  f.world.CreateGameObject("Other", &root);
  Transform& button = f.world.CreateGameObject("Button", &ui).GetTransform();
  EXPECT_EQ(root.ChildCount(), 2u);
  EXPECT_EQ(root.GetChild(0), &ui);
  EXPECT_EQ(root.GetChild(5), nullptr);
  EXPECT_EQ(root.Find("UI/Button"), &button);
  // Find follows a path that starts at the direct children, so a grandchild needs its full path;
  // FindDescendant searches deeper by bare name.
  EXPECT_EQ(root.Find("Button"), nullptr);
  EXPECT_EQ(root.FindDescendant("Button"), &button);
  button.SetParent(&root);
  // Moves the button ahead of UI and Other, which were already children of root.
  button.SetAsFirstSibling();
  EXPECT_EQ(root.GetChild(0), &button);
  EXPECT_EQ(ui.ChildCount(), 0u);
}

TEST(TransformTest, RotateAroundAndLookAt) {
  testing::WorldFixture f;
  Transform& t = f.world.CreateGameObject("t").GetTransform();
  t.SetPosition({2, 0, 0});
  // Both the position and the object's own orientation turn about the pivot, hence the 90 degrees
  // read back below.
  t.RotateAround({0, 0, 0}, {0, 0, 1}, 90);
  EXPECT_TRUE(Near(t.Position(), {0, 2, 0}));
  EXPECT_TRUE(Near(t.EulerAngles(), {0, 0, 90}));

  t.SetPosition({0, 0, 0});
  t.LookAt({0, 0, 5});
  EXPECT_TRUE(Near(t.Forward(), {0, 0, 1}));
  t.LookAt({5, 0, 0});
  EXPECT_TRUE(Near(t.Forward(), {1, 0, 0}));
  EXPECT_TRUE(Near(t.Up(), {0, 1, 0}));
}

TEST(TransformTest, ReparentingUnderInactiveParentDisablesAndBack) {
  testing::WorldFixture f;
  struct Counter : Component {
    int enables = 0, disables = 0;
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
  };
  GameObject& hidden = f.world.CreateGameObject("hidden");
  hidden.SetActive(false);
  GameObject& go = f.world.CreateGameObject("go");
  auto& c = go.AddComponent<Counter>();
  go.GetTransform().SetParent(&hidden.GetTransform());
  EXPECT_EQ(c.disables, 1);
  go.GetTransform().SetParent(nullptr);
  // The first enable came when the component was added to an active object, the second from
  // leaving the hidden parent.
  EXPECT_EQ(c.enables, 2);
}

// World poses and scales are kept between reads; each must follow a change
// anywhere above, whichever of them was read last.
TEST(TransformTest, KeptWorldPoseAndScaleFollowAncestors) {
  testing::WorldFixture f;
  Transform& root = f.world.CreateGameObject("root").GetTransform();
  Transform& mid = f.world.CreateGameObject("mid", &root).GetTransform();
  Transform& leaf = f.world.CreateGameObject("leaf", &mid).GetTransform();
  leaf.SetLocalPosition({1, 0, 0});
  EXPECT_TRUE(Near(leaf.LossyScale(), {1, 1, 1}));  // scale read, matrix not yet
  // At this point the leaf's scale has been read but its position has not, so the change must
  // reach a leaf with just one of the two values worked out.
  root.SetLocalScale({2, 2, 2});
  EXPECT_TRUE(Near(leaf.Position(), {2, 0, 0}));
  EXPECT_TRUE(Near(leaf.LossyScale(), {2, 2, 2}));
  mid.SetLocalScale({1, 3, 1});  // matrix and scale both read since
  EXPECT_TRUE(Near(leaf.LossyScale(), {2, 6, 2}));
  root.SetLocalScale({1, 1, 1});
  EXPECT_TRUE(Near(leaf.Position(), {1, 0, 0}));  // matrix read, scale not
  // The leaf's scale was last read as (2, 6, 2), two root changes ago. It must now come out as
  // root's 4 times mid's (1, 3, 1), which is (4, 12, 4).
  root.SetLocalScale({4, 4, 4});
  EXPECT_TRUE(Near(leaf.LossyScale(), {4, 12, 4}));

  Transform& other = f.world.CreateGameObject("other").GetTransform();
  other.SetLocalScale({0.5f, 0.5f, 0.5f});
  // Changing the parent must drop kept values as a scale change does. Mid keeps its local scale
  // (1, 3, 1), so under 0.5 the leaf gets (0.5, 1.5, 0.5).
  mid.SetParent(&other, false);
  EXPECT_TRUE(Near(leaf.LossyScale(), {0.5f, 1.5f, 0.5f}));
  EXPECT_TRUE(Near(leaf.Position(), {0.5f, 0, 0}));
}

}  // namespace
}  // namespace engine
