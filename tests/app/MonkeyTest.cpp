// A seeded storm of input over every scene and view: taps on whatever can
// be used, random taps and drags, keys, focus loss, going to the background
// and resizes. Nothing may crash or trip the sanitizers, and the save the
// game writes on the way out must be a whole, valid document.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/DemoScene.h"
#include "app/BattleGameScene.h"
#include "engine/core/input/PlatformEvent.h"
#include "engine/core/object/World.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Selectable.h"
#include "data/save/PlayerDataClass.h"
#include "data/save/PlayerDataJson.h"
#include "views/battle_ui/ScreensGallery.h"
#include "app/GameScenes.h"
#include "app/ModuleTemplate.h"
#include "tests/data/save/SaveTestSupport.h"
#include "tests/support/HeadlessApp.h"
#include "ui/UIGallery.h"

namespace riftguard {
namespace {

using engine::PlatformEvent;
using engine::PlatformEventKind;

// One starting point for a storm. The three fields together make the test's name, and GoogleTest
// needs those names to be unique, so no two rows may agree in all of them.
struct Place {
  const char* scene;
  const char* view;  // "" for none
  int galleryPage;   // 1-based; 0 for none
};

// Each row becomes a test of its own. Its random seed comes from its name and not from its
// position, so adding or moving rows leaves the storms of the others as they were.
const Place kPlaces[] = {
    {"Loading", "", 0},     {"Start", "MainUI", 0},       {"Start", "HeroUI", 0},    {"Start", "CollegeUI", 0},
    {"Start", "DrawResultUI", 0}, {"Start", "AdUI", 0},   {"Game", "", 0},           {"Demo", "", 0},
    {"UIGallery", "", 0},   {"ScreensGallery", "", 1},    {"ScreensGallery", "", 2}, {"ScreensGallery", "", 3},
    {"ScreensGallery", "", 4}, {"ScreensGallery", "", 5}, {"ScreensGallery", "", 6},
    {"Start", "SkillUI", 0},  {"Start", "UpgradeSkillUI", 0}, {"Start", "SelectSkillUI", 0},
    {"Start", "SettingUI", 0}, {"Start", "AdVideo", 0},       {"Game", "SettingUI", 0},
};

// The number of events for each place. atoi gives 0 for text that is not a number, so an unset,
// zero, negative or unreadable setting falls back to 40.
int EventsPerPlace() {
  const char* asked = std::getenv("RG_MONKEY_EVENTS");  // the hand-run campaign asks for many more
  const int events = asked ? std::atoi(asked) : 0;
  return events > 0 ? events : 40;
}

// Draws every choice from one seeded generator, so the same seed gives the same storm as long as
// the app answers in the same way. An extra draw anywhere shifts all later choices. The app is
// held by reference and must outlive the monkey.
class Monkey {
 public:
  Monkey(testing::HeadlessApp& app, std::uint64_t seed) : m_app(app), m_random(seed) {}

  void Storm(int events) {
    for (int i = 0; i < events; ++i) {
      Step();
      // Input is only queued by Push; running one to four frames after each step lets the app act
      // on it before the next choice looks at the widgets.
      m_app.Frames(Between(1, 4));
    }
  }

 private:
  // Both ends are included, so callers that pick an index pass the size less one. low must not be
  // above high.
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
  glm::vec2 AnyPoint() {
    // The size is asked for each time because a step may have resized the screen. The braces fix
    // the order of the two draws, x before y, which keeps a seed repeatable.
    const glm::vec2 size = m_app.Platform().ScreenSize();
    return {std::uniform_real_distribution<float>(0.f, size.x)(m_random),
            std::uniform_real_distribution<float>(0.f, size.y)(m_random)};
  }
  void Push(PlatformEvent event) { m_app.Platform().Push(std::move(event)); }
  void Touch(PlatformEventKind kind, glm::vec2 at) { Push(PlatformEvent::TouchEvent(kind, 0, at)); }

  void Tap(glm::vec2 at) {
    Touch(PlatformEventKind::TouchDown, at);
    // The frame in between lets the app see the press before the release arrives.
    m_app.Frames(1);
    Touch(PlatformEventKind::TouchUp, at);
  }

  // The middle of a random widget that can be used now, if any.
  std::optional<glm::vec2> SomethingToPress() {
    // The list is built anew for each press, since the step before may have opened, closed or
    // destroyed widgets.
    std::vector<glm::vec2> centres;
    for (engine::Selectable* widget : m_app.World().FindObjectsOfType<engine::Selectable>()) {
      if (!widget->IsInteractable() || !widget->GetGameObject().ActiveInHierarchy()) continue;
      // A widget without a rectangle transform or outside a canvas has no place on the screen that
      // could be worked out, so it is left out.
      const auto* rect = dynamic_cast<const engine::RectTransform*>(&widget->GetTransform());
      const engine::Canvas* canvas = widget->GetGameObject().GetComponentInParent<engine::Canvas>();
      if (!rect || !canvas) continue;
      const engine::Rect r = rect->WorldRect();
      // The rectangle is in canvas units and touches are in screen pixels. A rectangle at (100,
      // 40) of 200 x 60 has its middle at (200, 70); with a scale factor of 1.5 the touch goes to
      // (300, 105).
      centres.push_back(glm::vec2(r.x + r.width / 2.f, r.y + r.height / 2.f) *
                        canvas->ScaleFactor(m_app.Platform().ScreenSize()));
    }
    // Must come before the draw: an empty list would ask for a number between 0 and -1, which the
    // distribution does not allow.
    if (centres.empty()) return std::nullopt;
    return centres[static_cast<std::size_t>(Between(0, static_cast<int>(centres.size()) - 1))];
  }

  void Step() {
    static const char* const kKeys[] = {"Escape", "Space", "1", "2", "3", "4", "5", "0", "Return"};
    static const glm::vec2 kSizes[] = {{1280.f, 720.f}, {1560.f, 720.f}, {960.f, 720.f}, {720.f, 1280.f}};
    // Out of 100 rolls, 45 press a widget, 17 tap anywhere, 16 drag, 10 use a key, 4 lose focus, 3
    // pause, 3 resize and 2 just wait. The limits below are running totals, so changing one share
    // moves a neighbour's as well.
    const int roll = Between(0, 99);
    if (roll < 45) {
      if (const std::optional<glm::vec2> at = SomethingToPress()) Tap(*at);
    } else if (roll < 62) {
      Tap(AnyPoint());
    } else if (roll < 78) {
      glm::vec2 at = AnyPoint();
      const glm::vec2 to = AnyPoint();
      Touch(PlatformEventKind::TouchDown, at);
      const int steps = Between(2, 12);
      for (int s = 1; s <= steps; ++s) {
        m_app.Frames(1);
        // The last step has the fraction 1, so the finger reaches the end point before it is
        // lifted there. With 4 steps the moves fall at 0.25, 0.5, 0.75 and 1 of the way.
        Touch(PlatformEventKind::TouchMove, at + (to - at) * (static_cast<float>(s) / static_cast<float>(steps)));
      }
      m_app.Frames(1);
      // About one drag in ten ends in a cancel, the other way a touch can finish.
      Touch(Between(0, 9) == 0 ? PlatformEventKind::TouchCancel : PlatformEventKind::TouchUp, to);
    } else if (roll < 88) {
      const char* key = kKeys[Between(0, static_cast<int>(std::size(kKeys)) - 1)];
      Push(PlatformEvent::KeyEvent(PlatformEventKind::KeyDown, key));
      // With 0 frames the key goes down and up within the same frame.
      m_app.Frames(Between(0, 3));
      Push(PlatformEvent::KeyEvent(PlatformEventKind::KeyUp, key));
    } else if (roll < 92) {
      // Each loss of focus is paired with its return within the step, as each pause below is with
      // its resume, so the storm goes on with an active app.
      Push(PlatformEvent::AppEvent(PlatformEventKind::FocusLost));
      m_app.Frames(Between(1, 5));
      Push(PlatformEvent::AppEvent(PlatformEventKind::FocusGained));
    } else if (roll < 95) {
      Push(PlatformEvent::AppEvent(PlatformEventKind::Paused));
      m_app.Frames(Between(1, 5));
      Push(PlatformEvent::AppEvent(PlatformEventKind::Resumed));
    } else if (roll < 98) {
      // The new size stays until another resize, so later taps and drags work on a portrait or
      // narrower screen too.
      m_app.Platform().SetScreenSize(kSizes[Between(0, static_cast<int>(std::size(kSizes)) - 1)]);
    } else {
      m_app.Frames(Between(20, 120));  // let timers, tweens and waves run
    }
  }

  testing::HeadlessApp& m_app;
  std::mt19937_64 m_random;
};

// Makes names such as "ScreensGalleryPage3". GoogleTest accepts only letters, digits and
// underscores here, and the name also seeds the storm, so renaming a place changes its events.
std::string PlaceName(const Place& place) {
  std::string name = std::string(place.scene) + place.view;
  if (place.galleryPage) name += "Page" + std::to_string(place.galleryPage);
  return name;
}

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of Place; without
// it a failure would print the raw bytes of the struct.
void PrintTo(const Place& place, std::ostream* out) { *out << PlaceName(place); }

class MonkeyTest : public ::testing::TestWithParam<Place> {};

TEST_P(MonkeyTest, SurvivesAStormAndLeavesAValidSave) {
  const Place& place = GetParam();
  // Drawing on (the default) runs the presentation code too; the long
  // hand-run campaign may turn it off for speed with RG_MONKEY_DRAW=0.
  const char* draw = std::getenv("RG_MONKEY_DRAW");
  testing::HeadlessApp app("assets", "monkey", testing::HeadlessApp::FixedStart(), !(draw && std::string(draw) == "0"));
  ShellSettings settings;
  RegisterModuleTemplate(app.App().Resources(), settings);
  engine::World& world = app.World();
  RegisterGameScenes(world);
  world.RegisterScene(kDemoSceneName, BuildDemoScene);
  world.RegisterScene(kUIGalleryScene, BuildUIGalleryScene);
  RegisterScreensGallery(world);
  // The start view and the battle launch are set before the scene is loaded, so that they are in
  // place when it is built.
  SetStartView(place.view);
  SetBattleLaunch(std::string(place.scene) == kGameScene ? BattleLaunch{1, std::nullopt, false, {}, 0} : BattleLaunch{});
  world.LoadSceneAsync(place.scene);
  // The load is asynchronous; these frames give it time to finish before a gallery page is chosen
  // or the storm begins.
  app.Frames(40);
  // The table counts pages from 1 and the gallery from 0, so page 3 is asked for as 2.
  if (place.galleryPage > 0) ShowScreensGalleryPage(world, place.galleryPage - 1);

  Monkey monkey(app, std::hash<std::string>{}(PlaceName(place)));
  monkey.Storm(EventsPerPlace());

  // Has to come before the checks below, as the save they look at is written on the way out.
  app.App().Shutdown();  // the quit path: the game saves
  // These settings are not held by the app, so they are put back for the tests that follow in the
  // same process.
  SetStartView("");
  SetBattleLaunch({});
  EXPECT_FALSE(PlayerDataClass::Singleton().LastSaveFailed());
  const std::filesystem::path save = app.DataDir() / "PLAYER_DATA.txt";
  // A place may end without a save file; only one that exists has to parse.
  if (std::filesystem::exists(save)) {
    std::string problem;
    EXPECT_TRUE(ParseSaveText(testing::ReadText(save), problem)) << problem;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryPlace, MonkeyTest, ::testing::ValuesIn(kPlaces),
                         [](const ::testing::TestParamInfo<Place>& param) { return PlaceName(param.param); });

}  // namespace
}  // namespace riftguard
