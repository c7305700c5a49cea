/*
 * Plays the rewarded-video prompt as a player would: open it, press watch or close, let the video
 * run and see which callback fires. The prompt asks the facade for the video and closes when the
 * reward is announced, while a video closed early leaves it open for another try. The fixture adds
 * the canvas and the prompt to the app and facade that AdsTest has already set up. Rewards of the
 * battle screens take another path, through callbacks on GameManager with the prompt closed.
 */
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/RectTransform.h"
#include "views/screens/AdView.h"
#include "base/GameManager.h"
#include "base/UiLayout.h"
#include "tests/services/ads/AdsFixture.h"
#include "ui/view/BaseViewControlCenter.h"

namespace riftguard {
namespace {

// The shell's rewarded-video prompt on a canvas, paid by the local source.
class Prompt : public testing::AdsTest {
 protected:
  // The base constructor has already created the app and the facade. The canvas and its view
  // control come before the prompt, which is built under the canvas, and one frame then runs
  // before the test begins.
  Prompt() {
    engine::GameObject& canvasObject = app.World().CreateGameObjectWith<engine::RectTransform>("UICanvas");
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.referenceResolution = kReferenceResolution;
    canvas.matchWidthOrHeight = kMatchWidthOrHeight;
    canvasObject.AddComponent<BaseViewControlCenter>();
    view = &BuildAdView(app.World(), &canvasObject.GetTransform());
    app.Frames(1);
  }
  ~Prompt() override {
    // These callbacks are static and may still hold a lambda that refers to a local of the test,
    // so they must not outlive it.
    GameManager::OnGameVictoryEvent = nullptr;
    GameManager::OnSelectedRogueLikeEvent = nullptr;
  }
  void Open(const char* space) {
    AdView::ShowAdView(space, [this] { ++completed; }, [this] { ++cancelled; });
    // Half a second covers the 0.25 s load of the banner that opens with the prompt.
    Seconds(0.5f);
  }
  AdView* view = nullptr;
  int completed = 0, cancelled = 0;
};

TEST_F(Prompt, AWatchedVideoClosesThePromptAndPaysOnceAndThePressIsNoError) {
  Open("AddGold");
  ASSERT_TRUE(view->IsOpen());
  EXPECT_EQ(facade->WantedBanners(), std::vector<std::string>{"Banner_Advertise"});
  // Drops the lines from opening the prompt, so the checks below see just what the press logs.
  logged.clear();
  view->watchBtn->Invoke();
  bool pressLogged = false;
  for (const Line& line : logged)
    if (line.text.find("reward video asked for: AddGold") != std::string::npos) {
      pressLogged = true;
      EXPECT_EQ(line.level, LogLevel::Detail);
    }
  EXPECT_TRUE(pressLogged);
  // An empty text is found in every line, so this fails on an error of any wording.
  EXPECT_FALSE(LoggedError("")) << "a press is no error";
  EXPECT_TRUE(view->IsOpen()) << "open while the video plays";
  // Covers the 0.25 s load, the 2 s video and the moment its tick stays up.
  Seconds(3.f);
  EXPECT_FALSE(view->IsOpen());
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(cancelled, 0);
  EXPECT_TRUE(facade->WantedBanners().empty());
  view->watchBtn->Invoke();  // a press on a closed prompt asks for nothing
  Seconds(3.f);
  EXPECT_EQ(completed, 1);
}

TEST_F(Prompt, ClosingTheVideoEarlyLeavesThePromptOpenAndClosingThePromptCancels) {
  Open("RecoverGold");
  view->watchBtn->Invoke();
  // After the load about 0.75 s of the 2 s video have played, so closing it now earns no reward.
  Seconds(1.f);
  PressClose();
  Seconds(3.f);
  EXPECT_TRUE(view->IsOpen());
  EXPECT_EQ(completed, 0);
  // Closing the video cancelled nothing; the cancel callback belongs to closing the prompt itself.
  view->closeBtn->Invoke();
  EXPECT_FALSE(view->IsOpen());
  EXPECT_EQ(cancelled, 1);
  EXPECT_EQ(completed, 0);
}

TEST_F(Prompt, VideosOfTheBattleScreensArePaidThroughTheShellOnceWithNoPromptOpen) {
  struct Case {
    const char* space;
    // Points at the static callback itself, so the case can set it and later see whether it was
    // emptied.
    std::function<void()>* callback;
  };
  for (const Case& c : {Case{"DoubleGold", &GameManager::OnGameVictoryEvent},
                        Case{"RoguelikeXP", &GameManager::OnSelectedRogueLikeEvent}}) {
    SCOPED_TRACE(c.space);
    int paid = 0;
    *c.callback = [&paid] { ++paid; };
    SDKManager::PlayRewardVideoAd(c.space);
    Seconds(3.f);
    EXPECT_EQ(paid, 1);
    // An empty std::function tests false, so a second reward would find nothing left to call.
    EXPECT_FALSE(*c.callback) << "one-shot";
    EXPECT_FALSE(view->IsOpen());
  }
}

}  // namespace
}  // namespace riftguard
