#include <gtest/gtest.h>

#include "app/Options.h"

namespace riftguard {
namespace {

TEST(OptionsTest, ParsesEveryOption) {
  const auto r = ParseOptions({"--headless", "--frames", "120", "--data-dir", "/tmp/d", "--assets=/a", "--seed", "7",
                               "--scene", "Game", "--lang", "jp", "--screenshot", "shot.png"});
  ASSERT_EQ(r.error, "");
  EXPECT_TRUE(r.options.headless);
  EXPECT_EQ(r.options.frames, 120);
  EXPECT_EQ(r.options.dataDir, "/tmp/d");
  EXPECT_EQ(r.options.assetsDir, "/a");
  EXPECT_EQ(r.options.seed, 7u);
  EXPECT_EQ(r.options.scene, "Game");
  EXPECT_EQ(r.options.language, "jp");
  EXPECT_EQ(r.options.screenshot, "shot.png");
}

TEST(OptionsTest, BadOptionsGiveOneLineErrors) {
  const std::vector<std::vector<std::string>> bad = {
      {"--frames"}, {"--frames", "ten"}, {"--frames", "-3"}, {"--seed", "x"}, {"--lang", "fr"},
      {"--screenshot", "a.jpg"}, {"--bogus"}, {"--headless=yes"}, {"positional"},
  };
  for (const auto& args : bad) {
    const auto r = ParseOptions(args);
    EXPECT_FALSE(r.error.empty()) << args[0];
    EXPECT_EQ(r.error.find('\n'), std::string::npos);
  }
}

}  // namespace
}  // namespace riftguard
