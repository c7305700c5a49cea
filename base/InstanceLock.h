#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace riftguard {

// One running game per data folder: two writers would race for the save and
// the preferences. Holds an exclusive flock on "<folder>/riftguard.lock" for
// as long as the object lives; the OS drops it when the process dies, so a
// crash never leaves the folder locked.
class InstanceLock {
 public:
  static constexpr const char* kFileName = "riftguard.lock";

  // The lock, or nullopt with one line in `problem` (another instance holds
  // it, or the lock file cannot be opened).
  static std::optional<InstanceLock> Acquire(const std::filesystem::path& folder, std::string& problem);

  InstanceLock(InstanceLock&& other) noexcept : m_fd(other.m_fd) { other.m_fd = -1; }
  InstanceLock& operator=(InstanceLock&& other) noexcept {
    std::swap(m_fd, other.m_fd);
    return *this;
  }
  InstanceLock(const InstanceLock&) = delete;
  ~InstanceLock();

 private:
  explicit InstanceLock(int fd) : m_fd(fd) {}
  int m_fd = -1;
};

}  // namespace riftguard
