#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/save/DefaultPlayerData.h"
#include "data/save/PlayerDataClass.h"
#include "base/DLog.h"
#include "tests/support/HeadlessApp.h"

namespace riftguard::testing {

// The headless clock fixed at 2025/01/01 00:00:00 UTC, so stored dates and
// the names of files kept aside are known.
inline engine::HeadlessConfig FixedStart() {
  engine::HeadlessConfig config;
  config.startUnixSeconds = 1735689600;
  return config;
}

inline std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteText(const std::filesystem::path& path, std::string_view text) {
  std::ofstream(path, std::ios::binary) << text;
}

// A fresh data folder with the store loaded from the default document, the
// game's log captured, and every callback registered through Listen()
// removed again afterwards (the store outlives each test).
class SaveFixture : public ::testing::Test {
 protected:
  HeadlessApp app{"assets", "save", FixedStart()};
  PlayerDataClass& store = PlayerDataClass::Singleton();
  std::vector<std::pair<LogLevel, std::string>> logged;

  void SetUp() override {
    DLog::SetSink([this](LogLevel level, const std::string& text) { logged.emplace_back(level, text); });
    store.settings = {};
    WriteText(SavePath(), kDefaultPlayerDataText);
    store.InitData();
    logged.clear();
  }
  void TearDown() override {
    for (auto& [key, callback] : m_listened) store.RemoveListener(key, callback);
    store.settings = {};
    DLog::SetSink(nullptr);
  }

  std::filesystem::path SavePath() const { return app.DataDir() / "PLAYER_DATA.txt"; }
  std::filesystem::path BackupPath() const { return app.DataDir() / "PLAYER_DATA.txt.bak"; }

  // Registers a callback that appends `name` to `calls`.
  PlayerDataCallback Listen(std::string_view key, std::vector<std::string>& calls, std::string name) {
    PlayerDataCallback callback([&calls, name = std::move(name)](PlayerData&) { calls.push_back(name); });
    Listen(key, callback);
    return callback;
  }
  void Listen(std::string_view key, const PlayerDataCallback& callback) {
    store.AddListener(key, callback);
    m_listened.emplace_back(std::string(key), callback);
  }

  // Files in the data folder whose name starts with `prefix`.
  std::vector<std::filesystem::path> FilesStartingWith(std::string_view prefix) const {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(app.DataDir())) {
      if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path());
    }
    return found;
  }

  bool LoggedError(std::string_view part) const {
    for (const auto& [level, text] : logged) {
      if (level == LogLevel::Error && text.find(part) != std::string::npos) return true;
    }
    return false;
  }

 private:
  std::vector<std::pair<std::string, PlayerDataCallback>> m_listened;
};

}  // namespace riftguard::testing
