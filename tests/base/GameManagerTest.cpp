/*
 * Runs the game shell on a headless host with a real save file on disk, and checks what happens to
 * that file, to the daily counters and to scene changes as frames pass. A test either writes a
 * save first or leaves the data folder without one, then starts the shell and steps frames by
 * hand. The save has to be there before the shell starts, because start-up reads it and applies
 * any reset that is due. Platform events are queued and take effect in a later frame, so a frame
 * must run between pushing one and looking at its result. Results are read from player data by
 * key, from the file, or from captured log text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/ui/Slider.h"
#include "data/save/PlayerDataClass.h"
#include "views/screens/TipsView.h"
#include "services/localization/LanguageManager.h"
#include "engine/core/files/FileSystem.h"

#include <cerrno>
#include "base/GameManager.h"
#include "app/GameScenes.h"
#include "base/ModuleRoot.h"
#include "app/ModuleTemplate.h"
#include "base/SceneLoader.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/TempPath.h"

namespace riftguard {
namespace {

namespace fs = std::filesystem;

// Binary mode leaves line endings alone, so two files can be compared byte for byte. A file that
// cannot be opened gives an empty string, not an error.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The shell on a headless host whose packaged assets hold only the default
// save; the clock starts at 2025-01-01 00:00:00 UTC.
class GameManagerTest : public ::testing::Test {
 protected:
  fs::path assets = testing::UniqueTempPath("rg-gm-assets");
  // Filled by the sink that SetUp installs. A test that cares only about later lines clears it
  // first.
  std::vector<std::string> logged;
  std::unique_ptr<testing::HeadlessApp> app;

  // The default save and the log sink are in place before the host is built, so both are there for
  // whatever the host does while it starts.
  void SetUp() override {
    fs::create_directories(assets);
    // The source path is relative, so the tests must run from the directory that holds the assets
    // folder; otherwise copy_file throws and the test fails here.
    fs::copy_file("assets/PLAYER_DATA.txt", assets / "PLAYER_DATA.txt", fs::copy_options::overwrite_existing);
    DLog::SetSink([this](LogLevel, const std::string& text) { logged.push_back(text); });
    app = std::make_unique<testing::HeadlessApp>(assets, "gm");
  }
  // The host goes first, while the sink and the asset folder still exist. The sink goes next
  // because it captures this fixture, and the folder goes last.
  void TearDown() override {
    app.reset();
    DLog::SetSink(nullptr);
    fs::remove_all(assets);
  }

  // Asking for ModuleRoot::Singleton() is what builds the root from the template just registered,
  // so it has to come before the check of GameManager::Instance. A failed ASSERT returns from this
  // helper only, not from the calling test.
  void StartShell(ShellSettings settings = {}) {
    RegisterModuleTemplate(app->App().Resources(), settings);
    ASSERT_NE(ModuleRoot::Singleton(), nullptr);
    ASSERT_NE(GameManager::Instance, nullptr);
  }
  fs::path SavePath() const { return app->DataDir() / "PLAYER_DATA.txt"; }
  // Replaces the whole file. The temporary stream is destroyed at the end of its statement, so the
  // text is flushed and closed before the shell can read it.
  void WriteSave(const std::string& text) {
    fs::create_directories(app->DataDir());
    std::ofstream(SavePath(), std::ios::binary) << text;
  }
  // Changes the first match only; an empty second argument cuts the text out. If the text is
  // absent, the EXPECT names it and replace throws on npos, so a changed default save cannot slip
  // by unnoticed.
  std::string DefaultSaveWith(const std::string& from, const std::string& to) {
    std::string text = ReadFile("assets/PLAYER_DATA.txt");
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
  }
};

TEST_F(GameManagerTest, FirstLaunchCopiesTheDefaultSaveByteForByteThenResets) {
  StartShell();
  EXPECT_FALSE(GameManager::Instance->StoreReady());  // the copy completes on a later frame
  app->Frames(1);
  ASSERT_TRUE(GameManager::Instance->StoreReady());
  // The file still equals the packaged one although the resets have already changed values in
  // memory: they do not write the file themselves, only a save point does.
  EXPECT_EQ(ReadFile(SavePath()), ReadFile(assets / "PLAYER_DATA.txt"));
  // The packaged dates lie in the past, so both resets ran at start-up.
  EXPECT_EQ(PlayerDataClass::GetValueByKey<std::string>("firstwin_date"), "2025/01/02 00:00:00");
  EXPECT_EQ(PlayerDataClass::GetValueByKey<std::string>("collect_goldmine_date"), "2025/01/02 00:00:00");

  // Losing focus is a save point. The frame after it handles the event, so the file is read only
  // then.
  app->Platform().Push(engine::PlatformEvent::AppEvent(engine::PlatformEventKind::FocusLost));
  app->Frames(1);
  // The packaged save packs its members without spaces, so a line break and indent before the id
  // show that the file was really rewritten.
  const std::string written = ReadFile(SavePath());
  EXPECT_NE(written.find("\n  \"id\": "), std::string::npos) << "the save is pretty-printed";
  EXPECT_NE(written.find("2025/01/02 00:00:00"), std::string::npos);
}

TEST_F(GameManagerTest, PastFirstWinDateResetsInOrderAndFutureDrawDateKeepsTheCount) {
  // The first-win date stays in the past, so its flag must return to false and its date must move
  // on. The other date goes to 2030, so its count of 3 must survive.
  std::string save = DefaultSaveWith("\"today_firstwin_count\":false", "\"today_firstwin_count\":true");
  const auto drawAt = save.find("\"collect_goldmine_date\":\"");
  // The length to replace comes from the literal, which holds for any date written in this
  // fixed-width form.
  save.replace(drawAt, std::string("\"collect_goldmine_date\":\"2024/11/18 00:00:00\"").size(),
               "\"collect_goldmine_date\":\"2030/01/01 00:00:00\"");
  save.replace(save.find("\"today_lottery_count\":0"), std::string("\"today_lottery_count\":0").size(),
               "\"today_lottery_count\":3");
  WriteSave(save);

  std::vector<std::string> notified;
  // Kept in named variables because RemoveListener is given the same callback objects again below.
  PlayerDataCallback onFirstWin = [&](PlayerData&) { notified.push_back("today_firstwin_count"); };
  PlayerDataCallback onDate = [&](PlayerData&) { notified.push_back("firstwin_date"); };
  // Added before the shell starts, because the resets run during start-up and would otherwise go
  // unheard.
  PlayerDataClass::Singleton().AddListener("today_firstwin_count", onFirstWin);
  PlayerDataClass::Singleton().AddListener("firstwin_date", onDate);
  StartShell();
  app->Frames(1);
  // The callbacks capture a local by reference, so they must be off the shared singleton before
  // this test returns.
  PlayerDataClass::Singleton().RemoveListener("today_firstwin_count", onFirstWin);
  PlayerDataClass::Singleton().RemoveListener("firstwin_date", onDate);

  // The flag is announced before the date, so a listener on the date already finds the flag reset.
  EXPECT_EQ(notified, (std::vector<std::string>{"today_firstwin_count", "firstwin_date"}));
  EXPECT_FALSE(PlayerDataClass::GetValueByKey<bool>("today_firstwin_count"));
  EXPECT_EQ(PlayerDataClass::GetValueByKey<std::string>("firstwin_date"), "2025/01/02 00:00:00");
  EXPECT_EQ(PlayerDataClass::GetValueByKey<std::int32_t>("today_lottery_count"), 3);
  EXPECT_EQ(PlayerDataClass::GetValueByKey<std::string>("collect_goldmine_date"), "2030/01/01 00:00:00");
}

// The clock starts three seconds before midnight; both counters are used up
// and due at that midnight. They come back together once it has passed
// (a moment equal to now is not due yet), while the game runs.
TEST_F(GameManagerTest, MidnightPassingWhileTheGameRunsResetsBothCountersByOneRule) {
  // Assigning a new host directly would build it before the old one is destroyed. The reset makes
  // sure two never exist at once.
  app.reset();
  engine::HeadlessConfig config = testing::HeadlessApp::FixedStart();
  // 1735689600 is the start of 2025-01-01 in UTC and 86400 is one day in seconds. The three
  // seconds taken off leave room to start the shell and see the counters still used up.
  config.startUnixSeconds = 1735689600 + 86400 - 3;  // 2025/01/01 23:59:57
  app = std::make_unique<testing::HeadlessApp>(assets, "gm", config);
  std::string save = DefaultSaveWith("\"today_firstwin_count\":false", "\"today_firstwin_count\":true");
  for (const char* key : {"collect_goldmine_date", "firstwin_date"}) {
    const std::string lead = std::string("\"") + key + "\":\"";
    const auto at = save.find(lead);
    ASSERT_NE(at, std::string::npos);
    // Replaces from just after the opening quote up to the closing one, so the old value may have
    // any length.
    save.replace(at + lead.size(), save.find('"', at + lead.size()) - at - lead.size(), "2025/01/02 00:00:00");
  }
  save.replace(save.find("\"today_lottery_count\":0"), std::string("\"today_lottery_count\":0").size(),
               "\"today_lottery_count\":5");
  WriteSave(save);
  StartShell();
  app->Frames(1);
  // Pairing the two values lets one comparison show that both counters change together; a reset of
  // just one would fail it.
  const auto used = [] {
    return std::pair(PlayerDataClass::GetValueByKey<bool>("today_firstwin_count"),
                     PlayerDataClass::GetValueByKey<std::int32_t>("today_lottery_count"));
  };
  ASSERT_EQ(used(), std::pair(true, 5)) << "not due at start-up";
  const std::int64_t midnight = 1735689600 + 86400;
  // Stops at the first frame whose whole second is midnight. At 60 frames a second that takes
  // about 180 frames, and the limit of 400 ends the loop if the clock does not move.
  for (int frame = 0; frame < 400 && app->World().GetTime().UtcNowSeconds() < midnight; ++frame) app->Frames(1);
  ASSERT_EQ(app->World().GetTime().UtcNowSeconds(), midnight);
  // Fifty frames are less than a second, so the whole-second clock still reads midnight, which the
  // next line confirms before the counters are checked.
  app->Frames(50);
  ASSERT_EQ(app->World().GetTime().UtcNowSeconds(), midnight);
  EXPECT_EQ(used(), std::pair(true, 5)) << "a moment equal to now is not reset";
  // Two more seconds put the clock past the stored moment, so both resets are due. The new dates
  // are the midnight after the day that has just begun, 2025/01/03.
  app->Frames(2 * 60);
  EXPECT_EQ(used(), std::pair(false, 0)) << "both came back after midnight";
  EXPECT_EQ(PlayerDataClass::GetValueByKey<std::string>("firstwin_date"), "2025/01/03 00:00:00");
  EXPECT_EQ(PlayerDataClass::GetValueByKey<std::string>("collect_goldmine_date"), "2025/01/03 00:00:00");
}

// The rift's gold counter resets with the other daily counters; a save from
// before the rift has no counter and starts the day at 0.
struct RiftResetCase {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  const char* members;  // added to the packaged save
  // The count and date expected after start-up, not those the save holds.
  std::int32_t today;
  const char* date;
};

class RiftDailyReset : public GameManagerTest, public ::testing::WithParamInterface<RiftResetCase> {};

TEST_P(RiftDailyReset, TheRiftsDailyGoldResetsWithTheOtherDailyCounters) {
  const RiftResetCase& c = GetParam();
  // The rift's members are cut out of the packaged save first, so that each case can supply its
  // own or leave them missing.
  std::string save = DefaultSaveWith(",\"endless_best_wave\":0,\"endless_gold_today\":0,"
                                     "\"endless_gold_date\":\"2024/11/18 00:00:00\"", "");
  // Goes in before the last closing brace, so a case's text begins with a comma to follow the
  // member before it. An empty text leaves the document as it is.
  save.insert(save.rfind('}'), c.members);
  WriteSave(save);
  StartShell();
  app->Frames(1);
  EXPECT_EQ(PlayerDataClass::GetValueByKey<std::int32_t>("endless_gold_today"), c.today);
  EXPECT_EQ(PlayerDataClass::GetValueByKey<std::string>("endless_gold_date"), c.date);
}

// The clock reads 2025-01-01 00:00:00. A date of 2024/12/31 has passed, so 900 becomes 0 and the
// date moves to the next midnight. Noon of the same day is still ahead, so 900 and its date stay.
// With neither member in the save, the count reads 0 and the date is again the next midnight.
INSTANTIATE_TEST_SUITE_P(
    Dates, RiftDailyReset,
    ::testing::Values(
        RiftResetCase{"PastResetMoment", R"(,"endless_gold_today":900,"endless_gold_date":"2024/12/31 00:00:00")", 0,
                      "2025/01/02 00:00:00"},
        RiftResetCase{"FutureResetMoment", R"(,"endless_gold_today":900,"endless_gold_date":"2025/01/01 12:00:00")",
                      900, "2025/01/01 12:00:00"},
        RiftResetCase{"SaveFromBeforeTheRift", "", 0, "2025/01/02 00:00:00"}),
    [](const ::testing::TestParamInfo<RiftResetCase>& param) { return std::string(param.param.name); });

TEST_F(GameManagerTest, WithSavingOffTheSaveIsLoggedNotWrittenAndPreferencesStartEmpty) {
  WriteSave(ReadFile("assets/PLAYER_DATA.txt"));
  // Set before start-up, so that its absence afterwards shows that the shell cleared the
  // preferences.
  app->App().Preferences().SetInt("SOUND_FX_VOLUME", 1);
  ShellSettings settings;
  settings.isSaveData = false;
  StartShell(settings);
  app->Frames(1);
  EXPECT_FALSE(app->App().Preferences().HasKey("SOUND_FX_VOLUME"));
  const std::string before = ReadFile(SavePath());
  // Drops the start-up lines, so a match below can only come from the save point that follows.
  logged.clear();
  app->Platform().Push(engine::PlatformEvent::AppEvent(engine::PlatformEventKind::Paused));
  app->Frames(1);
  EXPECT_EQ(ReadFile(SavePath()), before);
  bool loggedDocument = false;
  // One line with a known key of the save is enough to show that the document itself went to the
  // log.
  for (const auto& line : logged) loggedDocument |= line.find("\"current_heroid\"") != std::string::npos;
  EXPECT_TRUE(loggedDocument);
}

TEST_F(GameManagerTest, AFailedSaveIsToldAndTheNextSavePointTriesAgain) {
  WriteSave(ReadFile("assets/PLAYER_DATA.txt"));
  StartShell();
  app->Frames(1);
  // An easily found number: its digits show whether the new value has reached the file.
  PlayerDataClass::SetValueByKey("gold", 4321);
  // Fails the write step alone, with the error of a full disk; 0 lets the other steps go on.
  app->App().Files().SetWriteFaultHook([](engine::WriteStep step) { return step == engine::WriteStep::Write ? ENOSPC : 0; });
  app->Platform().Push(engine::PlatformEvent::AppEvent(engine::PlatformEventKind::FocusLost));
  app->Frames(1);
  EXPECT_TRUE(PlayerDataClass::Singleton().LastSaveFailed());
  EXPECT_EQ(TipsView::LastText(), LanguageManager::GetLanguage(GameManager::kSaveFailedLangID));
  EXPECT_EQ(ReadFile(SavePath()).find("4321"), std::string::npos);

  // Gold is not set again, so the second save point has to write the value still held in memory.
  app->App().Files().SetWriteFaultHook(nullptr);
  app->Platform().Push(engine::PlatformEvent::AppEvent(engine::PlatformEventKind::Paused));
  app->Frames(1);
  EXPECT_FALSE(PlayerDataClass::Singleton().LastSaveFailed());
  EXPECT_NE(ReadFile(SavePath()).find("4321"), std::string::npos);
}

TEST_F(GameManagerTest, SceneTypeAnnouncesOnlyRealChanges) {
  WriteSave(ReadFile("assets/PLAYER_DATA.txt"));
  StartShell();
  int changes = 0;
  // The subscription has to stay in scope, since destroying it takes the listener off.
  const Subscription listening = GameManager::OnSceneChanged.Add([&] { ++changes; });
  // The manager already stands at Loading, so this call announces nothing. The first change to
  // Main counts once and the repeat does not, which gives 1.
  GameManager::Instance->SetSceneType(SceneType::Loading);
  GameManager::Instance->SetSceneType(SceneType::Main);
  GameManager::Instance->SetSceneType(SceneType::Main);
  EXPECT_EQ(changes, 1);
}

TEST_F(GameManagerTest, SceneLoaderCallbacksRunInOrder) {
  WriteSave(ReadFile("assets/PLAYER_DATA.txt"));
  StartShell();
  RegisterGameScenes(app->World());
  std::vector<std::string> order;
  const Subscription start = SceneLoader::OnLoadSceneStart.Add([&] { order.push_back("start"); });
  const Subscription done = SceneLoader::OnLoadSceneComplete.Add([&] { order.push_back("complete"); });
  SceneLoader::Instance->LoadSceneAsync(kGameScene, LoadSceneMode::Single, [&] { order.push_back("caller"); });
  // The start event fires inside the call itself; the other two wait for frames.
  EXPECT_EQ(order, (std::vector<std::string>{"start"}));
  app->Frames(6);
  SceneLoader::Instance->LoadSceneAsync(kStartScene, LoadSceneMode::Single);
  app->Frames(6);
  // The caller's own callback runs before the general complete event. The second load passes no
  // callback, so it adds only start and complete.
  EXPECT_EQ(order, (std::vector<std::string>{"start", "caller", "complete", "start", "complete"}));
  EXPECT_EQ(GameManager::Instance->GetSceneType(), SceneType::Main);
}

TEST_F(GameManagerTest, LoadingSceneShowsFullProgressForTwoSecondsAndLastsThreeSeconds) {
  WriteSave(ReadFile("assets/PLAYER_DATA.txt"));
  // The root is not asked for here, so it has to come up through the loading scene's own run.
  RegisterModuleTemplate(app->App().Resources(), {});
  RegisterGameScenes(app->World());
  app->World().LoadSceneAsync(kLoadingScene);
  int frames = 0;
  int firstFullFrame = -1;
  // StartScene appearing marks the end of loading. The limit of 600 frames, ten seconds, turns a
  // scene that hangs into a failed ASSERT.
  while (!app->World().Find("StartScene") && frames < 600) {
    app->Frames(1);
    ++frames;
    // The bar is looked up anew each frame, because it is missing before the loading scene is
    // built and again once that scene is gone. Only the first frame with a full bar is kept.
    auto* bar = app->World().Find("LoadingBar");
    if (bar && firstFullFrame < 0 && bar->GetComponent<engine::Slider>()->Value() >= 1.f) firstFullFrame = frames;
  }
  ASSERT_LT(frames, 600);
  // At 60 frames a second, three seconds are 180 frames and two are 120. A bar first full at frame
  // 50 would need StartScene no earlier than frame 180; one first full at frame 100, no earlier
  // than 220.
  EXPECT_GE(frames, 3 * 60);
  EXPECT_GE(frames - firstFullFrame, 2 * 60);
  EXPECT_EQ(GameManager::Instance->GetSceneType(), SceneType::Main);
}

}  // namespace
}  // namespace riftguard
