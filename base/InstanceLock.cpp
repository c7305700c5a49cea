#include "base/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace riftguard {

// In the browser's runtime flock always succeeds and locks nothing. There
// each tab plays on a copy of the folder in its own memory, so the page holds
// the lock instead (a Web Lock across the tabs; a second tab waits). The node
// build is for checks that give every run a folder of its own.
std::optional<InstanceLock> InstanceLock::Acquire(const std::filesystem::path& folder, std::string& problem) {
  const std::filesystem::path path = folder / kFileName;
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) {
    problem = "cannot open the lock file '" + path.string() + "': " + std::strerror(errno);
    return std::nullopt;
  }
  int result = 0;
  do {
    result = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result != 0) {
    const int error = errno;
    ::close(fd);
    problem = error == EWOULDBLOCK ? "another Riftguard is already running on the data folder '" + folder.string() + "'"
                                   : "cannot lock '" + path.string() + "': " + std::strerror(error);
    return std::nullopt;
  }
  return InstanceLock(fd);
}

InstanceLock::~InstanceLock() {
  if (m_fd >= 0) ::close(m_fd);  // closing drops the flock
}

}  // namespace riftguard
