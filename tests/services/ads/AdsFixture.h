/*
 * Gives the ad tests a running facade with short, known times, and records the rewards and log
 * lines it produces. The constructor connects the recorders, applies the settings and creates the
 * facade, in that order; a test then requests ads, moves time with Seconds and reads the results.
 * Log sink, settings and listener are global state, so the destructor undoes all three.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/ads/AdNetworkManager.h"
#include "views/screens/LocalAdScreen.h"
#include "services/ads/LocalAdSource.h"
#include "services/ads/SDKManager.h"
#include "engine/core/object/World.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Text.h"
#include "base/DLog.h"
#include "base/EventManager.h"
#include "base/MessageType.h"
#include "tests/support/HeadlessApp.h"

namespace riftguard::testing {

// The ad facade on its own object with the local source, the rewards it
// announces and the game's log captured.
class AdsTest : public ::testing::Test {
 protected:
  struct Line {
    LogLevel level;
    std::string text;
  };

  // The sink is set first so that messages from the start are caught, and the settings are in
  // place before the facade exists.
  explicit AdsTest(AdSettings settings = Quick()) : app("assets", "ads", HeadlessApp::FixedStart(), false) {
    DLog::SetSink([this](LogLevel level, const std::string& text) { logged.push_back({level, text}); });
    SDKManager::Configure(settings);
    facade = &app.World().CreateGameObject("Ads").AddComponent<SDKManager>();
    EventManager::Instance().AddListener(MessageType::AD_REWARD_ISSUED, {this, &issued}, [this](const MessageData& data) {
      // The first value of the message must be a std::string, or any_cast throws.
      issued.push_back(std::any_cast<std::string>(data.at(0)));
    });
    app.Frames(1);
  }
  ~AdsTest() override {
    // The key must be the same pair that was used to add the listener. Listener and sink both
    // refer to this object, so they go before its lists are destroyed.
    EventManager::Instance().RemoveListener(MessageType::AD_REWARD_ISSUED, {this, &issued});
    SDKManager::Configure({});
    DLog::SetSink(nullptr);
  }

  // The load time is well below the load timeout, so a served ad never runs into it.
  static AdSettings Quick() {
    AdSettings settings;
    settings.loadSeconds = 0.25f;
    settings.videoSeconds = 2.f;
    settings.initTimeoutSeconds = 1.f;
    settings.loadTimeoutSeconds = 1.5f;
    return settings;
  }

  // Rounds to the nearest frame: 0.4 s is 24 frames.
  void Seconds(float s) { app.Frames(static_cast<int>(s * 60.f + 0.5f)); }
  // The reference cast throws std::bad_cast if the facade runs on another source.
  LocalAdSource& Source() { return dynamic_cast<LocalAdSource&>(facade->Network().Sdk()); }
  static LocalAdScreen* Screen() { return LocalAdScreen::Instance(); }
  // The screen may not exist yet, which counts as not showing.
  bool VideoShowing() const { return Screen() && Screen()->VideoShowing(); }
  bool BannerShowing() const { return Screen() && Screen()->BannerShowing(); }
  void PressClose() {
    // A failed assertion leaves just this function; the calling test goes on.
    ASSERT_TRUE(VideoShowing());
    Screen()->CloseButton()->Invoke();
  }
  bool LoggedError(const std::string& part) const {
    for (const Line& line : logged)
      if (line.level == LogLevel::Error && line.text.find(part) != std::string::npos) return true;
    return false;
  }

  HeadlessApp app;
  SDKManager* facade = nullptr;
  std::vector<std::string> issued;
  std::vector<Line> logged;
};

}  // namespace riftguard::testing
