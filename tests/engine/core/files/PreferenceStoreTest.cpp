/*
 * Checks typed preferences kept by key in one JSON file. A store loads the file when it is
 * constructed, holds changes in memory and writes them through FileSystem on Save, so the tests
 * imitate a restart by building another store over the same folder. A file it cannot accept is
 * moved aside under a "preferences.json.bad-" name, and the store starts empty. Faults come from
 * handwritten files or from the write hook of the shared FileSystem.
 */
#include "engine/core/files/PreferenceStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <cerrno>
#include <cmath>
#include <limits>

#include "tests/engine/core/files/FilesTestSupport.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using test::LogCapture;
using test::TempDirectory;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class PreferenceStoreTest : public ::testing::Test {
 protected:
  // Must happen before a test builds a store, which reads its file from this directory in its
  // constructor.
  PreferenceStoreTest() { m_files.SetDataDirectory(m_temp.Path()); }

  fs::path FilePath() const { return m_temp.Path() / "preferences.json"; }
  // The kept copies of bad files, oldest name first.
  std::vector<fs::path> BadPaths() const {
    std::vector<fs::path> found;
    for (const std::string& name : TempDirectory::Entries(m_temp.Path()))
      if (name.starts_with("preferences.json.bad-")) found.push_back(m_temp.Path() / name);
    return found;
  }
  // Gives an empty path unless exactly one copy exists, so both a lost copy and an extra one fail
  // the caller's check.
  fs::path BadPath() const {
    const std::vector<fs::path> found = BadPaths();
    return found.size() == 1 ? found[0] : fs::path();
  }
  // A failed ASSERT here leaves just this helper; the calling test runs on.
  void WriteFile(const std::string& text) { ASSERT_TRUE(m_files.WriteAtomic(FilePath(), text)); }

  TempDirectory m_temp;
  LogCapture m_log;
  FileSystem m_files;
};

// Without a default the getters return 0, 0.f or an empty string. A missing file is a normal first
// start, so no error is logged.
TEST_F(PreferenceStoreTest, MissingKeysGiveTheDefault) {
  const PreferenceStore store(m_files);
  EXPECT_FALSE(store.HasKey("volume"));
  EXPECT_EQ(store.GetInt("volume"), 0);
  EXPECT_EQ(store.GetInt("volume", 7), 7);
  EXPECT_EQ(store.GetFloat("volume"), 0.f);
  EXPECT_EQ(store.GetFloat("volume", 0.5f), 0.5f);
  EXPECT_EQ(store.GetString("volume"), "");
  EXPECT_EQ(store.GetString("volume", "fallback"), "fallback");
  EXPECT_THAT(m_log.Errors(), IsEmpty());
}

TEST_F(PreferenceStoreTest, EveryTypeSurvivesARestartExactlyAndKeepsItsType) {
  const std::pair<std::string, int> ints[] = {
      {"vibrate", 1}, {"min", std::numeric_limits<int>::min()}, {"max", std::numeric_limits<int>::max()}};
  // Compared exactly later, so the text in the file must carry enough digits to give back the same
  // float, from the smallest denormal to the largest value.
  const std::pair<std::string, float> floats[] = {{"SOUND_FX_VOLUME", 0.1f},
                                                  {"whole", 1.0f},  // must not come back as an int
                                                  {"largest", std::numeric_limits<float>::max()},
                                                  {"lowest", std::numeric_limits<float>::lowest()},
                                                  {"tiny", std::numeric_limits<float>::denorm_min()}};
  // The empty key is valid. The s suffix keeps the text after the NUL, which a plain literal would
  // lose.
  const std::pair<std::string, std::string> strings[] = {
      {"GetUserID", "0123456789abcdef0123456789abcdef"},
      {"empty", ""},
      {"digits", "5"},  // must not come back as an int
      {"awkward", "quote\" back\\slash\nnew line\ttab"},
      {"nul", "before\0after"s},
      {"名前 🎵", "勇者 ✓"},
      {"", "empty key"},
  };
  {
    PreferenceStore store(m_files);
    for (const auto& [key, value] : ints) store.SetInt(key, value);
    for (const auto& [key, value] : floats) store.SetFloat(key, value);
    for (const auto& [key, value] : strings) store.SetString(key, value);
    ASSERT_TRUE(store.Save());
  }
  const PreferenceStore reloaded(m_files);
  // Each key is also read as the other two types, which must give the caller's default and no
  // conversion. The defaults 42, 4.5f and "default" differ from the stored values, so a fallback
  // cannot pass for a hit.
  for (const auto& [key, value] : ints) {
    SCOPED_TRACE("int key " + key);
    EXPECT_EQ(reloaded.GetInt(key, 42), value);
    EXPECT_EQ(reloaded.GetFloat(key, 4.5f), 4.5f);
    EXPECT_EQ(reloaded.GetString(key, "default"), "default");
  }
  for (const auto& [key, value] : floats) {
    SCOPED_TRACE("float key " + key);
    EXPECT_EQ(reloaded.GetFloat(key, 4.5f), value);
    EXPECT_EQ(reloaded.GetInt(key, 42), 42);
    EXPECT_EQ(reloaded.GetString(key, "default"), "default");
  }
  for (const auto& [key, value] : strings) {
    SCOPED_TRACE("string key " + key);
    EXPECT_EQ(reloaded.GetString(key, "default"), value);
    EXPECT_EQ(reloaded.GetInt(key, 42), 42);
    EXPECT_EQ(reloaded.GetFloat(key, 4.5f), 4.5f);
  }
  EXPECT_THAT(m_log.Errors(), IsEmpty());
}

// The types share one set of keys: storing a string drops the int, so GetInt falls back to -1.
TEST_F(PreferenceStoreTest, SettingAnotherTypeReplacesTheValue) {
  PreferenceStore store(m_files);
  store.SetInt("key", 3);
  store.SetString("key", "three");
  EXPECT_EQ(store.GetInt("key", -1), -1);
  EXPECT_EQ(store.GetString("key"), "three");
}

TEST_F(PreferenceStoreTest, ReadsTheDocumentedFileFormat) {
  // Written by hand: guards files already on players' devices.
  WriteFile(R"({"version": 1, "values": {
      "BG_MUSIC_VOLUME": {"float": 0.25}, "vibrate": {"int": 0}, "GetOAID": {"string": "abc"},
      "loose": {"float": 2}}})");
  const PreferenceStore store(m_files);
  EXPECT_EQ(store.GetFloat("BG_MUSIC_VOLUME", -1.f), 0.25f);
  EXPECT_TRUE(store.HasKey("vibrate"));
  // The default of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(store.GetInt("vibrate", -1), 0);
  EXPECT_EQ(store.GetString("GetOAID"), "abc");
  // The tag decides the type, not how the number is written: 2 under "float" reads as 2.f.
  EXPECT_EQ(store.GetFloat("loose"), 2.f);
  EXPECT_THAT(m_log.Errors(), IsEmpty());
}

TEST_F(PreferenceStoreTest, ChangesStayInMemoryUntilSave) {
  PreferenceStore store(m_files);
  store.SetInt("vibrate", 0);
  EXPECT_FALSE(fs::exists(FilePath()));
  // A second store sees what is on disk, which is still nothing while the first holds the change.
  EXPECT_FALSE(PreferenceStore(m_files).HasKey("vibrate"));
}

// Each block stands for one run of the game. Deleting an absent key is harmless, and DeleteAll,
// like DeleteKey, reaches the file through Save.
TEST_F(PreferenceStoreTest, DeletesPersistAfterSave) {
  {
    PreferenceStore store(m_files);
    store.SetInt("a", 1);
    store.SetFloat("b", 2.f);
    store.SetString("c", "3");
    ASSERT_TRUE(store.Save());
  }
  {
    PreferenceStore store(m_files);
    store.DeleteKey("b");
    store.DeleteKey("never there");
    EXPECT_FALSE(store.HasKey("b"));
    ASSERT_TRUE(store.Save());
  }
  {
    PreferenceStore store(m_files);
    EXPECT_TRUE(store.HasKey("a"));
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_TRUE(store.HasKey("c"));
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("a"));
    ASSERT_TRUE(store.Save());
  }
  const PreferenceStore store(m_files);
  EXPECT_FALSE(store.HasKey("a"));
  EXPECT_FALSE(store.HasKey("c"));
}

// JSON has no NaN or infinity and its text must be valid UTF-8. Such values are refused when set,
// so the old value stays and a later Save still succeeds.
TEST_F(PreferenceStoreTest, UnstorableValuesAreRefusedAndKeepTheOldValue) {
  PreferenceStore store(m_files);
  store.SetFloat("volume", 0.5f);
  store.SetString("name", "hero");

  store.SetFloat("volume", std::nanf(""));
  store.SetFloat("volume", std::numeric_limits<float>::infinity());
  store.SetString("name", "\xff\xfe");
  // The byte C3 opens a two-byte sequence, and "(" cannot continue it.
  store.SetInt("\xc3(", 1);  // broken UTF-8 key

  EXPECT_EQ(store.GetFloat("volume"), 0.5f);
  EXPECT_EQ(store.GetString("name"), "hero");
  EXPECT_FALSE(store.HasKey("\xc3("));
  // One error for each of the four refused calls; looking up the broken key adds none.
  EXPECT_EQ(m_log.Errors().size(), 4u);
  EXPECT_TRUE(store.Save());
}

TEST_F(PreferenceStoreTest, FailedSaveKeepsThePreviousFile) {
  PreferenceStore store(m_files);
  store.SetInt("level", 1);
  ASSERT_TRUE(store.Save());

  store.SetInt("level", 2);
  // Set after the store was built and still effective, because the store writes through this same
  // FileSystem.
  m_files.SetWriteFaultHook([](WriteStep step) { return step == WriteStep::Rename ? EIO : 0; });
  EXPECT_FALSE(store.Save());
  m_files.SetWriteFaultHook(nullptr);
  // Reads the disk afresh: the store in memory holds 2, the file still 1.
  EXPECT_EQ(PreferenceStore(m_files).GetInt("level"), 1);
}

TEST_F(PreferenceStoreTest, ASaveOfValuesAlreadyWrittenWritesNothing) {
  PreferenceStore store(m_files);
  int writes = 0;
  m_files.SetWriteFaultHook([&](WriteStep step) {
    // Counts the content writes of both saves; returning 0 lets each go through. The second Save
    // must report success without reaching this step.
    if (step == WriteStep::Write) ++writes;
    return 0;
  });
  store.SetInt("level", 1);
  ASSERT_TRUE(store.Save());
  ASSERT_TRUE(store.Save());  // the quit path after the game's own save
  EXPECT_EQ(writes, 1);
  store.SetInt("level", 2);
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(writes, 2);
  // The hook refers to a local counter, while m_files belongs to the fixture and lives longer.
  m_files.SetWriteFaultHook(nullptr);
  EXPECT_EQ(PreferenceStore(m_files).GetInt("level"), 2);
}

// Whatever is wrong with the file, the game starts with empty preferences and
// the original bytes are kept beside it.
struct CorruptFile {
  // Becomes part of the test's name, so it must be unique and hold just letters, digits or
  // underscores.
  const char* name;
  // A std::string rather than a pointer, because one case contains a NUL byte.
  std::string text;
  bool hasJsonPosition;  // a syntax error reports where it is
};

class CorruptPreferencesTest : public PreferenceStoreTest, public ::testing::WithParamInterface<CorruptFile> {};

TEST_P(CorruptPreferencesTest, IsKeptAsBadAndTheStoreStartsEmpty) {
  WriteFile(GetParam().text);
  // The constructor does all the work checked below: it reads, rejects, moves the file aside and
  // logs one error.
  PreferenceStore store(m_files);

  // Most of the malformed files mention "a", so a store that kept part of a rejected file would
  // show it here.
  EXPECT_FALSE(store.HasKey("a"));
  EXPECT_FALSE(fs::exists(FilePath()));
  EXPECT_EQ(m_files.ReadAll(BadPath()), GetParam().text);
  ASSERT_EQ(m_log.Errors().size(), 1u);
  EXPECT_THAT(m_log.Errors()[0], HasSubstr(FilePath().string()));
  if (GetParam().hasJsonPosition) {
    EXPECT_THAT(m_log.Errors()[0], HasSubstr("line 1"));
  }

  // Life goes on: a save writes a fresh file and leaves the kept copy alone.
  store.SetInt("a", 2);
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(PreferenceStore(m_files).GetInt("a"), 2);
  // BadPath finds a single copy, so neither the save nor the reload has set another file aside.
  EXPECT_EQ(m_files.ReadAll(BadPath()), GetParam().text);
}

// One bad value rejects the whole file. 3000000000 is above the int limit of 2147483647, and 1e39
// is above the float limit of about 3.4e38. An empty file is a syntax error, unlike a missing one.
INSTANTIATE_TEST_SUITE_P(
    Cases, CorruptPreferencesTest,
    ::testing::Values(
        CorruptFile{"Empty", "", true},
        CorruptFile{"Truncated", R"({"version": 1, "values": {"a": {"int": 1})", true},
        CorruptFile{"Binary", "\0\xff\x01garbage"s, true},
        CorruptFile{"NotAnObject", "[1, 2, 3]", false},
        CorruptFile{"NoVersion", R"({"values": {"a": {"int": 1}}})", false},
        CorruptFile{"FutureVersion", R"({"version": 2, "values": {"a": {"int": 1}}})", false},
        CorruptFile{"ValuesNotAnObject", R"({"version": 1, "values": [1]})", false},
        CorruptFile{"UnknownType", R"({"version": 1, "values": {"a": {"bool": true}}})", false},
        CorruptFile{"TwoTypes", R"({"version": 1, "values": {"a": {"int": 1, "float": 1.5}}})", false},
        CorruptFile{"TypeMismatch", R"({"version": 1, "values": {"a": {"int": "one"}}})", false},
        CorruptFile{"IntTooLarge", R"({"version": 1, "values": {"a": {"int": 3000000000}}})", false},
        CorruptFile{"IntTooSmall", R"({"version": 1, "values": {"a": {"int": -3000000000}}})", false},
        CorruptFile{"FloatTooLarge", R"({"version": 1, "values": {"a": {"float": 1e39}}})", false}),
    [](const ::testing::TestParamInfo<CorruptFile>& param) { return std::string(param.param.name); });

// Moving aside works by name, so it handles a folder too. The number of errors is left open; the
// last must name the file.
TEST_F(PreferenceStoreTest, UnreadableFileIsSetAsideToo) {
  fs::create_directory(FilePath());  // exists, but cannot be read as a file
  const PreferenceStore store(m_files);
  EXPECT_TRUE(fs::is_directory(BadPath()));
  EXPECT_FALSE(fs::exists(FilePath()));
  EXPECT_FALSE(m_log.Errors().empty());
  EXPECT_THAT(m_log.Errors().back(), HasSubstr(FilePath().string()));
}

TEST_F(PreferenceStoreTest, EveryBadFileIsKeptUnderANameOfItsOwn) {
  const std::string contents[] = {"first bad", "second bad", "third bad"};
  for (const std::string& text : contents) {
    WriteFile(text);
    // Building the store moves the file aside and frees the name for the next round. The rounds
    // follow at once, so the kept names must differ even when made at nearly the same moment.
    const PreferenceStore store(m_files);
  }
  std::vector<std::string> kept;
  for (const fs::path& path : BadPaths()) kept.push_back(*m_files.ReadAll(path));
  // Sorted by content, so the test does not depend on how the kept names are ordered.
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(kept, (std::vector<std::string>{"first bad", "second bad", "third bad"}));
}

}  // namespace
}  // namespace engine
