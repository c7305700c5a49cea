/*
 * Checks what the loading scene does with the user id, the ad account and the analytics file, and
 * how analytics calls are written. The fixture opens the loading scene with an ad account set and
 * runs a few frames, so its tests begin after the first steps are done. They then compare the ad
 * manager, the stored preferences, the log and the files in the data folder. The log sink and the
 * analytics user id are shared by the whole process, so each test has to put them back.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/ads/SDKManager.h"
#include "services/analytics/UserEvents.h"
#include "data/save/LocalDBCtrl.h"
#include "base/DLog.h"
#include "app/GameScenes.h"
#include "app/ModuleTemplate.h"
#include "tests/support/HeadlessApp.h"

namespace riftguard {
namespace {

// Expects one JSON document on each line; parse throws on anything else, which fails the test. A
// missing file gives an empty list, which the callers' size checks catch.
std::vector<nlohmann::json> AnalyticsLines(const std::filesystem::path& dataDir) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(dataDir / UserEvents::kFileName);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

// The loading scene as the program opens it, with a secret in the ad
// account to see that it never reaches a log or a file.
class LoadingSteps : public ::testing::Test {
 protected:
  static constexpr const char* kSecret = "K7Secret0000ad0network0key0000000000000000000000000000000000000";
  LoadingSteps() : app("assets", "loading", testing::HeadlessApp::FixedStart(), false) {
    // Set before the scene is loaded, so the lines of its first steps are captured too.
    DLog::SetSink([this](LogLevel, const std::string& text) { logged.push_back(text); });
    ShellSettings settings;
    // Both account fields get the same value, so a single search covers the two.
    settings.ads.account.mediaKey = AdSecret(kSecret);
    settings.ads.account.clientToken = AdSecret(kSecret);
    RegisterModuleTemplate(app.App().Resources(), settings);
    RegisterGameScenes(app.World());
    app.World().LoadSceneAsync(kLoadingScene);
    // The load is only requested above; these frames let the scene open and its first steps run.
    app.Frames(5);
  }
  // The sink captures this fixture and the user id is static, so both are cleared to keep them out
  // of later tests.
  ~LoadingSteps() override {
    DLog::SetSink(nullptr);
    UserEvents::SetUserId("");
  }
  bool Logged(const std::string& part) const {
    for (const std::string& line : logged)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

  testing::HeadlessApp app;
  std::vector<std::string> logged;
};

TEST_F(LoadingSteps, TheAdsAndTheAnalyticsUserStartWithTheStoredUserId) {
  ASSERT_NE(SDKManager::Instance, nullptr);
  const std::string id = SDKManager::Instance->userid;
  // The id must be 32 lowercase hex digits, and the same one must turn up in the ad manager, in
  // the preferences and in the analytics line.
  EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{32}"))) << id;
  EXPECT_EQ(LocalDBCtrl::GetString(PreferenceKeys::kUserId), id);
  EXPECT_EQ(SDKManager::Instance->oaid, "");
  EXPECT_TRUE(Logged("asked for the permissions")) << "the permission step is a logged no-op here";
  EXPECT_TRUE(Logged("ready: yes"));

  const auto lines = AnalyticsLines(app.DataDir());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["call"], "InitUser");
  EXPECT_EQ(lines[0]["user"], id);
  EXPECT_EQ(lines[0]["properties"], nlohmann::json::parse("{\"CurrentStage\":1}"));
  EXPECT_EQ(lines[0]["time"], "2025/01/01 00:00:00");
}

TEST_F(LoadingSteps, TheAccountSecretsNeverReachTheLogOrTheDataFolder) {
  SDKManager::PlayRewardVideoAd("AddGold");
  SDKManager::PlayBannerAd("Banner_Advertise");
  // Ten seconds at 60 frames a second give both ad requests time to log what they do.
  app.Frames(600);
  // Shows that the account did reach the code that logs about it; without this, the search below
  // could pass on a log that says nothing of the key.
  EXPECT_TRUE(Logged("key set"));
  for (const std::string& line : logged) EXPECT_EQ(line.find(kSecret), std::string::npos) << line;
  // Writes the preferences out now, so that their file is among those searched.
  app.App().Preferences().Save();
  for (const auto& entry : std::filesystem::directory_iterator(app.DataDir())) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find(kSecret), std::string::npos) << entry.path();
  }
}

TEST(UserEventsFile, EachCallIsOneJsonLineAndBadPropertiesAreKeptAsText) {
  testing::HeadlessApp app("assets", "user-events");
  UserEvents::SetUserId("0123456789abcdef0123456789abcdef");
  UserEvents::InitUser(UserEvents::CurrentStage(1));
  UserEvents::UpdateUser(UserEvents::CurrentStage(4));
  // Discards log text during the one call whose properties are not JSON.
  DLog::SetSink([](LogLevel, const std::string&) {});
  UserEvents::UpdateUser("CurrentStage=5");
  DLog::SetSink(nullptr);
  UserEvents::SetUserId("");
  const auto lines = AnalyticsLines(app.DataDir());
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["call"], "InitUser");
  EXPECT_EQ(lines[1]["call"], "UpdateUser");
  EXPECT_EQ(lines[1]["properties"]["CurrentStage"], 4);
  EXPECT_EQ(lines[1]["user"], "0123456789abcdef0123456789abcdef");
  // Text that does not parse is stored whole under another member, so the line itself stays valid
  // JSON and the call is not lost.
  EXPECT_FALSE(lines[2].contains("properties"));
  EXPECT_EQ(lines[2]["raw"], "CurrentStage=5");
}

}  // namespace
}  // namespace riftguard
