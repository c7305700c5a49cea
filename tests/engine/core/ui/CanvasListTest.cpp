// The canvases and cameras that list themselves with their systems must be
// exactly the ones a walk over the world finds, in the same order, whatever
// happened to them.
#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/object/World.h"
#include "engine/core/render/Camera.h"
#include "engine/core/render/RenderSystem.h"
#include "engine/core/time/Clock.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/CanvasSystem.h"
#include "engine/core/ui/RectTransform.h"

namespace engine {
namespace {

// A world with five objects, each a root canvas and a camera at once. Members are destroyed in
// reverse order, so the clock and both systems outlive the world that refers to them.
struct Listed {
  FixedStepClock clock;
  CanvasSystem canvases;
  RenderSystem rendering;
  World world{clock};
  std::vector<GameObject*> objects;  // a, b, c, d, e

  Listed() {
    // The systems are registered before any canvas or camera exists, since those list themselves
    // with them.
    world.GetServices().Set(&canvases);
    world.GetServices().Set(&rendering);
    for (const char* name : {"a", "b", "c", "d", "e"}) {
      GameObject& object = world.CreateGameObjectWith<RectTransform>(name);
      object.AddComponent<Canvas>();
      object.AddComponent<Camera>();
      objects.push_back(&object);
    }
  }
  GameObject& At(int i) { return *objects[static_cast<std::size_t>(i)]; }
};

// What the world walk gives, the reference.
std::vector<Canvas*> WalkedCanvases(const World& world) {
  // Only root canvases count: one whose rectangle has a parent rectangle is left out, as are
  // disabled and hidden ones.
  std::vector<Canvas*> out;
  for (Canvas* c : world.FindObjectsOfType<Canvas>())
    if (c->IsActiveAndEnabled() && c->GetRectTransform() && !c->GetRectTransform()->ParentRect()) out.push_back(c);
  // The sort is stable, so canvases with equal sorting orders keep the order in which the walk
  // found them.
  std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return out;
}

// The first active camera with the main tag wins, even if untagged ones come before it. Without a
// tagged one the first active camera is taken, and null if there is none.
Camera* WalkedMainCamera(const World& world) {
  Camera* first = nullptr;
  for (Camera* c : world.FindObjectsOfType<Camera>()) {
    if (!c->IsActiveAndEnabled()) continue;
    if (c->GetGameObject().Tag() == Camera::kMainCameraTag) return c;
    if (!first) first = c;
  }
  return first;
}

std::vector<std::string> Names(const std::vector<Canvas*>& canvases) {
  std::vector<std::string> names;
  for (const Canvas* c : canvases) names.push_back(c->Name());
  return names;
}

struct ListCase {
  const char* what;
  std::function<void(Listed&)> change;
};

class CanvasListTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(CanvasListTest, MatchesAWalkOverTheWorld) {
  Listed listed;
  GetParam().change(listed);
  // Carries out the destructions that Destroy only queued, so that both sides are compared after
  // the end of a frame.
  listed.world.ProcessDestroys();
  // Canvases are compared by name, which makes a failure readable; the camera has to be the very
  // same object.
  EXPECT_EQ(Names(CanvasesInDrawOrder(listed.world)), Names(WalkedCanvases(listed.world)));
  EXPECT_EQ(Camera::Main(listed.world), WalkedMainCamera(listed.world));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, CanvasListTest,
    ::testing::Values(
        ListCase{"nothing", [](Listed&) {}},
        ListCase{"disabled then enabled again keeps its place",
                 [](Listed& l) {
                   // b has to return to its place between a and c rather than to the end of the
                   // list. d stays off, which leaves a, b, c, e.
                   l.At(1).GetComponent<Canvas>()->SetEnabled(false);
                   l.At(1).GetComponent<Canvas>()->SetEnabled(true);
                   l.At(3).GetComponent<Canvas>()->SetEnabled(false);
                   l.At(1).GetComponent<Camera>()->SetEnabled(false);
                   l.At(1).GetComponent<Camera>()->SetEnabled(true);
                 }},
        ListCase{"object hidden and shown",
                 [](Listed& l) {
                   // With a hidden, the main camera moves on to b. c is hidden and shown again and
                   // must keep its place before d.
                   l.At(0).SetActive(false);
                   l.At(2).SetActive(false);
                   l.At(2).SetActive(true);
                 }},
        ListCase{"sorting orders change after enabling",
                 [](Listed& l) {
                   // The field is written directly, with no call that could tell the system, so
                   // the order has to be worked out when it is asked for. The result is e, b, d,
                   // a, c: a and c tie at 5 and stay in object order.
                   l.At(4).GetComponent<Canvas>()->sortingOrder = -1;
                   l.At(0).GetComponent<Canvas>()->sortingOrder = 5;
                   l.At(2).GetComponent<Canvas>()->sortingOrder = 5;
                 }},
        ListCase{"destroyed now and at the end of the frame",
                 [](Listed& l) {
                   // b goes at once, while d and the camera of e wait for ProcessDestroys. The
                   // canvas of e remains, so a, c and e are left.
                   l.world.DestroyImmediate(l.At(1));
                   l.world.Destroy(l.At(3));
                   l.world.Destroy(*l.At(4).GetComponent<Camera>());
                 }},
        ListCase{"a canvas added later to an older object goes by the object",
                 [](Listed& l) {
                   l.At(0).GetComponent<Canvas>()->SetEnabled(false);
                   l.world.DestroyImmediate(*l.At(0).GetComponent<Canvas>());
                   // f gets its canvas before a gets its new one. A list kept in the order of
                   // adding would put f ahead of a, but a is the older object and stays first.
                   l.world.CreateGameObjectWith<RectTransform>("f").AddComponent<Canvas>();
                   l.At(0).AddComponent<Canvas>();
                 }},
        ListCase{"put under another canvas's object, then hidden with it",
                 [](Listed& l) {
                   // Under b, d is no longer a root canvas, and hiding b hides it as well. That
                   // leaves a, c and e.
                   l.At(3).GetTransform().SetParent(&l.At(1).GetTransform());
                   l.At(1).SetActive(false);
                 }},
        ListCase{"a tagged camera enabled last wins over earlier untagged ones",
                 [](Listed& l) {
                   // The camera of e comes last in the walk and is also the last to be enabled, so
                   // only its tag can make it the main one.
                   l.At(4).SetTag(Camera::kMainCameraTag);
                   l.At(4).GetComponent<Camera>()->SetEnabled(false);
                   l.At(4).GetComponent<Camera>()->SetEnabled(true);
                 }},
        ListCase{"a copy lists its canvas and camera",
                 [](Listed& l) {
                   l.At(0).SetActive(false);
                   // The original stays hidden, so what appears in the lists must come from the
                   // copy's own components.
                   l.world.Clone(l.At(0)).SetActive(true);
                 }}),
    [](const ::testing::TestParamInfo<ListCase>& param) {
      std::string name;
      // GoogleTest accepts only letters, digits and underscores in parameter names, so the
      // description is rewritten: "canvas's" becomes "canvas_s". The cast is needed because
      // isalnum is undefined for negative char values.
      for (const char* p = param.param.what; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
      return name;
    });

}  // namespace
}  // namespace engine
