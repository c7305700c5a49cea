/*
 * Checks how the player data store writes its document and reads it back. A save replaces
 * PLAYER_DATA.txt and makes the previous file the backup; a load falls back from the save to the
 * backup and then to the default document. The tests change values through PlayerDataClass, call
 * SaveData or InitData, and compare memory, log and the files in the data folder. A write fault
 * hook counts or fails single write steps, and each test that sets it clears it again before the
 * writes that are to succeed.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/files/FileSystem.h"
#include "data/save/PlayerDataJson.h"
#include "data/save/S.h"
#include "tests/data/save/SaveTestSupport.h"

namespace riftguard {
namespace {

namespace fs = std::filesystem;
using testing::ReadText;
using testing::SaveFixture;
using testing::WriteText;

// Text that does not parse gives a default-constructed PlayerData and the error is dropped, so a
// broken file shows up as a wrong value in the caller's comparison.
PlayerData ParseOrEmpty(const std::string& text) {
  std::string error;
  return ParseSaveText(text, error).value_or(PlayerData{});
}

// Goes through ToSaveText, the same form the store writes, so the result can be compared with a
// file byte for byte.
std::string DefaultWithGold(std::int32_t gold) {
  PlayerData data = ParseOrEmpty(std::string(kDefaultPlayerDataText));
  data.gold = gold;
  return ToSaveText(data);
}

class SaveFileTest : public SaveFixture {
 protected:
  // Empties the data folder of everything the save left there.
  void ClearSaveFiles() {
    // The prefix also covers the backup, temporary files and files kept aside. remove_all is
    // needed because one test puts a folder with a file in it at the save's path.
    for (const fs::path& path : FilesStartingWith("PLAYER_DATA")) fs::remove_all(path);
  }
};

TEST_F(SaveFileTest, ASavedDocumentLoadsBackTheSame) {
  PlayerDataClass::SetValueByKey(S::gold, 1234);
  PlayerDataClass::SetValueByKey(S::nickname, std::string("勇者"));
  PlayerDataClass::AddSkillsData({1020, 3, 8});
  PlayerDataClass::AddGoldMineData({4, "2025/01/01 00:00:00"});
  // Held as a copy, so the later change of gold to 1 does not reach it.
  const PlayerData saved = store.GetData();
  ASSERT_TRUE(store.SaveData());

  const std::string text = ReadText(SavePath());
  EXPECT_EQ(text, ToSaveText(saved));
  EXPECT_TRUE(text.starts_with("{\n  \"id\": 10051,\n  \"ppw\": \"riftguard\",\n"));
  // Makes memory differ from the file; without this the comparison below would pass even if
  // InitData loaded nothing.
  PlayerDataClass::SetValueByKey(S::gold, 1);
  store.InitData();
  EXPECT_EQ(store.GetData(), saved);
}

TEST_F(SaveFileTest, EveryWriteKeepsThePreviousGoodDocumentAsTheBackup) {
  PlayerDataClass::SetValueByKey(S::gold, 1);
  ASSERT_TRUE(store.SaveData());
  // The fixture wrote the default document as the save, so that is what the first SaveData turns
  // into the backup. The second one does the same with the save holding gold 1.
  EXPECT_EQ(ReadText(BackupPath()), kDefaultPlayerDataText);
  const std::string firstSave = ReadText(SavePath());

  PlayerDataClass::SetValueByKey(S::gold, 2);
  ASSERT_TRUE(store.SaveData());
  EXPECT_EQ(ReadText(BackupPath()), firstSave);
  ASSERT_TRUE(store.SaveData());  // nothing changed: the older backup stays
  EXPECT_EQ(ReadText(BackupPath()), firstSave);
  EXPECT_TRUE(FilesStartingWith("PLAYER_DATA.txt.tmp").empty());
}

TEST_F(SaveFileTest, TheBackupIsTheFileTheSaveWasAndOnlyTheSaveIsWritten) {
  ASSERT_TRUE(store.SaveData());
  PlayerDataClass::SetValueByKey(S::gold, 3);
  ASSERT_TRUE(store.SaveData());
  struct stat previous {};
  // Taken before the next save, because afterwards this path leads to a new file.
  ASSERT_EQ(::stat(SavePath().c_str(), &previous), 0);
  int writes = 0;
  // The hook is asked at each write step: 0 lets the step go on, an errno value such as ENOSPC
  // makes it fail. Here it only counts the Write steps.
  app.App().Files().SetWriteFaultHook([&](engine::WriteStep step) {
    if (step == engine::WriteStep::Write) ++writes;
    return 0;
  });
  PlayerDataClass::SetValueByKey(S::gold, 4);
  ASSERT_TRUE(store.SaveData());
  app.App().Files().SetWriteFaultHook(nullptr);
  EXPECT_EQ(writes, 1) << "the backup was written out again";
  struct stat backup {};
  ASSERT_EQ(::stat(BackupPath().c_str(), &backup), 0);
  // The same inode number shows that the backup is the former save file itself. Equal contents
  // could not tell it from a copy.
  EXPECT_EQ(backup.st_ino, previous.st_ino);
  EXPECT_EQ(ParseOrEmpty(ReadText(BackupPath())).gold, 3);
  EXPECT_EQ(ParseOrEmpty(ReadText(SavePath())).gold, 4);
  EXPECT_TRUE(FilesStartingWith("PLAYER_DATA.txt.bak.tmp").empty());
}

TEST_F(SaveFileTest, ARefusedWriteLeavesTheFileAsItWas) {
  PlayerDataClass::SetValueByKey(S::gold, 5);
  // Only the Rename step fails, the others pass, so this shows that new content does not reach the
  // save's name before that step.
  app.App().Files().SetWriteFaultHook(
      [](engine::WriteStep step) { return step == engine::WriteStep::Rename ? ENOSPC : 0; });
  EXPECT_FALSE(store.SaveData());
  app.App().Files().SetWriteFaultHook(nullptr);
  EXPECT_EQ(ReadText(SavePath()), kDefaultPlayerDataText);

  ASSERT_TRUE(store.SaveData());  // the game goes on and saves later
  EXPECT_EQ(ParseOrEmpty(ReadText(SavePath())).gold, 5);
  // The refused attempt did not use up the backup: the save was still the default document, and
  // that is what the later save keeps.
  EXPECT_EQ(ReadText(BackupPath()), kDefaultPlayerDataText);
}

TEST_F(SaveFileTest, WithSavingOffTheDocumentIsLoggedForDebuggingAndTheFileUntouched) {
  store.settings.isSaveData = false;
  PlayerDataClass::SetValueByKey(S::gold, 77);
  // Switched-off saving counts as success, so a caller sees no failure although nothing was
  // written.
  EXPECT_TRUE(store.SaveData());
  EXPECT_EQ(ReadText(SavePath()), kDefaultPlayerDataText);
  EXPECT_FALSE(fs::exists(BackupPath()));
  const std::string text = ToSaveText(store.GetData());
  EXPECT_FALSE(LoggedError(text)) << "a whole document is no error";
  EXPECT_TRUE(std::any_of(logged.begin(), logged.end(),
                          [&](const auto& line) { return line.first == LogLevel::Detail && line.second == text; }));
}

TEST_F(SaveFileTest, ClearDataStartsEveryLoadFromTheDefaultAndKeepsTheOldSaveAsBackup) {
  WriteText(SavePath(), DefaultWithGold(500));
  store.settings.isClearData = true;
  for (int start = 0; start < 2; ++start) {
    // Gold 9 stands in memory only. It must be gone after each load, which shows that the record
    // is reset along with the file.
    PlayerDataClass::SetValueByKey(S::gold, 9);
    store.InitData();
    EXPECT_EQ(store.GetData(), ParseOrEmpty(std::string(kDefaultPlayerDataText)));
    EXPECT_EQ(ReadText(SavePath()), kDefaultPlayerDataText);
  }
  // The second start replaced the default by itself, which keeps the backup.
  EXPECT_EQ(ReadText(BackupPath()), DefaultWithGold(500));
}

// Each unusable save is moved aside unchanged and replaced from the backup,
// or from the default document when the backup is missing or unusable too;
// the game then goes on loading and saving as usual.
TEST_F(SaveFileTest, AnUnusableSaveIsKeptAsideAndReplaced) {
  // Half of the text lacks the closing brace, like a write that broke off.
  const std::string truncated(kDefaultPlayerDataText.substr(0, kDefaultPlayerDataText.size() / 2));
  struct BadSave {
    const char* name;
    std::optional<std::string> bytes;  // nothing: no file at all
  };
  // The wrong member type is well-formed JSON, yet one bad member makes the whole document
  // unusable; its other members are not taken over.
  const std::vector<BadSave> badSaves = {
      {"truncated", truncated},
      {"not JSON", std::string("PK\x03\x04 binary junk")},
      {"empty", std::string()},
      {"an array", std::string("[1, 2, 3]")},
      {"a wrong member type", std::string("{\"gold\": \"lots\", \"chapter\": 3}")},
      {"missing", std::nullopt},
  };
  struct Backup {
    const char* name;
    std::optional<std::string> bytes;  // nothing: no backup at all
    // Kept apart from `bytes`, since a backup can be there and still be no use.
    bool usable;
  };
  const std::vector<Backup> backups = {
      {"a good backup", DefaultWithGold(321), true},
      {"no backup", std::nullopt, false},
      {"a bad backup", std::string("{\"heros\": 5}"), false},
  };
  // The stamp is the fixture's fixed start time. This test runs no frames, so every load in the
  // loops falls into the same second.
  const fs::path asideName = SavePath().string() + ".corrupt-20250101T000000Z";
  const fs::path backupAsideName = BackupPath().string() + ".corrupt-20250101T000000Z";

  for (const BadSave& bad : badSaves) {
    for (const Backup& backup : backups) {
      SCOPED_TRACE(std::string(bad.name) + " with " + backup.name);
      // Files kept aside by the previous pair would otherwise take the expected name, and this
      // pair's would get a suffix such as "-2".
      ClearSaveFiles();
      logged.clear();
      if (bad.bytes) WriteText(SavePath(), *bad.bytes);
      if (backup.bytes) WriteText(BackupPath(), *backup.bytes);

      store.InitData();

      const std::string expectedText = backup.usable ? *backup.bytes : std::string(kDefaultPlayerDataText);
      EXPECT_EQ(store.GetData(), ParseOrEmpty(expectedText));
      EXPECT_EQ(ReadText(SavePath()), expectedText);
      EXPECT_TRUE(LoggedError("unusable"));
      const bool hadFile = bad.bytes.has_value();
      // With no save file there is nothing to move aside, but the load still logs an error and
      // fills in a replacement.
      EXPECT_EQ(fs::exists(asideName), hadFile);
      if (bad.bytes) {
        EXPECT_EQ(ReadText(asideName), *bad.bytes);
      }
      // Only a backup that exists and does not parse is moved aside; a good one stays where it is.
      EXPECT_EQ(fs::exists(backupAsideName), backup.bytes && !backup.usable);

      PlayerDataClass::SetValueByKey(S::gold, 9);
      ASSERT_TRUE(store.SaveData());
      store.InitData();
      EXPECT_EQ(store.GetData().gold, 9);
    }
  }
}

// A save the OS will not hand over may hold the newest progress: the load
// fails and leaves every file as it was, the backup included. A FIFO in its
// place hung the start for ever; the message read "The save '…' it cannot
// be read (Is a directory)".
TEST_F(SaveFileTest, AnUnreadableSaveStopsTheLoadAndChangesNothing) {
  struct Case {
    const char* name;
    bool skipAsRoot;  // root reads files whatever their mode
    const char* says;
  };
  const Case cases[] = {{"a folder in its place", false, "' cannot be read (Is a directory); nothing was changed"},
                        {"a FIFO in its place", false, "' cannot be read (it is not a regular file); nothing was changed"},
                        {"mode 000", true, "' cannot be read (Permission denied); nothing was changed"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.skipAsRoot && ::geteuid() == 0) continue;
    ClearSaveFiles();
    // Gold is 10 in the backup, 999 in the save without read permission and 5 in memory, so
    // finding 5 after the load shows that neither file was taken.
    WriteText(BackupPath(), DefaultWithGold(10));
    if (c.skipAsRoot) {
      WriteText(SavePath(), DefaultWithGold(999));
      fs::permissions(SavePath(), fs::perms::none);
    } else if (std::string_view(c.name).find("FIFO") != std::string_view::npos) {
      ASSERT_EQ(::mkfifo(SavePath().c_str(), 0600), 0);
    } else {
      fs::create_directory(SavePath());
      WriteText(SavePath() / "inside", "kept");
    }
    // Compared again after the load and the save: no file may have been added, moved aside or
    // removed.
    const auto before = FilesStartingWith("PLAYER_DATA");
    PlayerDataClass::SetValueByKey(S::gold, 5);

    EXPECT_FALSE(store.InitData());
    EXPECT_EQ(store.LoadProblem(), "The save '" + SavePath().string() + c.says);
    EXPECT_EQ(store.GetData().gold, 5) << "the record in memory stays";
    EXPECT_TRUE(store.SaveData());  // nothing is written over it
    EXPECT_EQ(FilesStartingWith("PLAYER_DATA"), before);
    EXPECT_EQ(ReadText(BackupPath()), DefaultWithGold(10));
    if (c.skipAsRoot) fs::permissions(SavePath(), fs::perms::owner_read | fs::perms::owner_write);
  }
}

// LastSaveFailed follows the latest attempt: true after the ENOSPC, false once the next SaveData
// succeeds.
TEST_F(SaveFileTest, AFailedSaveIsRememberedUntilOneSucceeds) {
  app.App().Files().SetWriteFaultHook([](engine::WriteStep step) { return step == engine::WriteStep::Write ? ENOSPC : 0; });
  PlayerDataClass::SetValueByKey(S::gold, 5);
  EXPECT_FALSE(store.SaveData());
  EXPECT_TRUE(store.LastSaveFailed());
  app.App().Files().SetWriteFaultHook(nullptr);
  EXPECT_TRUE(store.SaveData());
  EXPECT_FALSE(store.LastSaveFailed());
}

TEST_F(SaveFileTest, TempFilesLeftByAKilledWriteAreSweptAtLoad) {
  // Written after the fixture's own load, so this shows that a later InitData sweeps too, not just
  // the first in the process.
  WriteText(SavePath().string() + ".tmp-1-3", "{\"half");
  WriteText(BackupPath().string() + ".tmp-1-4", "{\"half");
  // The preferences' were left for ever (72 after 522 killed runs).
  WriteText(app.DataDir() / "preferences.json.tmp-1-5", "{\"half");
  ASSERT_TRUE(store.InitData());
  EXPECT_TRUE(FilesStartingWith("PLAYER_DATA.txt.tmp").empty());
  EXPECT_TRUE(FilesStartingWith("PLAYER_DATA.txt.bak.tmp").empty());
  EXPECT_TRUE(FilesStartingWith("preferences.json.tmp").empty());
}

TEST_F(SaveFileTest, BadFilesInTheSameSecondAreKeptUnderDistinctNames) {
  for (const char* bytes : {"first", "second", "third"}) {
    // Overwrites the default document that the previous load put in place of the bad file.
    WriteText(SavePath(), bytes);
    store.InitData();
  }
  const fs::path stem = SavePath().string() + ".corrupt-20250101T000000Z";
  // The first file gets the plain stamp and the next ones "-2" and "-3", so no earlier file is
  // overwritten.
  EXPECT_EQ(ReadText(stem), "first");
  EXPECT_EQ(ReadText(stem.string() + "-2"), "second");
  EXPECT_EQ(ReadText(stem.string() + "-3"), "third");
}

TEST_F(SaveFileTest, WithSavingOffAnUnusableSaveIsReplacedInMemoryOnly) {
  store.settings.isSaveData = false;
  WriteText(BackupPath(), DefaultWithGold(40));
  WriteText(SavePath(), "{");
  store.InitData();
  EXPECT_EQ(store.GetData().gold, 40);
  // The bad file is still moved aside, but its replacement, gold 40 from the backup, is not
  // written, which leaves no save on disk.
  EXPECT_FALSE(fs::exists(SavePath()));
  EXPECT_EQ(ReadText(SavePath().string() + ".corrupt-20250101T000000Z"), "{");
  EXPECT_EQ(ReadText(BackupPath()), DefaultWithGold(40));
}

}  // namespace
}  // namespace riftguard
