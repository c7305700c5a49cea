/*
 * Checks file access in a real temporary folder: where user data lives, whole-file reads, appends,
 * replacement through a temp file and a rename, links, the sweep of leftovers, and asset paths.
 * Most tests share a fixture and judge an operation by its return value, the names left in the
 * folder and the lines logged. Some faults are injected through SetWriteFaultHook, whose callback
 * gets a WriteStep and returns 0 to go on or an errno value to fail there. Others are made for
 * real, by putting a folder, FIFO or link where a file is expected.
 */
#include "engine/core/files/FileSystem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fstream>
#include <map>
#include <system_error>
#include <thread>
#include <vector>

#include "tests/engine/core/files/FilesTestSupport.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using test::LogCapture;
using test::TempDirectory;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// An absolute XDG_DATA_HOME wins even when HOME is unset. An unset, empty or relative one falls
// back to HOME, so "relative/xdg" with /home/ann gives /home/ann/.local/share/riftguard. With no
// usable value in either, the result is nullopt.
TEST(DefaultDataDirectoryTest, FollowsXdgThenHome) {
  struct Case {
    const char* xdg;
    const char* home;
    std::optional<fs::path> expected;
  };
  const Case cases[] = {
      {"/xdg", "/home/ann", fs::path("/xdg/riftguard")},
      {"/xdg", nullptr, fs::path("/xdg/riftguard")},
      {nullptr, "/home/ann", fs::path("/home/ann/.local/share/riftguard")},
      {"", "/home/ann", fs::path("/home/ann/.local/share/riftguard")},
      {"relative/xdg", "/home/ann", fs::path("/home/ann/.local/share/riftguard")},
      {nullptr, "", std::nullopt},
      {nullptr, nullptr, std::nullopt},
  };
  for (const Case& c : cases) {
    // A null pointer stands for an unset variable and must not be added to a std::string, hence
    // the "(unset)" text.
    SCOPED_TRACE(std::string("XDG_DATA_HOME=") + (c.xdg ? c.xdg : "(unset)") + " HOME=" + (c.home ? c.home : "(unset)"));
    const std::map<std::string, const char*> env = {{"XDG_DATA_HOME", c.xdg}, {"HOME", c.home}};
    // The injected lookup keeps the test away from the process environment. Asking for a variable
    // other than these two makes at() throw and fails the test.
    const auto lookup = [&](const char* name) { return env.at(name); };
    EXPECT_EQ(FileSystem::DefaultDataDirectory(lookup), c.expected);
  }
}

// Members are destroyed in reverse order: the FileSystem goes first and its folder last. The log
// capture is in place before the FileSystem is built.
class FileSystemTest : public ::testing::Test {
 protected:
  fs::path Target() const { return m_temp.Path() / "save.json"; }
  // The names come back sorted, so tests can compare the whole folder exactly and a stray temp
  // file shows up at once.
  std::vector<std::string> Entries() const { return TempDirectory::Entries(m_temp.Path()); }

  TempDirectory m_temp;
  LogCapture m_log;
  FileSystem m_files;
};

// Setting a directory creates nothing; asking for DataPath or DataDirectory does. The first path
// lacks two levels, so parents must be made too, and the second shows that a change of directory
// gets its own creation.
TEST_F(FileSystemTest, DataDirectoryIsCreatedOnFirstUse) {
  const fs::path first = m_temp.Path() / "nested" / "data";
  m_files.SetDataDirectory(first);
  EXPECT_FALSE(fs::exists(first));
  EXPECT_EQ(m_files.DataPath("preferences.json"), first / "preferences.json");
  EXPECT_TRUE(fs::is_directory(first));

  const fs::path second = m_temp.Path() / "other";
  m_files.SetDataDirectory(second);
  EXPECT_EQ(m_files.DataDirectory(), second);
  EXPECT_TRUE(fs::is_directory(second));
  EXPECT_THAT(m_log.Errors(), IsEmpty());
}

TEST_F(FileSystemTest, WriteThenReadIsBinarySafe) {
  std::string bytes;
  // Covers each byte value, NUL, CR and LF included, so newline translation or C-string handling
  // on the way would change the content.
  for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<char>(i));
  bytes += "\r\n\0tail";

  // The same target shrinks from long to empty, so a stale tail would show. An empty file must
  // read as an empty string, not as nullopt, which means a failed read.
  for (const std::string& content : {bytes, std::string(), std::string("short")}) {
    ASSERT_TRUE(m_files.WriteAtomic(Target(), content));
    EXPECT_EQ(m_files.ReadAll(Target()), content);
    EXPECT_THAT(Entries(), ElementsAre("save.json"));
  }
  EXPECT_TRUE(m_files.Exists(Target()));
  EXPECT_THAT(m_log.Errors(), IsEmpty());
}

TEST_F(FileSystemTest, MissingFileReadsAsNothingWithoutComplaint) {
  EXPECT_FALSE(m_files.Exists(Target()));
  EXPECT_EQ(m_files.ReadAll(Target()), std::nullopt);
  EXPECT_THAT(m_log.Errors(), IsEmpty());
}

// Unlike a missing file, one that exists but cannot be read logs an error naming the path, because
// the caller passed no place for the error code.
TEST_F(FileSystemTest, UnreadableFileIsLogged) {
  fs::create_directory(Target());  // a folder cannot be read as a file
  EXPECT_EQ(m_files.ReadAll(Target()), std::nullopt);
  ASSERT_EQ(m_log.Errors().size(), 1u);
  EXPECT_THAT(m_log.Errors()[0], HasSubstr(Target().string()));
}

// A FIFO in place of the save hung the start for ever (open without a look
// at the file's type); a folder read through a stream threw. Only regular
// files are read: the others are refused at once, and a caller that reports
// the failure itself gets it in words, with nothing logged.
TEST_F(FileSystemTest, OnlyRegularFilesAreReadAndNothingElseIsWaitedOn) {
  struct Case {
    const char* name;
    // Returns void because ASSERT_EQ in one of the makers needs a void function.
    void (*make)(const fs::path&);
    const char* words;
  };
  const Case cases[] = {
      {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "it is not a regular file"},
      {"a folder", [](const fs::path& p) { fs::create_directory(p); }, "Is a directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous case's object must go first: mkfifo fails on a name already taken.
    fs::remove_all(Target());
    c.make(Target());
    int error = 0;
    // Passing the error pointer moves the report to the caller, so the log stays empty. A read
    // that waited for a writer on the FIFO would hang here instead of failing.
    EXPECT_EQ(m_files.ReadAll(Target(), &error), std::nullopt);
    EXPECT_EQ(FileSystem::DescribeReadError(error), c.words);
    EXPECT_THAT(m_log.Errors(), IsEmpty());
  }
}

// analytics.jsonl was appended to through a path that followed a symlink.
TEST_F(FileSystemTest, AppendingAddsToARegularFileAndNeverFollowsALink) {
  // The first append also creates the file.
  ASSERT_TRUE(m_files.Append(Target(), "one\n"));
  ASSERT_TRUE(m_files.Append(Target(), "two\n"));
  EXPECT_EQ(m_files.ReadAll(Target()), "one\ntwo\n");
  const fs::path outside = m_temp.Path() / "outside.txt";
  ASSERT_TRUE(m_files.WriteAtomic(outside, "kept"));
  const fs::path link = m_temp.Path() / "link.jsonl";
  fs::create_symlink(outside, link);
  // The link leads to a regular file that could be written, so this fails because of the link
  // itself.
  EXPECT_FALSE(m_files.Append(link, "more\n"));
  EXPECT_EQ(m_files.ReadAll(outside), "kept");
  ASSERT_EQ(m_log.Errors().size(), 1u);
}

// Replays and stage runs removed their mkdtemp folder and made it again by
// name, reopening the window mkdtemp closes: the folder is handed out as
// made, empty and this user's alone.
TEST_F(FileSystemTest, AFreshTempFolderIsNewEmptyAndPrivate) {
  const std::optional<fs::path> first = FileSystem::FreshTempFolder("rg-test-");
  const std::optional<fs::path> second = FileSystem::FreshTempFolder("rg-test-");
  ASSERT_TRUE(first && second);
  EXPECT_NE(*first, *second);
  for (const fs::path& folder : {*first, *second}) {
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_TRUE(fs::is_empty(folder));
    // Masks out the owner's bits; a single group or other bit left over fails the check.
    EXPECT_EQ(fs::status(folder).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
    // These folders are not made inside m_temp, so the fixture would not remove them.
    fs::remove_all(folder);
  }
}

TEST_F(FileSystemTest, NothingLeftOverFromACrashBlocksTheNextWrite) {
  struct Case {
    const char* leftover;
    bool asFolder;
  };
  const Case cases[] = {
      {"save.json.tmp", false},  // the name older builds used
      {"save.json.tmp", true},
      {"save.json.tmp-1-1", false},
      {"save.json.tmp-1-2", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.leftover) + (c.asFolder ? " (a folder)" : ""));
    const fs::path leftover = m_temp.Path() / c.leftover;
    if (c.asFolder) {
      fs::create_directory(leftover);
    } else {
      std::ofstream(leftover) << "half written";
    }
    ASSERT_TRUE(m_files.WriteAtomic(Target(), "new"));
    EXPECT_EQ(m_files.ReadAll(Target()), "new");
    // Does nothing if the write has already swept the leftover away. What remains must be the save
    // alone, without a temp file of this write.
    fs::remove_all(leftover);
    EXPECT_THAT(Entries(), ElementsAre("save.json"));
  }
}

// A run killed mid-save leaves "save.json.tmp-<pid>-<n>"; a later run that
// gets the same process id would meet it under its own next names, which the
// sweep spares. The write takes a free name instead of failing with EEXIST.
TEST_F(FileSystemTest, ALeftoverUnderOurOwnNextNamesDoesNotStopTheSave) {
  const std::string probe = FileSystem::TempPathFor(Target()).filename().string();
  // The last dash splits off the counter: "save.json.tmp-4242-7" gives the stem
  // "save.json.tmp-4242-" and 7, so 8, 9 and 10 are occupied. Three in a row show that one retry
  // is not enough.
  const std::string stem = probe.substr(0, probe.rfind('-') + 1);
  const std::uint64_t last = std::stoull(probe.substr(probe.rfind('-') + 1));
  for (std::uint64_t n = last + 1; n <= last + 3; ++n) std::ofstream(m_temp.Path() / (stem + std::to_string(n))) << "half";
  ASSERT_TRUE(m_files.WriteAtomic(Target(), "new"));
  EXPECT_EQ(m_files.ReadAll(Target()), "new");
}

// Two of the five go: the files under process ids 1 and 99999999. This process's own name is
// spared, as another thread could be writing it, and so are another target's temp and the folder.
TEST_F(FileSystemTest, LeftoverTempsOfOtherProcessesAreSweptButNotOurs) {
  const std::string ours = FileSystem::TempPathFor(Target()).filename().string();
  for (const std::string& name : {std::string("save.json.tmp-1-7"), std::string("save.json.tmp-99999999-1"), ours,
                                 std::string("other.json.tmp-1-1")}) {
    std::ofstream(m_temp.Path() / name) << "half written";
  }
  fs::create_directory(m_temp.Path() / "save.json.tmp-1-8");  // never a folder
  EXPECT_EQ(m_files.RemoveLeftoverTemps(Target()), 2u);
  std::vector<std::string> kept = {"other.json.tmp-1-1", ours, "save.json.tmp-1-8"};
  // Where our own name sorts depends on the process id, so the expected list is sorted like
  // Entries.
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(Entries(), kept);
}

TEST_F(FileSystemTest, ParallelWritersNeverTearTheFile) {
  // Each writer stores one letter many times over; a torn file mixes them.
  constexpr int kWriters = 4;
  constexpr int kRounds = 60;
  std::atomic<bool> torn{false};
  std::vector<std::thread> writers;
  for (int w = 0; w < kWriters; ++w) {
    // Each thread has its own FileSystem, so temp names must be distinct across instances in one
    // process, not just within one.
    writers.emplace_back([&, w] {
      FileSystem files;
      const std::string content(200 * 1024, static_cast<char>('a' + w));
      for (int round = 0; round < kRounds && !torn; ++round) {
        files.WriteAtomic(Target(), content);
        const std::optional<std::string> read = files.ReadAll(Target());
        // The read may return another writer's content, so the letters are compared with the first
        // one read, not with this thread's own. The size check comes first and keeps front() off
        // an empty string. A failed read does not count as torn.
        if (read && (read->size() != content.size() || read->find_first_not_of(read->front()) != std::string::npos))
          torn = true;
      }
    });
  }
  for (std::thread& writer : writers) writer.join();
  EXPECT_FALSE(torn);
  EXPECT_THAT(Entries(), ElementsAre("save.json"));
}

TEST_F(FileSystemTest, NewContentIsCompleteBesideTheTargetBeforeItReplacesIt) {
  ASSERT_TRUE(m_files.WriteAtomic(Target(), "old"));
  std::map<std::string, std::string> folderAtRename;
  // Looks at the folder in the middle of the write, just before the rename: the old save must be
  // untouched and the temp file already complete.
  m_files.SetWriteFaultHook([&](WriteStep step) {
    if (step == WriteStep::Rename) {
      for (const std::string& name : Entries()) folderAtRename[name] = *m_files.ReadAll(m_temp.Path() / name);
    }
    return 0;
  });
  ASSERT_TRUE(m_files.WriteAtomic(Target(), "new content"));
  EXPECT_EQ(folderAtRename["save.json"], "old");
  // The temp file's name varies with the process, so it is found by elimination.
  folderAtRename.erase("save.json");
  ASSERT_EQ(folderAtRename.size(), 1u);  // the temp file
  EXPECT_EQ(folderAtRename.begin()->second, "new content");
}

// After the link both names share one file. A later write to the save must swap in a new file;
// writing in place would change the backup as well.
TEST_F(FileSystemTest, ALinkReplacesTheTargetByTheSameFileOrChangesNothing) {
  const fs::path backup = m_temp.Path() / "save.json.bak";
  ASSERT_TRUE(m_files.WriteAtomic(Target(), "current"));
  ASSERT_TRUE(m_files.WriteAtomic(backup, "older"));
  ASSERT_TRUE(m_files.LinkAtomic(Target(), backup));
  EXPECT_EQ(m_files.ReadAll(backup), "current");
  ASSERT_TRUE(m_files.WriteAtomic(Target(), "newer"));  // a new file: the backup keeps the old one
  EXPECT_EQ(m_files.ReadAll(backup), "current");

  // A missing source and a failed rename must both keep the backup and leave no temp name. Neither
  // logs an error, so the caller learns of it from the return value.
  EXPECT_FALSE(m_files.LinkAtomic(m_temp.Path() / "gone.json", backup));
  m_files.SetWriteFaultHook([](WriteStep step) { return step == WriteStep::Rename ? EIO : 0; });
  EXPECT_FALSE(m_files.LinkAtomic(Target(), backup));
  m_files.SetWriteFaultHook(nullptr);
  EXPECT_EQ(m_files.ReadAll(backup), "current");
  EXPECT_THAT(Entries(), ElementsAre("save.json", "save.json.bak"));
  EXPECT_THAT(m_log.Errors(), IsEmpty());
}

// The folder is synced after the rename, when the new content is already in place. The save
// therefore counts as done and the failure is logged below error severity.
TEST_F(FileSystemTest, FolderSyncFailureStillSavesButWarns) {
  m_files.SetWriteFaultHook([](WriteStep step) { return step == WriteStep::SyncFolder ? EIO : 0; });
  EXPECT_TRUE(m_files.WriteAtomic(Target(), "new"));
  EXPECT_EQ(m_files.ReadAll(Target()), "new");
  EXPECT_THAT(m_log.Errors(), IsEmpty());
  ASSERT_EQ(m_log.Others().size(), 1u);
  EXPECT_THAT(m_log.Others()[0], HasSubstr(Target().string()));
}

// WriteAtomic does not create parent folders. The log must give both the target and the system's
// own words for ENOENT.
TEST_F(FileSystemTest, WriteIntoMissingFolderFails) {
  const fs::path target = m_temp.Path() / "missing" / "save.json";
  EXPECT_FALSE(m_files.WriteAtomic(target, "new"));
  EXPECT_FALSE(fs::exists(target.parent_path()));
  ASSERT_EQ(m_log.Errors().size(), 1u);
  EXPECT_THAT(m_log.Errors()[0], HasSubstr(target.string()));
  EXPECT_THAT(m_log.Errors()[0], HasSubstr(std::system_category().message(ENOENT)));
}

TEST_F(FileSystemTest, RealRenameFailureRemovesTheTempFile) {
  // A non-empty folder in the way makes the rename itself fail, even as root.
  fs::create_directory(Target());
  // Shows that the folder's content survives. The temp file lies beside the target, so the earlier
  // steps succeed and the cleanup runs after a real failure, without the hook.
  std::ofstream(Target() / "keep") << "kept";
  EXPECT_FALSE(m_files.WriteAtomic(Target(), "new"));
  EXPECT_THAT(Entries(), ElementsAre("save.json"));
  EXPECT_EQ(m_files.ReadAll(Target() / "keep"), "kept");
  EXPECT_EQ(m_log.Errors().size(), 1u);
}

// A failure at any step before the rename must leave the folder exactly as it
// was: the old file (or none) and no temp file.
class WriteFailureTest : public FileSystemTest,
                         public ::testing::WithParamInterface<std::tuple<WriteStep, bool>> {};

TEST_P(WriteFailureTest, LeavesOldFileAndNoTemp) {
  const auto [failingStep, hadOldFile] = GetParam();
  if (hadOldFile) {
    ASSERT_TRUE(m_files.WriteAtomic(Target(), "old content"));
  }
  // Taken after the setup write, so it holds either nothing or just "save.json".
  const auto before = Entries();

  // Copies the step into the lambda by name, since C++17 does not allow capturing a structured
  // binding.
  m_files.SetWriteFaultHook([step = failingStep](WriteStep current) { return current == step ? ENOSPC : 0; });
  EXPECT_FALSE(m_files.WriteAtomic(Target(), "new content that never lands"));

  EXPECT_EQ(Entries(), before);
  EXPECT_EQ(m_files.ReadAll(Target()), hadOldFile ? std::optional<std::string>("old content") : std::nullopt);
  ASSERT_EQ(m_log.Errors().size(), 1u);
  EXPECT_THAT(m_log.Errors()[0], HasSubstr(Target().string()));
  EXPECT_THAT(m_log.Errors()[0], HasSubstr(std::system_category().message(ENOSPC)));
}

// The array is indexed by the enum's value, so WriteStep must number Open to Rename from 0 to 4 in
// this order. A failed Sync over an old file is named "Sync_OverOldFile".
std::string WriteFailureName(const ::testing::TestParamInfo<WriteFailureTest::ParamType>& info) {
  const char* const kStepNames[] = {"Open", "Write", "Sync", "Close", "Rename"};
  const auto [step, hadOldFile] = info.param;
  return std::string(kStepNames[static_cast<int>(step)]) + (hadOldFile ? "_OverOldFile" : "_NewFile");
}

// Five steps, each with and without an old file, make ten runs. SyncFolder is left out because its
// failure does not fail the write.
INSTANTIATE_TEST_SUITE_P(EveryStep, WriteFailureTest,
                         ::testing::Combine(::testing::Values(WriteStep::Open, WriteStep::Write, WriteStep::Sync,
                                                              WriteStep::Close, WriteStep::Rename),
                                            ::testing::Bool()),
                         WriteFailureName);

// Without a root there is no path to give. With one, "../secret" would land beside the root and is
// refused.
TEST_F(FileSystemTest, AssetPathNeedsARootAndStaysUnderIt) {
  EXPECT_EQ(m_files.AssetPath("ui/button.png"), std::nullopt);
  m_files.SetAssetRoot(m_temp.Path());
  EXPECT_EQ(m_files.AssetRoot(), m_temp.Path());
  EXPECT_EQ(m_files.AssetPath("ui/button.png"), m_temp.Path() / "ui" / "button.png");
  EXPECT_EQ(m_files.AssetPath("../secret"), std::nullopt);
}

}  // namespace
}  // namespace engine
