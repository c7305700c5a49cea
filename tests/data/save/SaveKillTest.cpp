// A saving process killed with SIGKILL at random moments, over and over:
// the save on disk is always a whole document that holds at least the
// last progress the process reported as saved.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "engine/backends/headless/HeadlessPlatform.h"
#include "engine/core/app/Application.h"
#include "engine/core/files/FileSystem.h"
#include "data/save/DefaultPlayerData.h"
#include "data/save/PlayerDataClass.h"
#include "data/save/PlayerDataJson.h"
#include "data/save/S.h"
#include "base/DLog.h"
#include "base/GameHost.h"
#include "tests/data/save/SaveTestSupport.h"
#include "tests/support/TempPath.h"

namespace riftguard {
namespace {

namespace fs = std::filesystem;

// The child: loads the save, then raises the gold by one and saves, again
// and again, telling the parent each gold amount once it is on disk.
[[noreturn]] void SaveForever(const fs::path& folder, int reportFd) {
  DLog::SetSink([](LogLevel, const std::string&) {});
  engine::HeadlessPlatform platform;
  engine::ApplicationConfig config;
  config.dataDirectory = folder.string();
  config.draw = false;
  engine::Application app(platform, config);
  GameHost::Attach(&app);
  PlayerDataClass& store = PlayerDataClass::Singleton();
  store.settings = {};
  if (!store.InitData()) ::_exit(3);
  for (;;) {
    const std::int32_t gold = PlayerDataClass::GetValueByKey<std::int32_t>(S::gold) + 1;
    PlayerDataClass::SetValueByKey(S::gold, gold);
    if (!store.SaveData()) ::_exit(4);
    if (::write(reportFd, &gold, sizeof gold) != sizeof gold) ::_exit(5);
  }
}

std::optional<PlayerData> ReadSave(const fs::path& path) {
  const std::string text = testing::ReadText(path);
  std::string problem;
  return ParseSaveText(text, problem);
}

int Rounds() {
  const char* asked = std::getenv("RG_KILL_ROUNDS");  // the hand-run campaign asks for more
  const int rounds = asked ? std::atoi(asked) : 0;
  return rounds > 0 ? rounds : 30;
}

TEST(SaveKill, ASaveKilledAtAnyMomentKeepsAWholeDocumentWithTheLastProgress) {
  const fs::path folder = testing::UniqueTempPath("rg-save-kill");
  fs::create_directories(folder);
  testing::WriteText(folder / "PLAYER_DATA.txt", kDefaultPlayerDataText);
  std::mt19937 random(20261224);
  std::int32_t onDisk = 0;        // the gold the save held when the round began
  std::int32_t acknowledged = 0;  // the highest gold the children reported saved
  int killedMidRun = 0;
  for (int round = 0; round < Rounds(); ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipeFds[0]);
      SaveForever(folder, pipeFds[1]);
    }
    ::close(pipeFds[1]);
    // Kill somewhere between start-up and a few dozen saves in.
    const int waitMs = std::uniform_int_distribution<int>(1, 60)(random);
    ::usleep(static_cast<useconds_t>(waitMs) * 1000 + std::uniform_int_distribution<int>(0, 999)(random));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) ++killedMidRun;
    ASSERT_FALSE(WIFEXITED(status)) << "the child stopped saving by itself, code " << WEXITSTATUS(status);
    std::int32_t reported = 0;
    while (::read(pipeFds[0], &reported, sizeof reported) == sizeof reported) acknowledged = std::max(acknowledged, reported);
    ::close(pipeFds[0]);

    const std::optional<PlayerData> saved = ReadSave(folder / "PLAYER_DATA.txt");
    ASSERT_TRUE(saved) << "the save is torn";
    // The child counted on from what the save held; it may have finished one
    // more save than it managed to report.
    const std::int32_t known = std::max(onDisk, acknowledged);
    EXPECT_GE(saved->gold, known) << "progress reported saved was lost";
    EXPECT_LE(saved->gold, known + 1) << "only the save under way may be ahead";
    onDisk = saved->gold;
    if (fs::exists(folder / "PLAYER_DATA.txt.bak")) {
      const std::optional<PlayerData> backup = ReadSave(folder / "PLAYER_DATA.txt.bak");
      ASSERT_TRUE(backup) << "the backup is torn";
      EXPECT_LE(backup->gold, saved->gold);
    }
    for (const auto& entry : fs::directory_iterator(folder))
      EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos) << entry.path();
  }
  EXPECT_EQ(killedMidRun, Rounds());
  EXPECT_GT(acknowledged, 0) << "no child ever finished a save: the kills came too early to test anything";
  std::printf("save kill: %d kills, last saved gold %d\n", killedMidRun, acknowledged);
  fs::remove_all(folder);
}

}  // namespace
}  // namespace riftguard
