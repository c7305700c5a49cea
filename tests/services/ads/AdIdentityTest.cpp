/*
 * Checks what the ad services keep between runs of the game: the user id and the ad counters.
 * GameRun starts and ends a complete application on a given data folder, so two runs in a row on
 * one folder act as a restart, with the stored data as the link between them. The runs must not
 * overlap, since GameHost holds one current application, and for this reason each sits in its own
 * block.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <regex>
#include <string>

#include "services/ads/AdGetID.h"
#include "services/ads/SDKManager.h"
#include "engine/backends/headless/HeadlessPlatform.h"
#include "engine/core/app/Application.h"
#include "engine/core/object/World.h"
#include "data/save/LocalDBCtrl.h"
#include "base/GameHost.h"
#include "base/Util.h"
#include "tests/support/AdVideos.h"
#include "tests/support/TempPath.h"

namespace riftguard {
namespace {

// One run of the game on a data folder that outlives it.
class GameRun {
 public:
  // Attach gets a plain pointer while this object keeps ownership, so the destructor has to detach
  // it again.
  explicit GameRun(const std::filesystem::path& dataDir) {
    engine::ApplicationConfig config;
    config.dataDirectory = dataDir.string();
    config.assetRoot = "assets";
    config.draw = false;
    m_app = std::make_unique<engine::Application>(m_platform, config);
    GameHost::Attach(m_app.get());
    Util::SetSeed(3);  // the same seed in every run: the id must not follow it
  }
  ~GameRun() {
    // The application shuts down while GameHost still points to it, so code that runs during the
    // shutdown can reach it; the pointer is cleared last.
    m_app->Shutdown();
    m_app.reset();
    GameHost::Attach(nullptr);
  }
  engine::Application& App() { return *m_app; }

 private:
  // Declared before the application, which is built on it, so it is destroyed after it.
  engine::HeadlessPlatform m_platform;
  std::unique_ptr<engine::Application> m_app;
};

class Identity : public ::testing::Test {
 protected:
  // Runs after the test body, when its GameRun objects are gone and no longer use the folders. The
  // settings are static and go back to their defaults for later tests.
  ~Identity() override {
    for (const auto& dir : {first, second}) std::filesystem::remove_all(dir);
    SDKManager::Configure({});
  }
  std::filesystem::path first = testing::UniqueTempPath("rg-ads-id-a");
  std::filesystem::path second = testing::UniqueTempPath("rg-ads-id-b");
};

TEST_F(Identity, TheUserIdIsKeptPerDataFolderAndNotDrawnFromTheSeed) {
  std::string id;
  {
    GameRun run(first);
    id = AdGetID::GetUserID();
    // The id is 32 lowercase hexadecimal digits, and asking again within the run must return the
    // same one.
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{32}"))) << id;
    EXPECT_EQ(AdGetID::GetUserID(), id);
  }
  {
    GameRun run(first);
    EXPECT_EQ(AdGetID::GetUserID(), id) << "the next run of the same folder";
  }
  {
    GameRun run(second);
    // Both folders ran with seed 3, so an id drawn from the seeded generator would come out equal
    // here.
    EXPECT_NE(AdGetID::GetUserID(), id) << "another folder, same seed";
  }
}

TEST_F(Identity, TheDeviceIdsAreNothingOffThePhoneAndNothingIsStored) {
  GameRun run(first);
  for (auto get : {&AdGetID::GetOAID, &AdGetID::GetIMEI, &AdGetID::GetClientID, &AdGetID::GetGUID})
    EXPECT_EQ(get(), "");
  // Checked after the getters have run, so asking for an id must not write its key either.
  for (std::string_view key : {PreferenceKeys::kOaid, PreferenceKeys::kImei, PreferenceKeys::kClientId, PreferenceKeys::kGuid})
    EXPECT_FALSE(LocalDBCtrl::HasKey(key)) << key;
}

TEST_F(Identity, TheCountersSurviveARestart) {
  SDKManager::Configure(testing::QuickAds());
  {
    GameRun run(first);
    auto& ads = run.App().GetWorld().CreateGameObject("Ads").AddComponent<SDKManager>();
    // A fresh folder starts both counters at 1, not 0.
    EXPECT_EQ(ads.GetRewardVideoCount(), 1);
    EXPECT_EQ(ads.GetBannerCount(), 1);
    SDKManager::PlayRewardVideoAd("AddGold");
    SDKManager::PlayBannerAd("Banner_Setting");
    // Both ads load and play over frames, and the counters move once they succeed, so the run must
    // go on long enough before it ends.
    for (int frame = 0; frame < 120; ++frame) run.App().RunFrame();
    EXPECT_EQ(ads.GetRewardVideoCount(), 2);
    EXPECT_EQ(ads.GetBannerCount(), 2);
  }
  {
    GameRun run(first);
    auto& ads = run.App().GetWorld().CreateGameObject("Ads").AddComponent<SDKManager>();
    EXPECT_EQ(ads.GetRewardVideoCount(), 2);
    EXPECT_EQ(ads.GetBannerCount(), 2);
  }
}

}  // namespace
}  // namespace riftguard
