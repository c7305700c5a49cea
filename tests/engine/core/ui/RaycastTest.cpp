/*
 * Checks which UI object a pointer hits. The fixture stacks three images on one canvas, and HitAt
 * turns the event system's raycast into a name that the tests can compare. Most tests change the
 * tree or the canvas order and cast again without drawing a frame, so the result has to follow the
 * current state. The last test goes through touch events instead and asks, finger by finger,
 * whether the pointer is over UI.
 */
#include <gtest/gtest.h>

#include "engine/core/ui/CanvasGroup.h"
#include "engine/core/ui/RectMask.h"
#include "tests/engine/core/ui/UiTestFixture.h"

namespace engine {
namespace {

// Everything overlaps the point (50, 50).
struct RaycastFixture : testing::UiFixture {
  // Declaration order is creation order and so drawing order: Back, then Front, then its child,
  // which covers 25 to 75 on both axes.
  Canvas& canvas = MakeCanvas("Canvas");
  Image& back = MakeImage("Back", canvas.GetTransform(), {0.f, 0.f}, {200.f, 200.f});
  Image& front = MakeImage("Front", canvas.GetTransform(), {0.f, 0.f}, {100.f, 100.f});
  Image& frontChild = MakeImage("FrontChild", *front.GetRectTransform(), {25.f, 25.f}, {50.f, 50.f});

  std::string HitAt(glm::vec2 at) const {
    const std::optional<UiRaycastHit> hit = events.Raycast(at, screen);
    return hit ? hit->object->Name() : "nothing";
  }
};

TEST(RaycastTest, LastDrawnGraphicWins) {
  RaycastFixture f;
  EXPECT_EQ(f.HitAt({50.f, 50.f}), "FrontChild");
  EXPECT_EQ(f.HitAt({10.f, 10.f}), "Front");
  EXPECT_EQ(f.HitAt({150.f, 150.f}), "Back");
  EXPECT_EQ(f.HitAt({500.f, 500.f}), "nothing");

  // FrontChild moves under Back along with its parent, so neither can be hit where Back covers
  // them.
  f.front.GetTransform().SetAsFirstSibling();  // now drawn under Back
  EXPECT_EQ(f.HitAt({50.f, 50.f}), "Back");
}

TEST(RaycastTest, HigherSortingOrderCanvasWinsWhateverItsCreationOrder) {
  RaycastFixture f;
  // The popup canvas is created before the HUD but sorts above it, so creation order and sorting
  // order give different answers.
  Canvas& popupCanvas = f.MakeCanvas("Popups", 10);
  f.MakeImage("Popup", popupCanvas.GetTransform(), {40.f, 40.f}, {20.f, 20.f});
  Canvas& hudCanvas = f.MakeCanvas("Hud", 1);
  f.MakeImage("Hud", hudCanvas.GetTransform(), {0.f, 0.f}, {300.f, 300.f});
  EXPECT_EQ(f.HitAt({50.f, 50.f}), "Popup");
  EXPECT_EQ(f.HitAt({10.f, 10.f}), "Hud");
  // The new order counts on the very next raycast, with no frame in between.
  popupCanvas.sortingOrder = 0;
  EXPECT_EQ(f.HitAt({50.f, 50.f}), "Hud");
}

// Each row makes one change and names what the point (50, 50) should hit afterwards. Changes to
// Front are expected to reach FrontChild too, which is why those rows fall through to Back. Zero
// alpha alone does not let a pointer through.
TEST(RaycastTest, SkipsWhatCannotBeHit) {
  struct Case {
    const char* name;
    std::function<void(RaycastFixture&)> change;
    const char* hit;
  };
  const Case cases[] = {
      {"InactiveObject", [](RaycastFixture& f) { f.frontChild.GetGameObject().SetActive(false); }, "Front"},
      {"InactiveParent", [](RaycastFixture& f) { f.front.GetGameObject().SetActive(false); }, "Back"},
      {"DisabledGraphic", [](RaycastFixture& f) { f.frontChild.SetEnabled(false); }, "Front"},
      {"NotARaycastTarget", [](RaycastFixture& f) { f.frontChild.raycastTarget = false; }, "Front"},
      {"GroupLetsPointersThrough",
       [](RaycastFixture& f) { f.front.GetGameObject().AddComponent<CanvasGroup>().blocksRaycasts = false; }, "Back"},
      {"TransparentStillCatches", [](RaycastFixture& f) { f.frontChild.color.a = 0.f; }, "FrontChild"},
      {"ClippedByMask",
       [](RaycastFixture& f) {
         // At 40 x 40 Front no longer reaches (50, 50), but its child still does, so only the mask
         // can keep the child from being hit.
         f.front.GetRectTransform()->SetSizeDelta({40.f, 40.f});
         f.front.GetGameObject().AddComponent<RectMask>();
       },
       "Back"},
      {"InactiveCanvas", [](RaycastFixture& f) { f.canvas.GetGameObject().SetActive(false); }, "nothing"},
  };
  for (const Case& c : cases) {
    // A new fixture for each row keeps one change from leaking into the next.
    RaycastFixture f;
    c.change(f);
    EXPECT_EQ(f.HitAt({50.f, 50.f}), c.hit) << c.name;
  }
}

TEST(RaycastTest, ScreenPixelsAreConvertedToCanvasUnits) {
  RaycastFixture f;
  f.screen = {540.f, 960.f};  // half size: one canvas unit per half pixel
  f.input.SetScreenSize(f.screen);
  f.Frame();
  EXPECT_EQ(f.HitAt({30.f, 30.f}), "FrontChild");
  EXPECT_EQ(f.HitAt({10.f, 10.f}), "Front");
  // Pixel (60, 60) is canvas point (120, 120), outside Front. This check proves the conversion:
  // unconverted, the point would hit FrontChild, while the two points above would give the same
  // names either way.
  EXPECT_EQ(f.HitAt({60.f, 60.f}), "Back");
}

TEST(RaycastTest, TellsWhetherAFingerIsOverUi) {
  RaycastFixture f;
  f.Frame({PlatformEvent::TouchEvent(PlatformEventKind::TouchDown, 0, {50.f, 50.f}),
           PlatformEvent::TouchEvent(PlatformEventKind::TouchDown, 1, {700.f, 700.f})});
  EXPECT_TRUE(f.events.IsPointerOverGameObject(0));
  EXPECT_FALSE(f.events.IsPointerOverGameObject(1));
  // Finger 2 never touched the screen; an unknown id answers false.
  EXPECT_FALSE(f.events.IsPointerOverGameObject(2));
  f.Frame({PlatformEvent::TouchEvent(PlatformEventKind::TouchMove, 0, {700.f, 50.f}),
           PlatformEvent::TouchEvent(PlatformEventKind::TouchUp, 1, {60.f, 60.f})});
  EXPECT_FALSE(f.events.IsPointerOverGameObject(0));
  EXPECT_TRUE(f.events.IsPointerOverGameObject(1));  // still reported in the frame it lifts
  // An empty frame after the lift is what makes the event system forget the finger.
  f.Frame();
  EXPECT_FALSE(f.events.IsPointerOverGameObject(1));
}

}  // namespace
}  // namespace engine
