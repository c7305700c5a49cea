/*
 * Follows a rewarded video from its request to its single end: watched, closed early, failed,
 * timed out or replaced by a newer request. The facade keeps one pending request, waits for the
 * local source to load and play, and announces a reward through EventManager, which the fixture
 * collects in issued. The tests read issued together with the pending state and the video counter,
 * so that a reward paid twice or a request left open shows up. The final test stands apart and
 * checks the slot numbers of the ad spaces.
 */
#include <optional>

#include "services/ads/AdPositionID.h"
#include "data/save/LocalDBCtrl.h"
#include "tests/services/ads/AdsFixture.h"

namespace riftguard {
namespace {

using testing::AdsTest;

class RewardVideo : public AdsTest {};

// One way for a request to end, with what it should leave behind. An empty closeAfter means that
// nobody presses close.
struct VideoCase {
  const char* name;
  LocalAdOutcome outcome;
  std::optional<float> closeAfter;  // the player closes the video this long after it starts
  float waitSeconds;                // how long the request is left to end
  bool granted;
  const char* errorPart;            // a logged error the failure leaves; null for none
};

TEST_F(RewardVideo, EndsOnceWithTheRewardOnlyWhenWatchedToTheEnd) {
  const VideoCase cases[] = {
      {"watched to the end", LocalAdOutcome::Serve, std::nullopt, 3.5f, true, nullptr},
      {"closed early", LocalAdOutcome::Serve, 1.3f, 3.f, false, nullptr},
      {"load error", LocalAdOutcome::FailToLoad, std::nullopt, 1.f, false, "加载激励视频错误"},
      {"load never answers", LocalAdOutcome::NeverLoad, std::nullopt, 2.f, false, "did not load in"},
  };
  for (const VideoCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one facade and one log, so both lists are emptied and the counter is
    // compared with its value at the start of the case.
    issued.clear();
    logged.clear();
    Source().SetOutcome(c.outcome);
    const int countBefore = facade->GetRewardVideoCount();
    SDKManager::PlayRewardVideoAd("AddGold");
    EXPECT_TRUE(issued.empty()) << "nothing before the video has loaded";
    if (c.closeAfter) {
      // The load takes 0.25 s, so closeAfter counts from the start of the video. At 1.3 s of 2 s,
      // 0.7 s remain and the countdown still reads 1, not 0.
      Seconds(0.25f + *c.closeAfter);
      ASSERT_TRUE(VideoShowing());
      EXPECT_EQ(Screen()->Countdown()->text, "1") << "two seconds long, one played";
      PressClose();
      EXPECT_FALSE(VideoShowing());
    }
    // Each wait outlasts its case: loading and playing take 2.25 s of the 3.5 s, and a load that
    // never answers is given up after 1.5 s of the 2 s.
    Seconds(c.waitSeconds);
    EXPECT_EQ(issued, c.granted ? std::vector<std::string>{"AddGold"} : std::vector<std::string>{});
    EXPECT_EQ(facade->GetRewardVideoCount(), countBefore + (c.granted ? 1 : 0));
    EXPECT_FALSE(facade->PendingReward()) << "the request has ended";
    EXPECT_FALSE(VideoShowing());
    if (c.errorPart) {
      EXPECT_TRUE(LoggedError(c.errorPart));
    }
    // Time for a late timeout or a second result to arrive; neither may add a reward.
    Seconds(3.f);
    EXPECT_EQ(issued.size(), c.granted ? 1u : 0u) << "and nothing more comes of it";
  }
}

TEST_F(RewardVideo, ShowsItsCountdownAfterLoadingAndAVerifiedTickBeforeClosing) {
  SDKManager::PlayRewardVideoAd("RecoverGold");
  Seconds(0.1f);
  EXPECT_FALSE(VideoShowing()) << "a video loads before it shows";
  Seconds(0.2f);
  ASSERT_TRUE(VideoShowing());
  EXPECT_EQ(Screen()->Countdown()->text, "2");
  // The video was already running when this wait began, so its two seconds are over here and the
  // reward is out, while the screen stays for kRewardShownSeconds more.
  Seconds(2.f);
  EXPECT_EQ(issued, std::vector<std::string>{"RecoverGold"});
  EXPECT_TRUE(VideoShowing()) << "the tick stays up a moment";
  Seconds(LocalAdSource::kRewardShownSeconds + 0.1f);
  EXPECT_FALSE(VideoShowing());
}

struct StaleCase {
  const char* name;
  bool waitForEachFailure;  // each failure ends before the next request, or they pile up
  LocalAdOutcome failing;
};

// A listener left over from a failed request would answer the next good video too and pay it more
// than once. Three failures are made first, so leftovers would show as extra entries in issued.
TEST_F(RewardVideo, FailedRequestsLeaveNothingBehindForTheNextVerifiedVideo) {
  const StaleCase cases[] = {
      {"three load errors", true, LocalAdOutcome::FailToLoad},
      {"three timeouts", true, LocalAdOutcome::NeverLoad},
      {"three requests at once", false, LocalAdOutcome::NeverLoad},
  };
  for (const StaleCase& c : cases) {
    SCOPED_TRACE(c.name);
    issued.clear();
    Source().SetOutcome(c.failing);
    const int countBefore = facade->GetRewardVideoCount();
    for (int i = 0; i < 3; ++i) {
      SDKManager::PlayRewardVideoAd("AddGold");
      // Two seconds outlast the 1.5 s load timeout, so each failure is finished before the next
      // request; without the wait, each new request meets one that is still loading.
      if (c.waitForEachFailure) Seconds(2.f);
    }
    Source().SetOutcome(LocalAdOutcome::Serve);
    SDKManager::PlayRewardVideoAd("AddGold");
    Seconds(3.f);
    EXPECT_EQ(issued, std::vector<std::string>{"AddGold"});
    EXPECT_EQ(facade->GetRewardVideoCount(), countBefore + 1);
    // Checked after the good video, so neither the failures nor the success may keep a listener.
    EXPECT_FALSE(EventManager::Instance().HasListener(MessageType::HANDLE_REWARD_FINISHED));
  }
}

TEST_F(RewardVideo, AResultForAnotherSpaceOrUnverifiedIssuesNothing) {
  SDKManager::PlayRewardVideoAd("AddGold");
  // Sent by hand with no frame run since the request, so the real video cannot have answered yet.
  // The message carries the verified flag first and the space second.
  EventManager::Instance().SendMessage(MessageType::HANDLE_REWARD_FINISHED, {true, std::string("DoubleGold")});
  EXPECT_TRUE(issued.empty());
  EXPECT_TRUE(facade->PendingReward()) << "still waiting for its own video";
  // An unverified result for the right space does end the request, but pays and counts nothing.
  EventManager::Instance().SendMessage(MessageType::HANDLE_REWARD_FINISHED, {false, std::string("AddGold")});
  EXPECT_TRUE(issued.empty());
  EXPECT_FALSE(facade->PendingReward());
  EXPECT_EQ(facade->GetRewardVideoCount(), 1);
}

TEST_F(RewardVideo, ANewRequestReplacesTheOneStillLoading) {
  SDKManager::PlayRewardVideoAd("AddGold");
  SDKManager::PlayRewardVideoAd("ReliveBase");
  Seconds(3.f);
  EXPECT_EQ(issued, std::vector<std::string>{"ReliveBase"});
  // Two requests raise the counter from 1 to 2, since just the second one was watched.
  EXPECT_EQ(facade->GetRewardVideoCount(), 2);
}

// Passes its settings through the base constructor, because AdsTest configures SDKManager before
// it creates the facade; changing the outcome in a test body would come after the start.
class SlowToStart : public AdsTest {
 protected:
  static AdSettings NeverUp() {
    AdSettings settings = Quick();
    settings.outcome = LocalAdOutcome::NeverInitialise;
    return settings;
  }
  SlowToStart() : AdsTest(NeverUp()) {}
};

TEST_F(SlowToStart, WaitingForTheNetworkGivesUpAndReportsIt) {
  SDKManager::PlayRewardVideoAd("AddGold");
  SDKManager::PlayBannerAd("Banner_Setting");
  // Half a second is inside the 1 s start-up timeout, so the request must still be waiting; the
  // next second takes it past that limit.
  Seconds(0.5f);
  EXPECT_TRUE(facade->PendingReward());
  Seconds(1.f);
  EXPECT_FALSE(facade->PendingReward());
  EXPECT_TRUE(facade->WantedBanners().empty()) << "a banner that failed is not waited for";
  EXPECT_TRUE(LoggedError("did not come up"));
  EXPECT_TRUE(issued.empty());
  EXPECT_EQ(facade->GetBannerCount(), 1);
}

TEST(AdSlots, EverySpaceHasItsOwnSlotOnEachNetworkAndOtherTextsNone) {
  std::vector<std::int32_t> seen;
  for (std::string_view space :
       {AdPositionID::SPACE_REWARD_ADDGOLD, AdPositionID::SPACE_REWARD_RECOVERGOLD, AdPositionID::SPACE_REWARD_RELIVEBASE,
        AdPositionID::SPACE_RREWARD_ROGUELIKEXP, AdPositionID::SPACE_RREWARD_DOUBLEGOLD,
        AdPositionID::SPACE_BANNER_ADVERTISE, AdPositionID::SPACE_BANNER_SETTING,
        AdPositionID::SPACE_BANNER_BATTLERESULT, AdPositionID::SPACE_BANNER_LEVELUP}) {
    SCOPED_TRACE(std::string(space));
    const std::int32_t slot = AdPositionID::NetworkGetPositionId(space);
    EXPECT_GE(slot, 1000000);
    EXPECT_LE(slot, 9999999);
    // seen holds the slots of the spaces before this one, so a shared number fails at the second
    // space that uses it.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), slot), 0);
    seen.push_back(slot);
    EXPECT_EQ(AdPositionID::MediationGetPositionId(space).size(), 9u);
  }
  // A space must match as a whole: other letter case, a trailing space or just the front part of a
  // name gives no slot.
  for (std::string_view other : {"", "addgold", "AddGold ", "Banner"}) {
    EXPECT_EQ(AdPositionID::NetworkGetPositionId(other), 0) << other;
    EXPECT_EQ(AdPositionID::MediationGetPositionId(other), "") << other;
  }
}

}  // namespace
}  // namespace riftguard
