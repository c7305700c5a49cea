#include "engine/core/files/FileSystem.h"
#include "engine/core/files/Quoted.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <random>
#include <system_error>

#include "engine/core/app/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kAppFolder = "riftguard";
// Used when the environment names no home at all, e.g. a bare CI container.
constexpr std::string_view kFallbackFolder = "riftguard-data";


std::string OsError(int error) { return std::system_category().message(error); }

const char* Describe(WriteStep step) {
  switch (step) {
    case WriteStep::Open: return "creating the temp file";
    case WriteStep::Write: return "writing the temp file";
    case WriteStep::Sync: return "flushing the temp file";
    case WriteStep::Close: return "closing the temp file";
    case WriteStep::Rename: return "moving the temp file over it";
    case WriteStep::SyncFolder: return "flushing its folder";
  }
  return "an unknown step";
}

bool WriteFully(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = ::write(fd, bytes.data(), bytes.size());
    if (count < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
  return true;
}

// Makes the rename itself durable; without it a power cut may bring the old
// file back (whole, so this is a warning-level loss, never a torn file).
bool SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  const int syncError = errno;
  ::close(fd);
  errno = syncError;
  return synced;
}

// Names this process's temp files: its id, or in the browser, whose runtime
// gives every process the same id, a random number picked once (else a
// killed run's leftovers would look like this run's and never be swept).
constexpr int kTempNameTries = 16;

const std::string& ProcessTag() {
#ifdef __EMSCRIPTEN__
  static const std::string tag = std::to_string(std::random_device{}());
#else
  static const std::string tag = std::to_string(::getpid());
#endif
  return tag;
}

}  // namespace

std::optional<fs::path> FileSystem::FreshTempFolder(std::string_view prefix) {
  std::error_code error;
  const fs::path temp = fs::temp_directory_path(error);
  if (error) {
    LogError("Cannot make a temporary folder: no temp folder (" + error.message() + ")");
    return std::nullopt;
  }
  std::string pattern = (temp / (std::string(prefix) + "XXXXXX")).string();
  if (::mkdtemp(pattern.data())) return pattern;
  LogError("Cannot make a temporary folder " + Quoted(pattern) + ": " + OsError(errno));
  return std::nullopt;
}

fs::path FileSystem::TempPathFor(const fs::path& path) {
  static std::atomic<std::uint64_t> s_lastWrite{0};
  fs::path temp = path;
  temp += std::string(kTempInfix) + ProcessTag() + "-" + std::to_string(++s_lastWrite);
  return temp;
}

std::size_t FileSystem::RemoveLeftoverTemps(const fs::path& path) const {
  const std::string prefix = path.filename().string() + std::string(kTempInfix);
  const std::string ours = prefix + ProcessTag() + "-";
  std::error_code error;
  fs::directory_iterator entries(path.has_parent_path() ? path.parent_path() : fs::path("."), error);
  std::size_t removed = 0;
  for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
    const std::string name = entries->path().filename().string();
    // A write of this process may be under way; anyone else's is a leftover
    // only while the caller holds the data folder's lock.
    if (name.rfind(prefix, 0) != 0 || name.rfind(ours, 0) == 0) continue;
    std::error_code ignored;
    if (entries->is_regular_file(ignored) && fs::remove(entries->path(), ignored)) ++removed;
  }
  return removed;
}

std::optional<fs::path> FileSystem::DefaultDataDirectory(const EnvLookup& env) {
  // A relative XDG_DATA_HOME is invalid and must be ignored.
  if (const char* xdg = env("XDG_DATA_HOME"); xdg && fs::path(xdg).is_absolute()) {
    return fs::path(xdg) / kAppFolder;
  }
  if (const char* home = env("HOME"); home && *home) {
    return fs::path(home) / ".local" / "share" / kAppFolder;
  }
  return std::nullopt;
}

void FileSystem::SetDataDirectory(fs::path directory) {
  m_dataDirectory = std::move(directory);
  m_dataDirectoryReady = false;
}

const fs::path& FileSystem::DataDirectory() {
  if (m_dataDirectoryReady) return m_dataDirectory;
  m_dataDirectoryReady = true;  // try once; later writes report their own errors

  if (m_dataDirectory.empty()) {
    const auto env = [](const char* name) { return std::getenv(name); };
    if (auto directory = DefaultDataDirectory(env)) {
      m_dataDirectory = std::move(*directory);
    } else {
      m_dataDirectory = fs::path(kFallbackFolder);
      LogWarning("Neither XDG_DATA_HOME nor HOME is set; keeping data in " +
                 Quoted(fs::absolute(m_dataDirectory)));
    }
  }
  std::error_code error;
  fs::create_directories(m_dataDirectory, error);
  if (error) LogError("Cannot create the data folder " + Quoted(m_dataDirectory) + ": " + error.message());
  return m_dataDirectory;
}

fs::path FileSystem::DataPath(std::string_view fileName) { return DataDirectory() / fs::path(fileName); }

std::optional<fs::path> FileSystem::AssetPath(std::string_view relative) const {
  if (m_assetRoot.empty()) return std::nullopt;
  return SafeJoin(m_assetRoot, relative);
}

std::optional<fs::path> FileSystem::SafeJoin(const fs::path& root, std::string_view relative) {
  constexpr std::string_view kForbidden("\\\0", 2);
  if (relative.empty() || relative.front() == '/' || relative.find_first_of(kForbidden) != relative.npos) {
    return std::nullopt;
  }
  fs::path joined = root;
  bool namesEntry = false;
  while (!relative.empty()) {
    const std::size_t slash = relative.find('/');
    const std::string_view component = relative.substr(0, slash);
    relative = slash == relative.npos ? std::string_view() : relative.substr(slash + 1);
    if (component.empty() || component == ".") continue;
    if (component == "..") return std::nullopt;
    joined /= fs::path(component);
    namesEntry = true;
  }
  if (!namesEntry) return std::nullopt;  // "." or "./" would hand out the root itself
  return joined;
}

bool FileSystem::Exists(const fs::path& path) const {
  std::error_code error;
  return fs::exists(path, error);
}

std::string FileSystem::DescribeReadError(int error) {
  if (error == kNotRegularFile) return "it is not a regular file";
  return OsError(error);
}

std::optional<std::string> FileSystem::ReadAll(const fs::path& path, int* error) const {
  if (error) *error = 0;
  // Without a report, failures other than a missing file are logged here.
  const auto fail = [&](const char* what, int osError) -> std::optional<std::string> {
    if (error) *error = osError;
    else if (osError != ENOENT) LogError(std::string(what) + " " + Quoted(path) + ": " + DescribeReadError(osError));
    return std::nullopt;
  };
  // Non-blocking, so a FIFO or a device put in a file's place is refused
  // below instead of waiting for a writer for ever.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return fail("Cannot open", errno);
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    const int kind = S_ISDIR(status.st_mode) ? EISDIR : kNotRegularFile;
    ::close(fd);
    return fail("Cannot read", kind);
  }
  std::string bytes;
  char buffer[64 * 1024];
  for (;;) {
    const ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count > 0) {
      bytes.append(buffer, static_cast<std::size_t>(count));
    } else if (count == 0) {
      break;
    } else if (errno != EINTR) {
      const int readError = errno;
      ::close(fd);
      return fail("Cannot read", readError);
    }
  }
  ::close(fd);
  return bytes;
}

bool FileSystem::Append(const fs::path& path, std::string_view bytes) const {
  // Never through a link, nor into a FIFO or device put in the file's place.
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
  if (fd < 0) {
    LogError("Cannot append to " + Quoted(path) + ": " + OsError(errno));
    return false;
  }
  struct stat status {};
  bool written = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
  if (!written) LogError("Cannot append to " + Quoted(path) + ": " + DescribeReadError(kNotRegularFile));
  if (written && !WriteFully(fd, bytes)) {
    LogError("Cannot append to " + Quoted(path) + ": " + OsError(errno));
    written = false;
  }
  ::close(fd);
  return written;
}

bool FileSystem::WriteAtomic(const fs::path& path, std::string_view bytes) const {
  if (!path.has_filename()) {
    LogError("Cannot save " + Quoted(path) + ": it names no file");
    return false;
  }
  // Same folder as the target, so the final rename never crosses devices.
  // A name of its own per write: two writers never share a temp file, and
  // whatever a crash left under an older name is never in the way.
  fs::path temp = TempPathFor(path);
  int fd = -1;

  // The injected error if the test seam has one, else the OS error of action.
  const auto attempt = [&](WriteStep step, const auto& action) {
    if (const int injected = InjectedError(step)) return injected;
    errno = 0;
    if (action()) return 0;
    return errno != 0 ? errno : EIO;
  };
  // Runs one step; on failure drops the temp file, logs and returns false.
  const auto step = [&](WriteStep which, const auto& action) {
    const int error = attempt(which, action);
    if (error == 0) return true;
    if (fd >= 0) ::close(fd);
    ::unlink(temp.c_str());
    LogError("Cannot save " + Quoted(path) + ": " + Describe(which) + " failed: " + OsError(error));
    return false;
  };

  const bool replaced =
      step(WriteStep::Open, [&] {
        // A killed run that had our process id may have left this very name
        // (the sweep at load spares our own names): take the next one.
        for (int tries = 0; tries < kTempNameTries; ++tries) {
          fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
          if (fd >= 0 || errno != EEXIST) break;
          temp = TempPathFor(path);
        }
        return fd >= 0;
      }) &&
      step(WriteStep::Write, [&] { return WriteFully(fd, bytes); }) &&
      step(WriteStep::Sync, [&] { return ::fsync(fd) == 0; }) &&
      step(WriteStep::Close, [&] {
        const int closing = fd;
        fd = -1;  // closed even when close() reports an error
        return ::close(closing) == 0;
      }) &&
      step(WriteStep::Rename, [&] { return ::rename(temp.c_str(), path.c_str()) == 0; });
  if (!replaced) return false;

  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  if (const int error = attempt(WriteStep::SyncFolder, [&] { return SyncFolder(folder); })) {
    LogWarning("Saved " + Quoted(path) + " but " + Describe(WriteStep::SyncFolder) + " failed: " + OsError(error));
  }
  return true;
}

bool FileSystem::LinkAtomic(const fs::path& from, const fs::path& to) const {
  const fs::path temp = TempPathFor(to);
  if (InjectedError(WriteStep::Open) != 0 || ::link(from.c_str(), temp.c_str()) != 0) return false;
  if (InjectedError(WriteStep::Rename) != 0 || ::rename(temp.c_str(), to.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  return true;
}

}  // namespace engine
