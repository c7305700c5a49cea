/*
 * Runs banner ads from request to removal through SDKManager, with the local ad source standing in
 * for a network. A request first makes its space wanted, then loads for 0.25 s and only then shows
 * and counts; disposing takes the space off the wanted list. Several views can want a banner at
 * once, so the tests check both the list and what is on the screen. Time moves only through
 * Seconds, so each check sits at a known point of the load.
 */
#include <cmath>

#include "engine/core/ui/RectTransform.h"
#include "tests/services/ads/AdsFixture.h"

namespace riftguard {
namespace {

using testing::AdsTest;

class Banner : public AdsTest {
 protected:
  // Waits 0.4 s, longer than the 0.25 s load, so a served banner is up when this returns.
  void Show(const char* space) {
    SDKManager::PlayBannerAd(space);
    Seconds(0.4f);
  }
  std::vector<std::string> Wanted() const { return facade->WantedBanners(); }
};

TEST_F(Banner, LoadsBeforeItShowsAndCountsOnceShown) {
  SDKManager::PlayBannerAd("Banner_Setting");
  // 0.1 s is still inside the load; the next wait brings the total to 0.4 s, past it.
  Seconds(0.1f);
  EXPECT_FALSE(BannerShowing());
  // The counter starts at 1, so 1 means that no banner has been shown yet.
  EXPECT_EQ(facade->GetBannerCount(), 1);
  Seconds(0.3f);
  EXPECT_TRUE(BannerShowing());
  EXPECT_EQ(facade->GetBannerCount(), 2);
  SDKManager::DisposeBannerAd("Banner_Setting");
  EXPECT_FALSE(BannerShowing());
  EXPECT_TRUE(Wanted().empty());
}

TEST_F(Banner, HidingOneViewKeepsTheBannerOfAnotherView) {
  struct Case {
    const char* name;
    const char* hidden;  // the view that hides first
    std::vector<std::string> left;
  };
  for (const Case& c : {Case{"the prompt over the settings closes", "Banner_Advertise", {"Banner_Setting"}},
                        Case{"the settings below close first", "Banner_Setting", {"Banner_Advertise"}}}) {
    SCOPED_TRACE(c.name);
    Show("Banner_Setting");
    Show("Banner_Advertise");
    ASSERT_EQ(Wanted(), (std::vector<std::string>{"Banner_Setting", "Banner_Advertise"}));
    SDKManager::DisposeBannerAd(c.hidden);
    // Leaves time for the remaining view's banner to load again, should the removal require it.
    Seconds(0.4f);
    EXPECT_EQ(Wanted(), c.left);
    EXPECT_TRUE(BannerShowing()) << "the other view's banner is up";
    SDKManager::DisposeBannerAd(c.left.front());
    EXPECT_FALSE(BannerShowing());
    EXPECT_TRUE(Wanted().empty());
  }
}

TEST_F(Banner, DisposingASpaceThatShowsNothingChangesNothing) {
  Show("Banner_BattleResult");
  SDKManager::DisposeBannerAd("Banner_LevelUp");
  EXPECT_TRUE(BannerShowing());
  EXPECT_FALSE(LoggedError("no banner")) << "not an error: that view had no banner up";
  // Without a space name the call takes down the banner that is up, whichever view asked for it.
  SDKManager::DisposeBannerAd();
  EXPECT_FALSE(BannerShowing());
}

TEST_F(Banner, AFailedBannerIsNotWaitedForAndCountsNothing) {
  Source().SetOutcome(LocalAdOutcome::FailToLoad);
  Show("Banner_Setting");
  EXPECT_FALSE(BannerShowing());
  EXPECT_TRUE(Wanted().empty());
  EXPECT_TRUE(LoggedError("加载Banner错误"));
  // The failed request must not leave its listener behind, or it could react to the result of a
  // later banner.
  EXPECT_FALSE(EventManager::Instance().HasListener(MessageType::HANDLE_BANNER_FINISHED));
  Source().SetOutcome(LocalAdOutcome::Serve);
  Show("Banner_Setting");
  EXPECT_TRUE(BannerShowing());
  // One above the starting value of 1: the failed request added nothing.
  EXPECT_EQ(facade->GetBannerCount(), 2);
}

TEST_F(Banner, TheBaseLinePicksTheEdgeAndAnyOtherValueIsReportedThenShownAtTheBottom) {
  struct Case {
    std::int32_t baseLine;
    float anchorY;
    bool error;
  };
  for (const Case& c : {Case{0, 1.f, false}, Case{1, 0.f, false}, Case{2, 0.f, true}}) {
    SCOPED_TRACE(c.baseLine);
    // Without this, the error of an earlier case could satisfy the check of a later one.
    logged.clear();
    // Goes to the network directly, because PlayBannerAd as used here takes no base line or
    // offset.
    facade->Network().LoadBannerAd("Banner_Setting", c.baseLine, 24);
    Seconds(0.4f);
    ASSERT_TRUE(BannerShowing());
    EXPECT_EQ(Screen()->Banner()->AnchorMin().y, c.anchorY);
    // Compared without its sign, since an offset from the top edge and one from the bottom edge
    // point in opposite directions.
    EXPECT_EQ(std::abs(Screen()->Banner()->AnchoredPosition().y), 24.f) << "the offset from that edge";
    EXPECT_EQ(LoggedError("Banner Baseline 只能设置成 0 或者 1"), c.error);
    facade->Network().DisposeBannerAd();
  }
}

}  // namespace
}  // namespace riftguard
