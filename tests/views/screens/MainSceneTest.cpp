/*
 * Drives the main scene and the screens reached from it with simulated touches and keys, then
 * checks both the widgets and the saved player data. The base fixture starts a headless app,
 * registers the scenes, loads the start scene and waits for the home view; derived fixtures change
 * the settings, add layout helpers, or go on to open the hero or college screen. Tests share state
 * through PlayerDataClass: they write a value, let the view refresh or run some frames, and read
 * the result back. Time passes only as frames are run, so a test that needs a countdown, a flight
 * or a reveal must run enough of them.
 */
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>

#include "views/screens/LocalAdScreen.h"
#include "combat/BattleRewards.h"
#include "combat/GameController.h"
#include "engine/core/input/PlatformEvent.h"
#include "engine/core/object/World.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "data/save/DateText.h"
#include "data/save/PlayerDataClass.h"
#include "data/save/S.h"
#include "views/screens/AdView.h"
#include "views/screens/CharacterView.h"
#include "views/screens/CollegeView.h"
#include "views/screens/DrawItemCell.h"
#include "views/screens/DrawView.h"
#include "views/screens/GameOverView.h"
#include "views/screens/HeroPanel.h"
#include "views/screens/MainView.h"
#include "views/kit/ScreenKit.h"
#include "views/screens/StageCell.h"
#include "views/screens/TipsView.h"
#include "base/GameManager.h"
#include "app/GameScenes.h"
#include "app/ModuleTemplate.h"
#include "base/SceneLoader.h"
#include "services/localization/LanguageManager.h"
#include "data/tables/TableDataClassCode.h"
#include "tests/support/AdVideos.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/Taps.h"
#include "ui/view/BaseViewControlCenter.h"

namespace riftguard {
namespace {

// The main scene "Start" as the program opens it, driven by touches.
class MainScene : public ::testing::Test {
 protected:
  // Settings come in by value, so a derived fixture can pass its own set and this constructor can
  // still change its copy. Nothing is asserted here: if the scene never becomes ready, Home() may
  // be null in the test body.
  explicit MainScene(ShellSettings settings = {})
      : app("assets", "main-scene", testing::HeadlessApp::FixedStart(), /*draw=*/false) {
    settings.isOpenGuide = false;  // the tutorial has its own tests
    RegisterModuleTemplate(app.App().Resources(), settings);
    RegisterGameScenes(app.World());
    // The load is asynchronous, so the view doesn't exist yet after this call. Templates and
    // scenes have to be registered before it.
    app.World().LoadSceneAsync(kStartScene);
    // Polls instead of waiting a fixed time: it stops at the first frame with a ready view, or
    // gives up after 30 so that a failed load can't hang the run.
    for (int frame = 0; frame < 30 && !(Home() && Home()->Ready()); ++frame) app.Frames(1);
    app.Frames(2);
  }

  // Looked up again on each call, because a trip to the battle and back builds a new start scene.
  // A pointer kept from before the trip would be stale.
  MainView* Home() { return app.World().FindObjectOfType<MainView>(); }
  // The index counts from 0 while stages count from 1, so Cell(2) is stage 3. An index beyond the
  // cells throws through at().
  StageCell& Cell(int index) { return *Home()->Cells().at(index).Get(); }

  // Chapter and mines as a test needs them, shown as the screen would.
  void Reach(std::int32_t chapter) {
    // The chapter is the next stage to play: Reach(3) means stages 1 and 2 are cleared and stage 3
    // is open. Mine dates must be set before this call, since InitStage is what brings the saved
    // values onto the cells.
    PlayerDataClass::SetValueByKey(S::chapter, chapter);
    Home()->InitStage();
  }
  // Counts back from the app's own clock, not the machine's, so the age is exact however long the
  // test takes to run.
  std::string SecondsAgo(std::int64_t seconds) {
    return ToDateText(engine::ToCalendar(app.World().GetTime().UtcNowSeconds() - seconds));
  }
  void SetMine(std::int32_t stage, const std::string& date) {
    // An existing record is edited in place through the returned pointer, and a missing one is
    // added. Neither path refreshes the map, so callers follow up with Reach.
    if (GoldMineData* mine = PlayerDataClass::GetOneGoldMineData(stage))
      mine->record_date = date;
    else
      PlayerDataClass::AddGoldMineData({stage, date});
  }
  static std::int32_t Gold() { return PlayerDataClass::GetValueByKey<std::int32_t>(S::gold); }

  void Tap(const engine::Button& button) { testing::TapButton(app, button); }
  static engine::Button* ButtonIn(engine::Component& view, const char* name) { return testing::ButtonIn(view, name); }
  static bool Showing(const engine::Component* view) { return testing::Showing(view); }

  testing::HeadlessApp app;
};

TEST_F(MainScene, OneCellPerStageOfEveryFullSegment) {
  ASSERT_NE(Home(), nullptr);
  // Integer division drops a segment that isn't full. With 7 cells per segment, 23 table rows
  // would give 23 / 7 * 7 = 21 cells.
  const auto full = TableDataClassCode::StageDataTable().Count() / MainView::kCellsPerSegment * MainView::kCellsPerSegment;
  EXPECT_EQ(Home()->Cells().size(), full);
  EXPECT_EQ(Home()->CurChapter(), 1);
  EXPECT_EQ(Home()->CurSelectedChapter(), 1);
}

TEST_F(MainScene, AReachedStageIsSelectedAndAnUnreachedOneIgnored) {
  // At chapter 3 the cell at index 1 (stage 2) can be selected, while index 4 (stage 5) lies
  // beyond the chapter. The panel's parent is checked too, since selecting a stage moves the panel
  // under its cell.
  Reach(3);
  Tap(*Cell(1).iconBtn.Get());
  EXPECT_EQ(Home()->CurSelectedChapter(), 2);
  EXPECT_EQ(Home()->challengePanel.Get()->Parent(), &Cell(1).GetTransform());
  Tap(*Cell(4).iconBtn.Get());
  EXPECT_EQ(Home()->CurSelectedChapter(), 2) << "stage 5 is not reached at chapter 3";
  EXPECT_EQ(Home()->challengePanel.Get()->Parent(), &Cell(1).GetTransform());
}

TEST_F(MainScene, AHighStageTurnsTheChallengePanelAndALowOneTurnsItBack) {
  Reach(5);
  // Compares with exact zero, so turning back has to restore the plain rotation, not something
  // close to it.
  const auto turned = [&] { return Home()->challengePanel.Get()->LocalRotation().z != 0.f; };
  // The premise of the test: stage 4 must really lie above the turning height. If the map were
  // laid out lower, the checks below would say nothing about turning.
  ASSERT_GT(Cell(3).GetTransform().LocalPosition().y, Home()->MaxHeight());
  Tap(*Cell(3).iconBtn.Get());
  EXPECT_TRUE(turned());
  EXPECT_NE(Home()->challengeBtn.Get()->GetTransform().LocalRotation().z, 0.f);
  Tap(*Cell(0).iconBtn.Get());
  EXPECT_FALSE(turned());
}

// The stage after a mine is the one selected when that mine is new (and the
// guide points at it): its challenge panel must leave every mine in sight.
TEST_F(MainScene, TheChallengePanelCoversNoGoldMine) {
  // With the chapter equal to the number of cells, each stage is reached and can be selected, and
  // only the last one is still uncleared.
  Reach(static_cast<std::int32_t>(Home()->Cells().size()));
  const auto rectOf = [](const engine::GameObject& object) {
    return static_cast<const engine::RectTransform&>(object.GetTransform()).WorldRect();
  };
  // Strict comparisons let rectangles touch: spans 0..10 and 10..20 share an edge but don't
  // overlap, because 10 < 10 is false.
  const auto overlap = [](const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.XMax() && b.x < a.XMax() && a.y < b.YMax() && b.y < a.YMax();
  };
  const engine::RectTransform& bubble = *Home()->challengeBubble.Get();
  for (std::size_t selected = 0; selected < Home()->Cells().size(); ++selected) {
    StageCell& cell = Cell(static_cast<int>(selected));
    // Takes the index from 0, not the stage number, and is called directly because a touch could
    // not hit a cell outside the screen.
    Home()->OnSelectedLevelChanged(static_cast<std::int32_t>(selected));  // most cells are off screen
    // The panel turns over a high stage: the bubble lies on the side it was moved to.
    const glm::vec2 scale = bubble.CanvasScale();
    // The anchored offset and the size are in canvas units while the cell's rectangle is in screen
    // pixels, so both are scaled first. At scale 0.5 an offset of 100 units moves the centre by 50
    // pixels. A centre of (400, 300) with a size of (200, 100) then gives a rectangle starting at
    // (300, 250).
    const glm::vec2 centre = rectOf(cell.GetGameObject()).Center() + bubble.AnchoredPosition() * scale;
    const glm::vec2 size = bubble.SizeDelta() * scale;
    const engine::Rect drawn{centre.x - size.x / 2.f, centre.y - size.y / 2.f, size.x, size.y};
    for (std::size_t i = 0; i < Home()->Cells().size(); ++i) {
      const engine::GameObject* mine = Cell(static_cast<int>(i)).goldMineObj.Get();
      // Stages without a mine, or whose mine is hidden at this chapter, have nothing to cover.
      if (!mine || !mine->ActiveInHierarchy()) continue;
      EXPECT_FALSE(overlap(drawn, rectOf(*mine))) << "stage " << selected + 1 << " covers the mine of stage " << i + 1;
    }
  }
}

// The map scrolls every stage under every corner of the top bar, so no corner
// may share a row with a stage (its medallion or its mine); the challenge
// bubble over a stage never reaches another stage. On a phone, a 16:9 and a
// 4:3 screen, with collect-all shown (every stage reached) and without it
// (the settings button moves up into its place).
class MapLayout : public MainScene, public ::testing::WithParamInterface<glm::vec2> {
 protected:
  static engine::Rect RectOf(const engine::Transform& t) {
    return static_cast<const engine::RectTransform&>(t).WorldRect();
  }
  // A corner with everything hanging from it (the hero's level pill).
  static engine::Rect Reach(const engine::Transform& t) {
    // Starts from the object's own rectangle and grows it by each active child's, recursively. A
    // parent spanning x 0..10 with a child spanning 8..20 gives 0..20. This overload hides the
    // fixture's Reach(chapter), which therefore needs its class name in front when called from
    // here.
    engine::Rect r = RectOf(t);
    for (const engine::Transform* child : t.Children()) {
      // An inactive child is skipped together with all that hangs below it. Whether the root
      // itself is visible is left to the caller.
      if (!child->GetGameObject().ActiveSelf()) continue;
      const engine::Rect c = Reach(*child);
      const float x = std::min(r.x, c.x), y = std::min(r.y, c.y);
      r = {x, y, std::max(r.XMax(), c.XMax()) - x, std::max(r.YMax(), c.YMax()) - y};
    }
    return r;
  }
  // Only the vertical spans count, because scrolling can bring a stage to any horizontal position
  // under a corner.
  static bool SameRows(const engine::Rect& a, const engine::Rect& b) { return a.y < b.YMax() && b.y < a.YMax(); }
  static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.XMax() && b.x < a.XMax() && SameRows(a, b);
  }
  // What of a stage must stay in sight: its medallion and, when it has one, its mine.
  std::vector<engine::Rect> StageParts(int i) {
    std::vector<engine::Rect> parts{RectOf(Cell(i).GetTransform())};
    // A hidden mine takes no room, so the list then holds the medallion alone.
    if (const engine::GameObject* mine = Cell(i).goldMineObj.Get(); mine && mine->ActiveInHierarchy())
      parts.push_back(RectOf(mine->GetTransform()));
    return parts;
  }
};

TEST_P(MapLayout, TheTopBarCoversNoStageAndTheChallengePanelNoOtherStage) {
  // The new size needs frames before rectangles are read, or the layout of the previous screen
  // would be measured.
  app.Platform().SetScreenSize(GetParam());
  app.Frames(2);
  const int cells = static_cast<int>(Home()->Cells().size());
  // The two extremes: at chapter 1 nothing is cleared and collect-all is hidden; one past the last
  // cell, all stages are cleared and it shows. The second case comes last because the selection
  // loop further down relies on it.
  for (const std::int32_t chapter : {1, cells + 1}) {
    SCOPED_TRACE("chapter " + std::to_string(chapter));
    MainScene::Reach(chapter);
    app.Frames(2);
    ASSERT_EQ(Home()->receiveBtn.Get()->GetGameObject().ActiveSelf(), chapter > 1) << "collect-all needs a cleared mine";
    for (const char* corner : {"HeroCorner", "AdButton", "BarCoin", "ReceiveButton", "SettingButton"}) {
      const engine::Transform* at = Home()->GetTransform().FindDescendant(corner);
      // A corner that was renamed fails here instead of being passed over, so the list of names
      // has to follow the scene.
      ASSERT_NE(at, nullptr) << corner;
      // Collect-all is inactive at chapter 1, and a corner that isn't shown covers nothing.
      if (!at->GetGameObject().ActiveInHierarchy()) continue;
      const engine::Rect covered = Reach(*at);
      for (int i = 0; i < cells; ++i)
        for (const engine::Rect& part : StageParts(i))
          EXPECT_FALSE(SameRows(covered, part)) << corner << " can cover stage " << i + 1;
    }
  }
  // Every stage reached: each can be selected.
  const engine::RectTransform& bubble = *Home()->challengeBubble.Get();
  // Uses the same unit conversion as the gold mine test, but compares with the medallions of the
  // other stages. The selected stage is left out because the panel belongs next to it.
  for (int selected = 0; selected < cells; ++selected) {
    Home()->OnSelectedLevelChanged(selected);
    const glm::vec2 scale = bubble.CanvasScale();
    const glm::vec2 centre = RectOf(Cell(selected).GetTransform()).Center() + bubble.AnchoredPosition() * scale;
    const glm::vec2 size = bubble.SizeDelta() * scale;
    const engine::Rect drawn{centre.x - size.x / 2.f, centre.y - size.y / 2.f, size.x, size.y};
    for (int i = 0; i < cells; ++i)
      if (i != selected) {
        EXPECT_FALSE(Overlap(drawn, RectOf(Cell(i).GetTransform())))
            << "the panel of stage " << selected + 1 << " covers stage " << i + 1;
      }
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, MapLayout,
                         ::testing::Values(glm::vec2(2340.f, 1080.f), glm::vec2(1280.f, 720.f), glm::vec2(1024.f, 768.f)),
                         [](const ::testing::TestParamInfo<glm::vec2>& shape) {
                           // GoogleTest allows only letters, digits and underscores in a parameter
                           // name, so the size is cut to whole numbers and joined with an x, as in
                           // 2340x1080.
                           return std::to_string(static_cast<int>(shape.param.x)) + "x" +
                                  std::to_string(static_cast<int>(shape.param.y));
                         });

// Each stage's medallion says what it is: cleared, the next to play, or locked.
TEST_F(MainScene, TheMedallionsShowClearedCurrentAndLockedStages) {
  Reach(3);
  // A mark that a cell doesn't have counts as not shown.
  const auto shown = [](const engine::Handle<engine::GameObject>& o) { return o.Get() && o->ActiveSelf(); };
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE("stage " + std::to_string(i + 1));
    // At chapter 3, indexes 0 and 1 are cleared, 2 is current, and 3 and 4 are locked. The three
    // states exclude each other, and the active icon is shared by cleared and current.
    const bool cleared = i < 2, current = i == 2;
    EXPECT_EQ(shown(Cell(i).clearedMark), cleared);
    EXPECT_EQ(shown(Cell(i).currentHalo), current);
    EXPECT_EQ(shown(Cell(i).lockMark), !cleared && !current);
    EXPECT_EQ(shown(Cell(i).activeIcon), cleared || current);
  }
}

TEST_F(MainScene, ChallengeLoadsTheBattleOnceAndAVictoryComesBackWithTheNextStage) {
  Reach(2);
  int loads = 0;
  // The callback holds a reference to the counter, so the counter is declared first and outlives
  // the subscription.
  const Subscription listening = SceneLoader::OnLoadSceneStart.Add([&] { ++loads; });
  engine::Button& challenge = *Home()->challengeBtn.Get();
  // The first start is a direct call and the second a touch, so both ways in have to respect a
  // load already under way.
  Home()->OnChallengeBtnClick();
  Tap(challenge);  // a second tap while the battle loads
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(GameManager::Instance->curSelectedLevel, 2);
  // Waits for the battle's controller to exist, for at most 60 frames; the assertion after the
  // loop reports a load that never finished.
  for (int frame = 0; frame < 60 && !GameController::Instance(); ++frame) app.Frames(1);
  ASSERT_NE(GameController::Instance(), nullptr);
  EXPECT_EQ(app.World().ActiveScene().Name(), kGameScene);

  // Read just before the victory, so that the comparison at the end sees only what the battle
  // paid.
  const std::int32_t before = Gold();
  GameController::Instance()->StartGameOverMode(true, false);
  GameOverView* result = nullptr;
  // The view is looked up after each frame, because it may not exist when the battle ends. The
  // first round passes null to Showing, which has to count as not shown.
  for (int frame = 0; frame < 600 && !Showing(result); ++frame) {
    app.Frames(1);
    result = app.World().FindObjectOfType<GameOverView>();
  }
  ASSERT_TRUE(Showing(result));
  app.Frames(30);
  Tap(*ButtonIn(*result, "ContinueBtn"));
  // The home view is a new object by now. The challenge button reference taken above belongs to
  // the old scene and must not be used from here on.
  for (int frame = 0; frame < 60 && !(Home() && Home()->Ready()); ++frame) app.Frames(1);
  ASSERT_NE(Home(), nullptr);
  EXPECT_EQ(app.World().ActiveScene().Name(), kStartScene);
  // Stage 2 was won at chapter 2, so the chapter moves to 3 and the selection moves with it.
  EXPECT_EQ(Home()->CurChapter(), 3);
  EXPECT_EQ(Home()->CurSelectedChapter(), 3);
  EXPECT_GT(Gold(), before);
  // The shell's prompt followed the player to the new scene's canvas.
  ASSERT_NE(AdView::Instance(), nullptr);
  EXPECT_EQ(AdView::Instance()->GetTransform().Parent(), &app.World().Find("UICanvas")->GetTransform());
}

TEST_F(MainScene, AfterTheLastStageTheLastStageIsSelected) {
  const auto cells = static_cast<std::int32_t>(Home()->Cells().size());
  // One past the last cell means that everything is cleared. With 21 cells the chapter is 22, for
  // which there is no cell, so the selection has to stop at 21.
  Reach(cells + 1);
  EXPECT_EQ(Home()->CurSelectedChapter(), cells);
  Home()->OnChallengeBtnClick();
  EXPECT_EQ(GameManager::Instance->curSelectedLevel, cells);
}

TEST_F(MainScene, MinesCountFromTheirRecordDate) {
  const StageData& three = *TableDataClassCode::StageDataTable().Find(3);
  const StageData& six = *TableDataClassCode::StageDataTable().Find(6);
  // The seconds until a mine is full: the number of payouts that fit under the limit, times the
  // length of a cycle. With a cycle of 60, an output of 5 and a limit of 100 that is 60 * 20 =
  // 1200. The cast widens the product before it is multiplied.
  const std::int64_t full = static_cast<std::int64_t>(three.GoldCycle) * (three.GoldLimit / three.GoldOutput);
  // Ten seconds past full, so the count must stop at the limit.
  SetMine(3, SecondsAgo(full + 10));
  // Half a cycle old: nothing is paid yet, and the countdown ring should stand near 0.5. The
  // tolerance leaves room for the frames and whole seconds in between.
  SetMine(6, SecondsAgo(six.GoldCycle / 2));
  Reach(7);
  EXPECT_EQ(Cell(2).curGoldCount, three.GoldLimit);
  EXPECT_EQ(Cell(2).goldCount.Get()->text, std::to_string(three.GoldLimit));
  EXPECT_EQ(Cell(5).curGoldCount, 0);
  EXPECT_NEAR(Cell(5).countDown.Get()->FillAmount(), 0.5f, 0.02f);

  // A full mine stands still; the other one pays GoldOutput per cycle.
  app.Frames(static_cast<int>(six.GoldCycle * 60 / 2) + 30);
  EXPECT_EQ(Cell(2).curGoldCount, three.GoldLimit);
  // The mine began half a cycle in, and the frames run add the other half at 60 a second plus half
  // a second to spare. That completes one cycle, so it holds one output.
  EXPECT_EQ(Cell(5).curGoldCount, six.GoldOutput);
}

TEST_F(MainScene, AMineDatedInTheFutureCountsFromNow) {
  // Without a correction the elapsed time would be hugely negative and the mine would stay empty
  // until that date. The view must write a usable date back to the save, which is why the record
  // is read again below.
  SetMine(3, "9999/12/30 11:28:00");
  Reach(4);
  EXPECT_EQ(Cell(2).curGoldCount, 0);
  const auto date = ParseDateText(PlayerDataClass::GetOneGoldMineData(3)->record_date);
  ASSERT_TRUE(date);
  EXPECT_LE(engine::FromCalendar(*date), app.World().GetTime().UtcNowSeconds());
}

TEST_F(MainScene, AMineCollectedTwiceDuringTheFlightPaysOnce) {
  const StageData& three = *TableDataClassCode::StageDataTable().Find(3);
  // Seven full cycles plus one second, so rounding to whole seconds can't drop the count to six.
  // The eighth cycle is still far off.
  SetMine(3, SecondsAgo(three.GoldCycle * 7 + 1));
  Reach(4);
  const std::int32_t before = Gold();
  // The second call arrives while the coin of the first is still flying. The gold check further
  // down fails if both of them pay.
  Cell(2).OnGoldGetClick();
  Cell(2).OnGoldGetClick();
  // The length of the flight at 60 frames a second, with ten frames to spare, so that the payment
  // has been made before the third call.
  app.Frames(static_cast<int>(StageCell::kCoinFlightSeconds * 60) + 10);
  Cell(2).OnGoldGetClick();  // empty now
  // Gives a flight wrongly started by the empty mine time to show up in the gold or the coin
  // checks.
  app.Frames(40);
  EXPECT_EQ(Gold(), before + three.GoldOutput * 7);
  EXPECT_EQ(Cell(2).curGoldCount, 0);
  EXPECT_FALSE(Cell(2).coinAnimation.Get()->ActiveSelf());
}

TEST_F(MainScene, ACollectedCoinLandsOnTheGoldCounter) {
  const StageData& three = *TableDataClassCode::StageDataTable().Find(3);
  SetMine(3, SecondsAgo(three.GoldCycle * 2 + 1));
  Reach(4);
  Cell(2).OnGoldGetClick();
  const auto centre = [](const engine::Transform& t) {
    const engine::Rect r = static_cast<const engine::RectTransform&>(t).WorldRect();
    return glm::vec2(r.x + r.width / 2.f, r.y + r.height / 2.f);
  };
  engine::GameObject& coin = *Cell(2).coinAnimation.Get();
  glm::vec2 last{0.f};
  // Records the centre before each frame, so the value left over is the last place where the coin
  // was still visible. After it is hidden, its position says nothing about the landing.
  for (int frame = 0; frame < 120 && coin.ActiveSelf(); ++frame) {
    last = centre(coin.GetTransform());
    app.Frames(1);
  }
  engine::GameObject* counter = app.World().Find(std::string(MainView::kGoldBarName));
  ASSERT_NE(counter, nullptr);
  const engine::Rect icon =
      static_cast<const engine::RectTransform&>(*counter->GetTransform().Find("Coin")).WorldRect();
  // The tolerance is one icon width to either side, since the last recorded frame may come just
  // before the exact landing point.
  EXPECT_NEAR(last.x, icon.x + icon.width / 2.f, icon.width) << "lands on the counter's coin, not its corner";
  EXPECT_NEAR(last.y, icon.y + icon.height / 2.f, icon.height);
}

TEST_F(MainScene, CollectAllPaysTheMinesWithTheHarvestBonusThroughTheVideo) {
  struct Case {
    const char* name;
    // The counts put into the mines of stages 3 and 6, and the gold expected for them. The bonus
    // is a fifth: 7 + 3 = 10, plus 2, makes 12.
    std::int32_t first, second, paid;
  };
  for (const Case& c : {Case{"7 and 3", 7, 3, 12}, Case{"empty", 0, 0, 0}}) {
    SCOPED_TRACE(c.name);
    Reach(7);
    // Written after Reach, and straight into the cells, so the amounts don't depend on dates or on
    // the mine table.
    Cell(2).curGoldCount = c.first;
    Cell(5).curGoldCount = c.second;
    PlayerDataClass::SetValueByKey(S::gold, 100);
    // No mine was set up by this test, so it relies on Reach(7) leaving a record for stage 3.
    const std::string dateBefore = PlayerDataClass::GetOneGoldMineData(3)->record_date;
    app.Frames(60);  // a second passes, so a harvest would move the date
    Tap(*Home()->receiveBtn.Get());
    app.Frames(20);
    ASSERT_TRUE(AdView::Instance() && AdView::Instance()->IsOpen());
    EXPECT_EQ(AdView::Instance()->Space(), "RecoverGold");
    Tap(*AdView::Instance()->watchBtn.Get());
    EXPECT_EQ(Gold(), 100) << "nothing before the video has played";
    testing::WatchVideo(app);
    EXPECT_FALSE(AdView::Instance()->IsOpen());
    EXPECT_EQ(Gold(), 100 + c.paid);
    // Compares two truth values: the date must stay the same exactly when nothing was paid. An
    // empty harvest may not restart the mine's cycle.
    EXPECT_EQ(PlayerDataClass::GetOneGoldMineData(3)->record_date == dateBefore, c.paid == 0);
    app.Frames(20);
  }
}

// The third segment: its stages are cells of the map, the last one is
// selected once everything is cleared, and "collect all" reaches its mines.
TEST_F(MainScene, TheThirdSegmentsStagesAndMinesWorkLikeTheFirst) {
  // The numbers below are written out for 21 stages. A longer table stops the test here instead of
  // failing further down with confusing sums.
  ASSERT_EQ(Home()->Cells().size(), 21u);
  Reach(22);  // every stage cleared
  EXPECT_EQ(Home()->CurSelectedChapter(), 21);
  EXPECT_EQ(Home()->challengePanel.Get()->Parent(), &Cell(20).GetTransform());
  std::int32_t mines = 0;
  for (int i = 0; i < 21; ++i) {
    // The table is keyed by stage number, hence i + 1, while the cells are counted from 0.
    if (!TableDataClassCode::StageDataTable().Find(i + 1)->HasGoldMine) continue;
    Cell(i).curGoldCount = 10;
    ++mines;
  }
  ASSERT_EQ(mines, 7) << "stages 3, 6, 9, 12, 14, 17 and 21";
  PlayerDataClass::SetValueByKey(S::gold, 100);
  Tap(*Home()->receiveBtn.Get());
  app.Frames(20);
  ASSERT_TRUE(AdView::Instance() && AdView::Instance()->IsOpen());
  Tap(*AdView::Instance()->watchBtn.Get());
  testing::WatchVideo(app);
  // Seven mines with 10 each make 70, and a fifth of that is 14, so the purse goes from 100 to
  // 184.
  EXPECT_EQ(Gold(), 100 + 70 + 14) << "every mine plus a fifth";
}

TEST_F(MainScene, ClosingTheCollectAllPromptGrantsNothing) {
  Reach(7);
  // There has to be something to lose: with an empty mine, the unchanged purse would prove
  // nothing.
  Cell(2).curGoldCount = 50;
  PlayerDataClass::SetValueByKey(S::gold, 10);
  Tap(*Home()->receiveBtn.Get());
  app.Frames(20);
  Tap(*AdView::Instance()->closeBtn.Get());
  app.Frames(20);
  EXPECT_FALSE(Showing(AdView::Instance()));
  EXPECT_EQ(Gold(), 10);
}

TEST_F(MainScene, TheVideoCoversTheScreenAndItsCloseButtonEndsItWithoutGold) {
  Reach(7);
  Cell(2).curGoldCount = 50;
  PlayerDataClass::SetValueByKey(S::gold, 10);
  Tap(*Home()->receiveBtn.Get());
  app.Frames(20);
  Tap(*AdView::Instance()->watchBtn.Get());
  // The video opens some frames after the tap. The loop ends when it shows, or after 120 frames,
  // and the assertion then reports the failure.
  for (int frame = 0; frame < 120 && !(LocalAdScreen::Instance() && LocalAdScreen::Instance()->VideoShowing()); ++frame)
    app.Frames(1);
  ASSERT_TRUE(LocalAdScreen::Instance() && LocalAdScreen::Instance()->VideoShowing());
  // This button lies under the video at this moment. The touch must be caught by the video and not
  // reach the prompt.
  Tap(*AdView::Instance()->closeBtn.Get());
  EXPECT_TRUE(AdView::Instance()->IsOpen()) << "the video takes the touches meant for the prompt below";
  Tap(*LocalAdScreen::Instance()->CloseButton());
  EXPECT_FALSE(LocalAdScreen::Instance()->VideoShowing());
  // A reward could also arrive late, so many frames pass before the purse is checked.
  app.Frames(400);
  EXPECT_EQ(Gold(), 10);
  EXPECT_TRUE(AdView::Instance()->IsOpen()) << "the prompt waits for another try";
}

TEST_F(MainScene, AVictoryNearTheLargestPurseStopsThere) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  // Leaves room for 5 more gold. The payout has to be larger than that, or adding it would never
  // meet the limit of the integer type.
  PlayerDataClass::SetValueByKey(S::gold, kMax - 5);
  const VictoryPayout payout = PayVictoryRewards(1);
  // The payout reports the amount before the purse's limit is applied, which is why it can exceed
  // the 5 that still fit.
  ASSERT_GT(payout.paid, 5);
  EXPECT_EQ(Gold(), kMax);
}

TEST_F(MainScene, TheGoldKeyDoesNothingOutsideDebugMode) {
  // The fixture leaves isDebugModel at its default here; DebugMainScene sends the same key with
  // the flag set.
  const std::int32_t before = Gold();
  app.Platform().Push(engine::PlatformEvent::KeyEvent(engine::PlatformEventKind::KeyDown, "0"));
  app.Frames(2);
  EXPECT_EQ(Gold(), before);
}

TEST_F(MainScene, TheUpgradeDotLightsOnlyForSkillsAScreenCanRaise) {
  // 1002 is a talent, 1001 an active skill; both are common (rank 0).
  const std::int32_t lastLevel = TableDataClassCode::SkillDataTable().At(1001).UpgradeLevelMax;
  struct Case {
    const char* name;
    std::int32_t skill, level, pieces;
    bool dot;
  };
  // Each case changes one condition: the kind of skill, the level, or the pieces. Only the third
  // meets all of them, so only there may the dot light.
  for (const Case& c : {Case{"a talent with pieces to spare", 1002, 1, 999, false},
                        Case{"a skill at its last level", 1001, lastLevel, 99999, false},
                        Case{"a skill with the pieces for its next level", 1001, 1, 999, true},
                        Case{"a skill short of pieces", 1001, 1, 0, false}}) {
    SCOPED_TRACE(c.name);
    // Clears the pieces of all owned skills, because any other skill ready for an upgrade would
    // light the dot as well. The loop variable is a reference, so this edits the save itself.
    for (SkillsData& owned : PlayerDataClass::GetAllSkillsData()) owned.piece_count = 0;
    // No frame and no refresh follows before the check, so the dot has to react to the save's
    // change or add call directly.
    if (PlayerDataClass::IfContainsSkillData(c.skill))
      PlayerDataClass::ChangeSkillsData({c.skill, c.level, c.pieces});
    else
      PlayerDataClass::AddSkillsData({c.skill, c.level, c.pieces});
    EXPECT_EQ(Home()->upgradeTipObj.Get()->ActiveSelf(), c.dot);
  }
}

TEST_F(MainScene, OnlyPressesOnLiveWidgetsClick) {
  // The feedback count serves as a click counter: it is compared with this start value after each
  // touch.
  const int before = GameManager::Instance->TouchFeedbackCount();
  engine::Button& door = *ButtonIn(*Home(), "SettingButton");
  Tap(door);
  EXPECT_EQ(GameManager::Instance->TouchFeedbackCount(), before + 1);
  door.interactable = false;
  Tap(door);
  EXPECT_EQ(GameManager::Instance->TouchFeedbackCount(), before + 1) << "a greyed-out button";
  // Below the map, left of the doors: only the map's drag surface.
  const engine::Canvas* canvas = door.GetGameObject().GetComponentInParent<engine::Canvas>();
  // The spot is given in canvas units and scaled to pixels, so it means the same place at other
  // screen sizes. The events are pushed by hand because the tap helper needs a button to aim at.
  const glm::vec2 ground = glm::vec2(960.f, 160.f) * canvas->ScaleFactor(app.Platform().ScreenSize());
  app.Platform().Push(engine::PlatformEvent::TouchEvent(engine::PlatformEventKind::TouchDown, 0, ground));
  app.Frames(1);
  app.Platform().Push(engine::PlatformEvent::TouchEvent(engine::PlatformEventKind::TouchUp, 0, ground));
  app.Frames(1);
  EXPECT_EQ(GameManager::Instance->TouchFeedbackCount(), before + 1) << "outside every widget";
}

class DebugMainScene : public MainScene {
 protected:
  // Debug() is called before the base class is constructed, so it has to be static and can't use
  // members. The base still switches the guide off in its copy.
  DebugMainScene() : MainScene(Debug()) {}
  static ShellSettings Debug() {
    ShellSettings settings;
    settings.isDebugModel = true;
    return settings;
  }
};

TEST_F(DebugMainScene, TheGoldKeyAddsAThousandInDebugMode) {
  const std::int32_t before = Gold();
  // The key is pressed and released over two frames, and the exact sum below shows that one press
  // pays only once.
  app.Platform().Push(engine::PlatformEvent::KeyEvent(engine::PlatformEventKind::KeyDown, "0"));
  app.Frames(1);
  app.Platform().Push(engine::PlatformEvent::KeyEvent(engine::PlatformEventKind::KeyUp, "0"));
  app.Frames(1);
  EXPECT_EQ(Gold(), before + GameManager::kDebugGold);
  EXPECT_EQ(app.World().Find("BarCoin")->GetTransform().FindDescendant("Amount")->GetGameObject()
                .GetComponent<engine::Text>()->text,
            std::to_string(before + GameManager::kDebugGold))
      << "the gold counter hears of it";
}

// The hero screen opened from the home screen's hero door.
class HeroScreen : public MainScene {
 protected:
  // Runs after the base constructor, so the home view is expected to be ready. If the hero screen
  // doesn't open, both pointers may stay null, and tests that use the panel depend on it having
  // opened.
  HeroScreen() {
    Tap(*ButtonIn(*Home(), "HeroBtn"));
    app.Frames(30);
    view = app.World().FindObjectOfType<CharacterView>();
    panel = view ? view->heroPanel.Get() : nullptr;
  }
  // Refers to the record in the save, so it reflects a purchase at once without being fetched
  // again.
  HerosData& Hero() { return *PlayerDataClass::GetOneHerosData(1); }
  const HeroLevel& Row(std::int32_t level) { return TableDataClassCode::HeroLevelTable().At(TableKey(1, level)); }
  // Goes through the hero's rank, since prices are stored per rank and level. Price(1) is what it
  // costs to go from level 1 to level 2.
  std::int32_t Price(std::int32_t level) {
    return TableDataClassCode::HeroRankTable().At(TableKey(TableDataClassCode::HeroDataTable().At(1).Rank, level))
        .UpgradeNeedGold;
  }
  void SetLevel(std::int32_t level) {
    // Changes a copy and hands it to ChangeHerosData, since the tests expect the panel to follow
    // straight after this call. Writing through Hero() would bypass that call.
    HerosData raised = Hero();
    raised.hero_level = level;
    PlayerDataClass::ChangeHerosData(raised);
  }

  CharacterView* view = nullptr;
  HeroPanel* panel = nullptr;
};

TEST_F(HeroScreen, ALevelBoughtPaysAndRaisesTheSixFigures) {
  ASSERT_TRUE(Showing(view));
  const std::int32_t price = Price(1);
  // Five more than the price, so the remainder shows the exact amount taken and not merely that
  // gold was spent.
  PlayerDataClass::SetValueByKey(S::gold, price + 5);
  // Before the purchase, the gain is the difference between the next level's row and the current
  // one.
  EXPECT_EQ(panel->hp.gain.Get()->text, "+" + std::to_string(Row(2).Hp - Row(1).Hp));
  Tap(*panel->upgradeBtn.Get());
  EXPECT_EQ(Hero().hero_level, 2);
  EXPECT_EQ(Gold(), 5);
  EXPECT_EQ(panel->hp.value.Get()->text, std::to_string(Row(2).Hp));
  EXPECT_EQ(panel->mp.value.Get()->text, std::to_string(Row(2).Energy));
  EXPECT_EQ(panel->basicDamage.value.Get()->text, std::to_string(Row(2).Damage));
  EXPECT_EQ(panel->hpRecovery.value.Get()->text, std::to_string(Row(2).HpRecover));
  EXPECT_EQ(panel->mpRecovery.value.Get()->text, std::to_string(Row(2).EnergyRecover));
  EXPECT_EQ(panel->rebirth.value.Get()->text, std::to_string(Row(2).ReliveTime));
  // These are now the gains from level 2 to level 3. Each figure must still grow, so a table row
  // that repeats a value fails here.
  for (const HeroPanel::Figure* f : {&panel->hp, &panel->mp, &panel->hpRecovery, &panel->mpRecovery,
                                     &panel->basicDamage, &panel->rebirth})
    EXPECT_NE(f->gain.Get()->text, "+0");
  EXPECT_EQ(Home()->heroLevelText.Get()->text, "2") << "the home screen hears of the new level";
}

TEST_F(HeroScreen, OneGoldShortOffersTheGoldVideoAndChangesNothing) {
  PlayerDataClass::SetValueByKey(S::gold, Price(1) - 1);
  Tap(*panel->upgradeBtn.Get());
  app.Frames(20);
  EXPECT_EQ(Hero().hero_level, 1);
  EXPECT_EQ(Gold(), Price(1) - 1);
  ASSERT_TRUE(AdView::Instance() && AdView::Instance()->IsOpen());
  EXPECT_EQ(AdView::Instance()->Space(), "AddGold");
  EXPECT_EQ(TipsView::LastText(), LanguageManager::GetLanguage(851));
  Tap(*AdView::Instance()->watchBtn.Get());
  testing::WatchVideo(app);
  // The video adds 500 to the purse but doesn't buy the level afterwards; the player has to press
  // again.
  EXPECT_EQ(Gold(), Price(1) - 1 + 500);
}

TEST_F(HeroScreen, TheLastLevelCannotBeBoughtNotEvenByTheGuide) {
  // Finds the highest level by probing one key after another, which needs the hero's rows to run
  // without a gap.
  std::int32_t last = 1;
  while (TableDataClassCode::HeroLevelTable().Contains(TableKey(1, last + 1))) ++last;
  SetLevel(last);
  PlayerDataClass::SetValueByKey(S::gold, 1000000);
  EXPECT_FALSE(panel->upgradeBtn.Get()->interactable);
  EXPECT_EQ(panel->upgradeRequiredGoldText.Get()->text, LanguageManager::GetLanguage(852));
  EXPECT_EQ(panel->hp.gain.Get()->text, "");
  // Called directly because the button is greyed out and a touch would do nothing. The guide's
  // press skips the gold check, but the end of the level table must still stop it.
  panel->UpgradeHeroClick(/*guideClick=*/true);
  EXPECT_EQ(Hero().hero_level, last);
  EXPECT_EQ(Gold(), 1000000);
}

TEST_F(HeroScreen, TheGuidesPressBuysALevelWithoutGold) {
  // An empty purse shows that the guide's level is free and that the gold doesn't fall below zero.
  PlayerDataClass::SetValueByKey(S::gold, 0);
  panel->UpgradeHeroClick(/*guideClick=*/true);
  EXPECT_EQ(Hero().hero_level, 2);
  EXPECT_EQ(Gold(), 0);
}

TEST_F(HeroScreen, ThePassiveUnlocksAtLevelThree) {
  // Checks both sides of the boundary, level 2 still locked and level 3 open, with no frame in
  // between.
  SetLevel(2);
  EXPECT_TRUE(panel->passiveSkillLockPanel.Get()->ActiveSelf());
  EXPECT_FALSE(panel->passiveSkillBtn.Get()->interactable);
  SetLevel(3);
  EXPECT_FALSE(panel->passiveSkillLockPanel.Get()->ActiveSelf());
  EXPECT_TRUE(panel->passiveSkillBtn.Get()->interactable);
}

// The save's passive_skill decides: 0, or a skill not owned, is an empty slot.
TEST_F(HeroScreen, AnOpenPassiveSlotShowsOnlyAnOwnedPassive) {
  struct Case {
    const char* name;
    std::int32_t passive;
    bool owned, shown;
  };
  // The table holds the id as text; std::stoi throws if it isn't a number.
  const std::int32_t passive = std::stoi(TableDataClassCode::HeroDataTable().At(1).InitPassive);
  // The order matters: the last case adds the skill to the save, where it stays. The case without
  // ownership has to run before that.
  for (const Case& c : {Case{"none carried", 0, false, false}, Case{"carried, not owned", passive, false, false},
                        Case{"carried and owned", passive, true, true}}) {
    SCOPED_TRACE(c.name);
    if (c.owned && !PlayerDataClass::IfContainsSkillData(passive)) PlayerDataClass::AddSkillsData({passive, 1, 0});
    HerosData hero = Hero();
    hero.passive_skill = c.passive;
    PlayerDataClass::ChangeHerosData(hero);
    // Opens the slot. It copies the hero again after the change above, so the passive just stored
    // is kept.
    SetLevel(3);
    EXPECT_EQ(panel->passiveSkillIcon.tile.Get()->GetGameObject().ActiveSelf(), c.shown);
    EXPECT_EQ(panel->passiveSkillEmptyPanel.Get()->ActiveSelf(), !c.shown);
    EXPECT_TRUE(panel->passiveSkillBtn.Get()->interactable) << "the slot opens the passive choice";
  }
}

TEST_F(HeroScreen, EachFigureCaptionEndsBeforeItsValue) {
  // Goes through the figures by their value texts and finds each caption as a sibling in the same
  // row.
  for (const HeroPanel::Figure* figure :
       {&panel->hp, &panel->mp, &panel->hpRecovery, &panel->mpRecovery, &panel->basicDamage, &panel->rebirth}) {
    const engine::Transform& row = *figure->value.Get()->GetTransform().Parent();
    SCOPED_TRACE(row.GetGameObject().Name());
    const auto& caption = static_cast<const engine::RectTransform&>(*row.Find("Caption"));
    const auto& value = static_cast<const engine::RectTransform&>(figure->value.Get()->GetTransform());
    // Compares the boxes of the two texts, so equal edges are allowed. A caption wider than its
    // own box would not be noticed.
    EXPECT_LE(caption.WorldRect().x + caption.WorldRect().width, value.WorldRect().x);
  }
}

TEST_F(HeroScreen, TheCloseButtonGoesBackHome) {
  Tap(*view->closeBtnObj.Get());
  app.Frames(30);
  EXPECT_FALSE(Showing(view));
}

// The college opened by its door on the home screen, at stage 1.
class College : public MainScene {
 protected:
  College() {
    // The purse is filled before the college opens, so the view starts with an amount that covers
    // the draws.
    PlayerDataClass::SetValueByKey(S::gold, 10000);
    Tap(*ButtonIn(*Home(), "CollegeBtn"));
    app.Frames(30);
    view = app.World().FindObjectOfType<CollegeView>();
  }
  // Counts draws already used, so 0 means that all free draws are left and SingleDrawFreeTimes
  // means that none is.
  static std::int32_t FreeUsed() { return PlayerDataClass::GetValueByKey<std::int32_t>(S::today_lottery_count); }
  DrawView* Result() { return view ? view->drawView.Get() : nullptr; }
  // Draws with `button`, lets the reveal end and closes the result again.
  void DrawAndClose(const char* button) {
    Tap(*ButtonIn(*view, button));
    app.Frames(5);
    // A failed assertion in a helper leaves only the helper, and the calling test carries on.
    ASSERT_TRUE(Showing(Result()));
    app.Frames(150);
    ASSERT_FALSE(Result()->IsCloseHeld());
    // One press is enough when nothing is new. Each new skill needs one more, so ten new ones take
    // 11 presses and 12 covers the largest result. The limit also ends the loop if the result
    // refuses to close.
    for (int press = 0; press < 12 && Showing(Result()); ++press) {
      Tap(*Result()->closeBtn.Get());
      app.Frames(30);
    }
    ASSERT_FALSE(Showing(Result()));
  }
  CollegeView* view = nullptr;
};

TEST_F(College, TheSingleDrawIsFreeFiveTimesThenCosts150) {
  ASSERT_TRUE(Showing(view));
  PlayerDataClass::SetValueByKey(S::today_lottery_count, std::int32_t{0});
  // The counter was written straight to the save, so the view has to be told to read it again.
  view->RefreshFreeText();
  for (int k = 0; k < SingleDrawFreeTimes; ++k) {
    SCOPED_TRACE(k);
    EXPECT_TRUE(view->freeTipText.Get()->GetGameObject().ActiveSelf());
    DrawAndClose("SingleDrawBtn");
    EXPECT_EQ(Gold(), 10000);
    EXPECT_EQ(view->ContentList().size(), 1u);
  }
  EXPECT_EQ(FreeUsed(), SingleDrawFreeTimes);
  EXPECT_FALSE(view->freeTipText.Get()->GetGameObject().ActiveSelf());
  EXPECT_TRUE(view->freeTimeText.Get()->GetGameObject().ActiveInHierarchy()) << "the countdown shows";
  // The sixth draw is the first to cost gold. The counter must stay at its limit and not count
  // paid draws.
  DrawAndClose("SingleDrawBtn");
  EXPECT_EQ(Gold(), 10000 - SingleDrawNeedGoldCount);
  EXPECT_EQ(FreeUsed(), SingleDrawFreeTimes);

  PlayerDataClass::SetValueByKey(S::gold, SingleDrawNeedGoldCount - 1);
  const std::size_t owned = PlayerDataClass::GetAllSkillsData().size();
  // Puts another tip in place of any earlier one, so the text checked below has to come from the
  // refused draw.
  TipsView::ShowTipsView("");
  Tap(*ButtonIn(*view, "SingleDrawBtn"));
  app.Frames(5);
  EXPECT_FALSE(Showing(Result()));
  EXPECT_EQ(TipsView::LastText(), screen::LocalText(851));
  EXPECT_EQ(Gold(), SingleDrawNeedGoldCount - 1);
  EXPECT_EQ(PlayerDataClass::GetAllSkillsData().size(), owned);
}

TEST_F(College, ATenDrawGrantsTenAndLeavesTheFreeCounterAlone) {
  // A middle value: the check after the draw would notice a count up as well as a reset to 0.
  PlayerDataClass::SetValueByKey(S::today_lottery_count, std::int32_t{2});
  std::int32_t piecesBefore = 0;
  // The pieces of all skills are summed, because the cards are random and the test can't know
  // which records will grow.
  for (const SkillsData& skill : PlayerDataClass::GetAllSkillsData()) piecesBefore += skill.piece_count;
  const std::size_t ownedBefore = PlayerDataClass::GetAllSkillsData().size();
  Tap(*ButtonIn(*view, "TenDrawBtn"));
  app.Frames(5);
  ASSERT_TRUE(Showing(Result()));
  EXPECT_TRUE(Result()->IsCloseHeld());
  const std::vector<DrawItem>& items = view->ContentList();
  ASSERT_EQ(items.size(), 10u);
  EXPECT_EQ(Gold(), 10000 - TenDrawNeedGoldCount);
  EXPECT_EQ(FreeUsed(), 2);

  // Every card is granted: new ones as records, the rest as pieces in the bracket's bounds.
  const Turns& bracket = *TurnsForChapter(1);
  std::size_t fresh = 0;
  std::int32_t pieces = 0;
  for (const DrawItem& item : items) {
    // A talent's pieces for a skill not owned yet wait on the talent's record.
    EXPECT_TRUE(PlayerDataClass::IfContainsSkillData(item.skillID) ||
                (item.talentID != 0 && PlayerDataClass::IfContainsSkillData(item.talentID)))
        << item.skillID;
    // New cards and pieces are counted apart. With 3 new cards and 7 duplicates of 2 pieces each,
    // the save must gain 3 records and 14 pieces, which the two sums below compare.
    if (item.isNew) {
      ++fresh;
      EXPECT_EQ(item.pieceCount, 0);
    } else {
      EXPECT_GE(item.pieceCount, bracket.DebrisLower);
      EXPECT_LE(item.pieceCount, bracket.DebrisUpper);
      pieces += item.pieceCount;
    }
  }
  EXPECT_EQ(PlayerDataClass::GetAllSkillsData().size(), ownedBefore + fresh);
  std::int32_t piecesAfter = 0;
  for (const SkillsData& skill : PlayerDataClass::GetAllSkillsData()) piecesAfter += skill.piece_count;
  EXPECT_EQ(piecesAfter, piecesBefore + pieces);

  // The close button is held until the cards are all shown.
  Tap(*Result()->closeBtn.Get());
  app.Frames(2);
  EXPECT_TRUE(Showing(Result()));
}

TEST_F(College, ADuplicateShowsItsPiecesAndClosesWithoutANewSkillPanel) {
  // Own every skill the stage's pool can give: each card is pieces.
  const DrawPool& pool = TableDataClassCode::DrawPoolTable().At(TurnsForChapter(1)->DrawPoolId);
  // Goes through ranks 0 to 3 and both pools of each. The ownership check keeps records that exist
  // already and adds an id listed twice only once.
  for (std::int32_t rank = 0; rank < 4; ++rank)
    for (const auto& ids : {pool.SkillRankPool(rank), pool.SkillTalentRankPool(rank)})
      for (std::int32_t id : ids)
        if (!PlayerDataClass::IfContainsSkillData(id)) PlayerDataClass::AddSkillsData({id, 1, 0});
  Tap(*ButtonIn(*view, "SingleDrawBtn"));
  // Far fewer frames than a full reveal needs, because a result without new skills must become
  // closable early.
  app.Frames(20);
  ASSERT_TRUE(Showing(Result()));
  ASSERT_EQ(view->ContentList().size(), 1u);
  // A copy, so the expected values don't depend on the view's list after this point.
  const DrawItem item = view->ContentList()[0];
  EXPECT_FALSE(item.isNew);
  EXPECT_GE(item.pieceCount, TurnsForChapter(1)->DebrisLower);
  EXPECT_LE(item.pieceCount, TurnsForChapter(1)->DebrisUpper);
  // A single draw uses its own cell; the list of ten belongs to larger results.
  const DrawItemCell& cell = *Result()->oneDrawSkillCell.Get();
  EXPECT_EQ(cell.pieceCountText.Get()->text, "x" + std::to_string(item.pieceCount));
  EXPECT_FALSE(cell.newSkillImgObj.Get()->ActiveSelf());
  EXPECT_FALSE(Result()->IsCloseHeld()) << "closable soon after a result without new skills";
  EXPECT_FALSE(Result()->newSkillPanel.Get()->ActiveSelf());
  Tap(*Result()->closeBtn.Get());
  app.Frames(30);
  EXPECT_FALSE(Showing(Result()));
  EXPECT_TRUE(Showing(view));
}

TEST_F(College, ATalentDrawnAgainShowsItsPiecesOnTheSkillItBelongsTo) {
  // Own every skill and talent of the stage's pool: each card is pieces.
  const DrawPool& pool = TableDataClassCode::DrawPoolTable().At(TurnsForChapter(1)->DrawPoolId);
  for (std::int32_t rank = 0; rank < 4; ++rank)
    for (const auto& ids : {pool.SkillRankPool(rank), pool.SkillTalentRankPool(rank)})
      for (std::int32_t id : ids)
        if (!PlayerDataClass::IfContainsSkillData(id)) PlayerDataClass::AddSkillsData({id, 1, 0});
  // Uses up the free draws, so each draw is paid. At 150 gold, 40 draws cost 6000, far less than
  // the purse set below.
  PlayerDataClass::SetValueByKey(S::today_lottery_count, SingleDrawFreeTimes);
  PlayerDataClass::SetValueByKey(S::gold, std::int32_t{100000});
  int talents = 0;
  // Draws are random, so the loop goes on until two talent cards have come, or gives up after 40
  // draws. At one in five, 40 draws bring about 8 on average.
  for (int draw = 0; draw < 40 && talents < 2; ++draw) {
    SCOPED_TRACE(draw);
    const auto piecesOf = [](std::int32_t id) { return PlayerDataClass::GetOneSkillsData(id)->piece_count; };
    std::map<std::int32_t, std::int32_t> before;
    // A snapshot for each skill, taken before each draw, because the card isn't known until
    // afterwards.
    for (const SkillsData& skill : PlayerDataClass::GetAllSkillsData()) before[skill.skill_id] = skill.piece_count;
    DrawAndClose("SingleDrawBtn");
    const DrawItem item = view->ContentList().at(0);
    const SkillData& shown = TableDataClassCode::SkillDataTable().At(item.skillID);
    EXPECT_NE(shown.Type, 4) << "no card is a talent's pieces";
    EXPECT_EQ(Result()->oneDrawSkillCell.Get()->nameText.Get()->text, screen::LocalText(shown.Name));
    // The pieces go to the skill shown on the card. For a talent card, the checks below also
    // require that the talent's own record gets none.
    EXPECT_EQ(piecesOf(item.skillID), before[item.skillID] + item.pieceCount);
    if (item.talentID == 0) continue;
    ++talents;
    EXPECT_EQ(TableDataClassCode::SkillDataTable().At(item.talentID).PreID, item.skillID);
    EXPECT_EQ(piecesOf(item.talentID), 0);
  }
  EXPECT_EQ(talents, 2) << "talents come in a fifth of the draws";
}

// The college and the start-up reset agree: a reset moment equal to now is
// not reset yet; a second later both daily counters come back together.
TEST_F(College, AResetMomentEqualToNowIsNotDueAndThenBothCountersComeBack) {
  // The clock only moves with frames, so now stays exact until the first frame loop below. That
  // makes the equality case testable.
  const std::int64_t now = app.World().GetTime().UtcNowSeconds();
  PlayerDataClass::SetValueByKey(S::today_lottery_count, SingleDrawFreeTimes);
  PlayerDataClass::SetValueByKey(S::today_firstwin_count, true);
  const std::string midnight = ToDateText(engine::ToCalendar(now));
  PlayerDataClass::SetValueByKey(S::collect_goldmine_date, midnight);
  PlayerDataClass::SetValueByKey(S::firstwin_date, midnight);
  view->RefreshFreeText();
  EXPECT_EQ(FreeUsed(), SingleDrawFreeTimes);
  EXPECT_TRUE(PlayerDataClass::GetValueByKey<bool>(S::today_firstwin_count));
  // Runs until the clock is past now + 1, at most 240 frames.
  for (int frame = 0; frame < 240 && app.World().GetTime().UtcNowSeconds() <= now + 1; ++frame) app.Frames(1);
  // More than a second of extra frames for the view to notice by itself: the test doesn't call
  // RefreshFreeText again.
  app.Frames(70);
  EXPECT_EQ(FreeUsed(), 0);
  EXPECT_FALSE(PlayerDataClass::GetValueByKey<bool>(S::today_firstwin_count)) << "the first-win bonus with them";
}

// One tap during the reveal shows every card; the next tap closes.
TEST_F(College, ATapDuringTheRevealFinishesItAndTheNextCloses) {
  BaseViewControlCenter& center = *screen::FindControlCenter(*view);
  // Shows the result without a draw, so the cards are chosen by the test and no gold is spent.
  // Init follows the showing and starts the reveal.
  center.ShowTargetView(*Result(), false);
  Result()->Init({{1013, 3, false}, {1007, 2, false}, {1001, 1, false}, {1013, 2, false}});
  app.Frames(3);
  ASSERT_TRUE(Result()->IsCloseHeld());
  // The last of the four cards is still hidden, which proves that the tap comes in the middle of
  // the reveal.
  ASSERT_FALSE(Result()->tenDrawSkillCells[3].Get()->GetGameObject().ActiveSelf());
  Tap(*Result()->closeBtn.Get());
  EXPECT_FALSE(Result()->IsCloseHeld());
  for (std::size_t i = 0; i < 4; ++i)
    EXPECT_TRUE(Result()->tenDrawSkillCells[i].Get()->GetGameObject().ActiveSelf()) << "card " << i << " shown";
  EXPECT_TRUE(Showing(Result()));
  Tap(*Result()->closeBtn.Get());
  app.Frames(30);
  EXPECT_FALSE(Showing(Result())) << "one tap after the reveal closes";
}

TEST_F(College, TheCountdownReachingZeroBringsTheFreeDrawsBack) {
  const std::int64_t now = app.World().GetTime().UtcNowSeconds();
  PlayerDataClass::SetValueByKey(S::today_lottery_count, SingleDrawFreeTimes);
  // Three seconds ahead, near enough to be reached within the 600 frames below.
  PlayerDataClass::SetValueByKey(S::collect_goldmine_date, ToDateText(engine::ToCalendar(now + 3)));
  view->RefreshFreeText();
  EXPECT_NE(view->freeTimeText.Get()->text.find("00:00:03"), std::string::npos) << view->freeTimeText.Get()->text;
  EXPECT_EQ(view->singleDrawNeedGoldText.Get()->text, std::to_string(SingleDrawNeedGoldCount));
  for (int frame = 0; frame < 600 && FreeUsed() != 0; ++frame) app.Frames(1);
  EXPECT_EQ(FreeUsed(), 0);
  EXPECT_TRUE(view->freeTipText.Get()->GetGameObject().ActiveSelf());
  const auto next = ParseDateText(PlayerDataClass::GetValueByKey<std::string>(S::collect_goldmine_date));
  ASSERT_TRUE(next.has_value());
  // The new reset moment must lie in the future, or the next check would find it due again and
  // hand out free draws without end.
  EXPECT_GT(engine::FromCalendar(*next), app.World().GetTime().UtcNowSeconds());
}

TEST_F(College, EachNewSkillIsPresentedOnceThenTheResultCloses) {
  BaseViewControlCenter& center = *screen::FindControlCenter(*view);
  center.ShowTargetView(*Result(), false);
  // 1001 twice (the second copy is pieces), 1007 new, 1013 owned.
  Result()->Init({{1001, 0, true}, {1001, 2, true}, {1007, 0, true}, {1013, 3, false}});
  app.Frames(3);
  EXPECT_TRUE(Result()->IsCloseHeld());
  Tap(*Result()->closeBtn.Get());
  EXPECT_TRUE(Showing(Result())) << "a tap during the reveal finishes it and stays";
  app.Frames(150);
  ASSERT_FALSE(Result()->IsCloseHeld());
  // The second 1001 is flagged as new too, but the list keeps each id once and in card order. Its
  // card also loses the new mark, as the next check shows.
  EXPECT_EQ(Result()->NewSkillIDs(), (std::vector<std::int32_t>{1001, 1007}));
  EXPECT_FALSE(Result()->tenDrawSkillCells[1].Get()->newSkillImgObj.Get()->ActiveSelf());
  EXPECT_TRUE(Result()->tenDrawSkillCells[2].Get()->newSkillImgObj.Get()->ActiveSelf());
  EXPECT_FALSE(Result()->tenDrawSkillCells[4].Get()->GetGameObject().ActiveSelf()) << "four items, four cards";

  // Reads the cell again on each call, because the same panel is reused for one new skill after
  // another.
  const auto shownName = [&] { return Result()->newSkillCell.Get()->nameText.Get()->text; };
  const auto name = [](std::int32_t id) {
    return screen::LocalText(TableDataClassCode::SkillDataTable().At(id).Name);
  };
  // Two new skills take three presses: the first moves from 1001 to 1007, the second hides the
  // panel and leaves the cards, and the third closes the result.
  EXPECT_TRUE(Result()->newSkillPanel.Get()->ActiveSelf());
  EXPECT_EQ(shownName(), name(1001));
  Tap(*Result()->closeBtn.Get());
  EXPECT_EQ(shownName(), name(1007));
  Tap(*Result()->closeBtn.Get());
  EXPECT_FALSE(Result()->newSkillPanel.Get()->ActiveSelf());
  EXPECT_TRUE(Showing(Result()));
  Tap(*Result()->closeBtn.Get());
  app.Frames(30);
  EXPECT_FALSE(Showing(Result()));
}

TEST_F(College, AClosedResultRevealsNothingMore) {
  BaseViewControlCenter& center = *screen::FindControlCenter(*view);
  center.ShowTargetView(*Result(), false);
  Result()->Init(std::vector<DrawItem>(10, DrawItem{1013, 1, false}));
  app.Frames(2);
  // Closes the result after two frames, while cards are still waiting to be revealed.
  center.Back(true);
  app.Frames(2);
  center.ShowTargetView(*Result(), false);
  app.Frames(150);
  // The result is shown again without a new Init, and the 150 frames would have been enough for a
  // full reveal. If the old one had gone on, the tenth card would be visible.
  EXPECT_FALSE(Result()->tenDrawSkillCells[9].Get()->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace riftguard
