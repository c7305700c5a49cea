#include "base/PathUtil.h"

namespace riftguard {

// Adds no separator: the folder must bring its own trailing slash.
std::string PathUtil::Join(std::string_view folder, std::string_view name) {
  std::string path;
  path.reserve(folder.size() + name.size());
  path.append(folder).append(name);
  return path;
}

}  // namespace riftguard
