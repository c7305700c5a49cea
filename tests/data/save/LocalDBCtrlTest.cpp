/*
 * Exercises the static LocalDBCtrl calls against the preference store of a headless app. Each test
 * gets a new fixture, and with it a new app, so keys set by one test are not meant to be seen by
 * another. Values are read back through the same calls, and where that would not be proof enough,
 * from the app's store or from disk.
 */
#include <gtest/gtest.h>

#include "data/save/LocalDBCtrl.h"
#include "tests/support/HeadlessApp.h"

namespace riftguard {
namespace {

class LocalDBCtrlTest : public ::testing::Test {
 protected:
  testing::HeadlessApp app{"assets", "prefs"};
};

TEST_F(LocalDBCtrlTest, AnEmptyKeyIsNeverStored) {
  LocalDBCtrl::SetInt("", 4);
  LocalDBCtrl::SetFloat("", 0.5f);
  LocalDBCtrl::SetString("", "x");
  EXPECT_FALSE(LocalDBCtrl::HasKey(""));
  EXPECT_EQ(LocalDBCtrl::GetInt(""), 0);
  EXPECT_EQ(LocalDBCtrl::GetFloat(""), 0.f);
  EXPECT_EQ(LocalDBCtrl::GetString(""), "");
  LocalDBCtrl::DeleteKey("");
  // Asks the app's store directly, because the getters above would also return zero values if the
  // key had been stored and merely hidden.
  EXPECT_FALSE(app.App().Preferences().HasKey(""));
}

TEST_F(LocalDBCtrlTest, AbsentKeysReadAsZeroAndDeletesAreSafe) {
  // A missing key and a stored 0 read the same through GetInt; only HasKey tells them apart.
  EXPECT_EQ(LocalDBCtrl::GetInt(PreferenceKeys::kVibrate), 0);
  EXPECT_EQ(LocalDBCtrl::GetFloat(PreferenceKeys::kSoundFxVolume), 0.f);
  EXPECT_EQ(LocalDBCtrl::GetString(PreferenceKeys::kUserId), "");
  LocalDBCtrl::DeleteKey(PreferenceKeys::kVibrate);  // absent: nothing to do

  LocalDBCtrl::SetInt(PreferenceKeys::kVibrate, 1);
  LocalDBCtrl::SetFloat(PreferenceKeys::kBgMusicVolume, 0.25f);
  LocalDBCtrl::SetString(PreferenceKeys::kUserId, "0123456789abcdef0123456789abcdef");
  EXPECT_EQ(LocalDBCtrl::GetInt(PreferenceKeys::kVibrate), 1);
  EXPECT_EQ(LocalDBCtrl::GetFloat(PreferenceKeys::kBgMusicVolume), 0.25f);
  EXPECT_EQ(LocalDBCtrl::GetString(PreferenceKeys::kUserId), "0123456789abcdef0123456789abcdef");

  LocalDBCtrl::DeleteKey(PreferenceKeys::kVibrate);
  EXPECT_FALSE(LocalDBCtrl::HasKey(PreferenceKeys::kVibrate));
  // Deleting one key must leave the others in place, which is checked before DeleteAll removes the
  // rest.
  EXPECT_TRUE(LocalDBCtrl::HasKey(PreferenceKeys::kUserId));
  LocalDBCtrl::DeleteAll();
  EXPECT_FALSE(LocalDBCtrl::HasKey(PreferenceKeys::kUserId));
}

TEST_F(LocalDBCtrlTest, SaveWritesTheStoreToDisk) {
  LocalDBCtrl::SetInt(PreferenceKeys::kBannerCount, 3);
  LocalDBCtrl::Save();
  // A second FileSystem and a new PreferenceStore over the same folder share no memory with the
  // app, so the 3 can only come from what Save wrote.
  engine::FileSystem files;
  files.SetDataDirectory(app.DataDir());
  EXPECT_EQ(engine::PreferenceStore(files).GetInt(PreferenceKeys::kBannerCount), 3);
}

}  // namespace
}  // namespace riftguard
