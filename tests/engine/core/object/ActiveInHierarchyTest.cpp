// ActiveInHierarchy is kept on each object rather than walked up every time
// it is asked; after any change it must still equal the walk.
#include <cctype>
#include <functional>
#include <ranges>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/object/GameObject.h"
#include "engine/core/object/World.h"
#include "engine/core/time/Clock.h"

namespace engine {
namespace {

// The slow but plain answer that the kept flag is measured against: an object counts as active
// only if its own flag and those of all its ancestors are set. The walk starts at the object
// itself, so a root with its flag off gives false.
bool Walked(const GameObject& object) {
  for (const Transform* t = &object.GetTransform(); t; t = t->Parent())
    if (!t->GetGameObject().ActiveSelf()) return false;
  return true;
}

// root > a > b > c, and a lone object d.
struct Tree {
  // Members are built in this order and destroyed in reverse. The clock must come before the world
  // that takes it, and each parent before the child that names its transform.
  FixedStepClock clock;
  World world{clock};
  GameObject& root = world.CreateGameObject("root");
  GameObject& a = world.CreateGameObject("a", &root.GetTransform());
  GameObject& b = world.CreateGameObject("b", &a.GetTransform());
  GameObject& c = world.CreateGameObject("c", &b.GetTransform());
  GameObject& d = world.CreateGameObject("d");
};

// One change to a fresh Tree; the text serves as the test name once its spaces and punctuation are
// replaced.
struct TreeCase {
  const char* what;
  std::function<void(Tree&)> change;
};

class ActiveInHierarchyTest : public ::testing::TestWithParam<TreeCase> {};

TEST_P(ActiveInHierarchyTest, EqualsTheWalkUpTheParents) {
  Tree tree;
  GetParam().change(tree);
  // Passing true includes inactive objects, the ones most likely to hold a stale flag. Asking the
  // world for transforms, rather than checking the five members, also reaches objects the change
  // created and leaves out those it destroyed.
  for (GameObject* o : tree.world.FindObjectsOfType<Transform>(true)
                           | std::views::transform([](Transform* tr) { return &tr->GetGameObject(); }))
    EXPECT_EQ(o->ActiveInHierarchy(), Walked(*o)) << o->Name();
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ActiveInHierarchyTest,
    ::testing::Values(
        TreeCase{"nothing", [](Tree&) {}},
        TreeCase{"a middle object hidden", [](Tree& tree) { tree.a.SetActive(false); }},
        TreeCase{"hidden below a hidden one, then the upper shown",
                 [](Tree& tree) {
                   // b keeps its own flag off while root is toggled, so showing root again must
                   // bring back a but leave b and c inactive.
                   tree.b.SetActive(false);
                   tree.root.SetActive(false);
                   tree.root.SetActive(true);
                 }},
        TreeCase{"moved under a hidden object", [](Tree& tree) {
                   tree.d.SetActive(false);
                   // b's own flag is still on, so b and c become inactive purely through the new
                   // parent.
                   tree.b.GetTransform().SetParent(&tree.d.GetTransform());
                 }},
        TreeCase{"moved out from under a hidden object", [](Tree& tree) {
                   tree.a.SetActive(false);
                   // With no parent left, c depends on its own flag alone and must turn active,
                   // although nothing called SetActive on it.
                   tree.c.GetTransform().SetParent(nullptr);
                 }},
        TreeCase{"created under a hidden object", [](Tree& tree) {
                   tree.a.SetActive(false);
                   // The new object starts below c, two levels under the hidden a, so it has to
                   // take its state from the parent when it is created.
                   tree.world.CreateGameObject("e", &tree.c.GetTransform());
                 }},
        TreeCase{"a hidden object copied, and its copy shown",
                 [](Tree& tree) {
                   tree.b.SetActive(false);
                   // The copy of b lands under d, which is active, so its state must come from its
                   // new place and its own flag.
                   tree.world.Clone(tree.b, &tree.d.GetTransform());
                   tree.world.Clone(tree.a).SetActive(true);
                 }},
        TreeCase{"a hidden parent destroyed with a child moved away first",
                 [](Tree& tree) {
                   tree.a.SetActive(false);
                   // Moving c first takes it out of the subtree that goes with a, so it survives
                   // under the active d and must read active.
                   tree.c.GetTransform().SetParent(&tree.d.GetTransform());
                   tree.world.DestroyImmediate(tree.a);
                 }}),
    [](const ::testing::TestParamInfo<TreeCase>& param) {
      std::string name;
      // GoogleTest allows only letters, digits and underscores here, so "moved under a hidden
      // object" becomes "moved_under_a_hidden_object". The cast is needed because isalnum is
      // undefined for negative char values.
      for (const char* p = param.param.what; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
      return name;
    });

}  // namespace
}  // namespace engine
