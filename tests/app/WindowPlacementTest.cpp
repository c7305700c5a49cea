/*
 * Saves a window state through a preference store and loads it back, with the files in a temporary
 * directory made for the test. Loading gives an empty result when there is no usable state.
 */
#include "app/WindowPlacement.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/core/files/FileSystem.h"
#include "engine/core/files/PreferenceStore.h"

namespace riftguard {
namespace {

class WindowPlacementTest : public ::testing::Test {
 protected:
  WindowPlacementTest()
      : m_dir(std::filesystem::temp_directory_path() / ("rg-window-" + std::to_string(getpid()))) {
    // The process id keeps parallel runs apart, but ids are reused, so leftovers of an earlier run
    // are cleared first.
    std::filesystem::remove_all(m_dir);
    m_files.SetDataDirectory(m_dir);
  }
  ~WindowPlacementTest() override { std::filesystem::remove_all(m_dir); }

  std::filesystem::path m_dir;
  engine::FileSystem m_files;
};

TEST_F(WindowPlacementTest, TheWindowComesBackAsItWasLeftAfterARestart) {
  const engine::WindowState left{120, 80, 1560, 720, true};
  {
    // This store is gone before the second one opens, so the state can only come back through the
    // files.
    engine::PreferenceStore preferences(m_files);
    EXPECT_FALSE(LoadWindowState(preferences)) << "nothing saved yet: the default window";
    SaveWindowState(preferences, left);
  }
  const engine::PreferenceStore reopened(m_files);
  EXPECT_EQ(LoadWindowState(reopened), left);
}

TEST_F(WindowPlacementTest, ASizeThatMakesNoWindowIsIgnored) {
  engine::PreferenceStore preferences(m_files);
  // One zero side is enough to reject the state, though the height is valid.
  SaveWindowState(preferences, {0, 0, 0, 720, false});
  EXPECT_FALSE(LoadWindowState(preferences));
}

}  // namespace
}  // namespace riftguard
