/*
 * Runs a table of relative paths through FileSystem::SafeJoin under one fixed root and compares
 * each result with the path expected below that root, or with nullopt where the path must be
 * refused. The test itself creates no files, so the cases turn on how each path is spelled.
 */
#include <gtest/gtest.h>

#include "engine/core/files/FileSystem.h"

namespace engine {
namespace {

using namespace std::string_literals;

TEST(SafeJoinTest, AcceptsOnlyPathsThatStayUnderTheRoot) {
  struct Case {
    // A std::string keeps the embedded NUL cases whole: "a\0b"s has three characters, while a
    // plain C string would stop after "a" and pass as a valid name.
    std::string relative;
    std::optional<std::string> expected;  // below the root; nullopt = refused
  };
  const Case cases[] = {
      {"button.png", "button.png"},
      {"ui/icons/gold.png", "ui/icons/gold.png"},
      {"a/./b", "a/b"},
      {"a//b/", "a/b"},
      {"..hidden/a..b/...", "..hidden/a..b/..."},  // dots inside names are plain names
      {".config", ".config"},
      {"", std::nullopt},
      {"/etc/passwd", std::nullopt},
      {"//server/share", std::nullopt},
      {"..", std::nullopt},
      {"../sibling/file", std::nullopt},
      {"a/../b", std::nullopt},  // stays inside, but ".." is never needed
      {"a/b/..", std::nullopt},
      {"a/../../escape", std::nullopt},
      {".", std::nullopt},  // names the root itself
      {"./", std::nullopt},
      {"a\\b", std::nullopt},
      {"..\\escape", std::nullopt},
      {"a\0b"s, std::nullopt},
      {"a/\0"s, std::nullopt},
  };
  const std::filesystem::path root = "/game/assets";
  for (const Case& c : cases) {
    SCOPED_TRACE("relative path: \"" + c.relative + "\"");
    const auto joined = FileSystem::SafeJoin(root, c.relative);
    if (c.expected) {
      // Stops the test before the dereference below, since an empty optional has no value to read.
      ASSERT_TRUE(joined.has_value());
      EXPECT_EQ(*joined, root / *c.expected);
    } else {
      EXPECT_EQ(joined, std::nullopt);
    }
  }
}

}  // namespace
}  // namespace engine
