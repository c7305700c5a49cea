#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The steps of FileSystem::WriteAtomic, in the order they run.
enum class WriteStep { Open, Write, Sync, Close, Rename, SyncFolder };

// The game's access to disk: a writable per-user data folder and the
// read-only packaged assets. The app creates one and passes it to whoever
// needs files; it is used from the main thread only.
class FileSystem {
 public:
  // Looks up an environment variable; nullptr when it is unset.
  using EnvLookup = std::function<const char*(const char*)>;
  // Test seam: asked before each write step; a non-zero errno makes that
  // step fail as if the OS had refused it.
  using WriteFaultHook = std::function<int(WriteStep)>;

  FileSystem() = default;
  FileSystem(const FileSystem&) = delete;
  FileSystem& operator=(const FileSystem&) = delete;

  // $XDG_DATA_HOME/riftguard when that is an absolute path, else
  // $HOME/.local/share/riftguard; nullopt when neither is usable.
  static std::optional<std::filesystem::path> DefaultDataDirectory(const EnvLookup& env);

  // Overrides the default data folder (the --data-dir option); an empty path
  // goes back to the default. The folder is created on first use.
  void SetDataDirectory(std::filesystem::path directory);
  const std::filesystem::path& DataDirectory();
  std::filesystem::path DataPath(std::string_view fileName);

  void SetAssetRoot(std::filesystem::path root) { m_assetRoot = std::move(root); }
  const std::filesystem::path& AssetRoot() const { return m_assetRoot; }
  // nullopt when no asset root is set or SafeJoin refuses the path.
  std::optional<std::filesystem::path> AssetPath(std::string_view relative) const;

  // Joins a '/'-separated resource path under root. Refuses an empty or
  // absolute path, a ".." component, a backslash or NUL, and a path that
  // names the root itself. "." and empty components are dropped.
  static std::optional<std::filesystem::path> SafeJoin(const std::filesystem::path& root,
                                                       std::string_view relative);

  bool Exists(const std::filesystem::path& path) const;
  // Whole file, bytes as stored; only a regular file is read (a folder, a
  // FIFO or a device is refused, never waited on). A missing file is nullopt
  // without a log; any other failure is logged, unless `error` is given: it
  // then gets the failure for the caller to report (ENOENT: missing, EISDIR: a
  // folder, kNotRegularFile: another kind of file, else the OS error) and 0
  // on success.
  std::optional<std::string> ReadAll(const std::filesystem::path& path, int* error = nullptr) const;
  static constexpr int kNotRegularFile = -1;
  // A failure of ReadAll in words, e.g. "Is a directory".
  static std::string DescribeReadError(int error);
  // Replaces the file so that a crash or error at any moment leaves either
  // the old or the new content, never a mix. On failure the old file is
  // untouched, the temp file is gone and an error is logged.
  bool WriteAtomic(const std::filesystem::path& path, std::string_view bytes) const;
  // Adds `bytes` at the end of a regular file (made when missing), never
  // through a symlink; false (logged) when refused.
  bool Append(const std::filesystem::path& path, std::string_view bytes) const;
  // Gives the file at `from` the name `to` as well, replacing what `to` held
  // at once (a hard link under a temp name, renamed over it): a copy that
  // writes no data and needs no flush. False, with nothing changed and
  // nothing logged, where the folder's file system has no hard links or
  // `from` is gone; the caller then writes the copy itself.
  bool LinkAtomic(const std::filesystem::path& from, const std::filesystem::path& to) const;
  // Where one write of `path` keeps its new content until the rename:
  // "<file>.tmp-<pid>-<n>", unique within the machine.
  static std::filesystem::path TempPathFor(const std::filesystem::path& path);
  // Deletes the temp files that other processes' writes of `path` left
  // behind (a crash between open and rename); only safe while the caller
  // holds the data folder's lock. Returns how many went.
  std::size_t RemoveLeftoverTemps(const std::filesystem::path& path) const;
  static constexpr std::string_view kTempInfix = ".tmp-";
  // A new empty folder "<system temp>/<prefix>XXXXXX" for one run's files,
  // only this user's: use it as made (removing and making it again by name
  // would let another user put a link there first). The process id alone
  // would not do: it is the same for every run in the browser's runtime, and
  // runs go in parallel. nullopt (logged) when it cannot be made.
  static std::optional<std::filesystem::path> FreshTempFolder(std::string_view prefix);

  void SetWriteFaultHook(WriteFaultHook hook) { m_writeFault = std::move(hook); }

 private:
  int InjectedError(WriteStep step) const { return m_writeFault ? m_writeFault(step) : 0; }

  std::filesystem::path m_dataDirectory;
  bool m_dataDirectoryReady = false;
  std::filesystem::path m_assetRoot;
  WriteFaultHook m_writeFault;
};

}  // namespace engine
