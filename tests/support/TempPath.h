#pragma once
#include <filesystem>
#include <string>
#include <unistd.h>

namespace riftguard::testing {

// A fresh path in the temp folder, unique across the test processes CTest
// runs side by side and within one process.
inline std::filesystem::path UniqueTempPath(const std::string& prefix) {
  static int counter = 0;
  return std::filesystem::temp_directory_path() /
         (prefix + "-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
}

}  // namespace riftguard::testing
