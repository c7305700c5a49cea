#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/files/FileSystem.h"
#include "engine/core/time/Clock.h"
#include "data/save/PlayerData.h"

namespace riftguard {

// The save document on disk. Every write replaces the file atomically and
// first keeps the last good document beside it as "<file>.bak". A file that
// was read and is not a save is moved aside as "<file>.corrupt-<UTC time>"
// (never deleted: it may still be recoverable by hand) and the game goes on
// from the backup, or else from the default document; a missing file goes on
// the same way. A file that exists but cannot be read (permissions, an I/O
// error) may hold the newest progress: it is left alone, with every other
// file, and the load fails.
class SaveFile {
 public:
  static constexpr std::string_view kBackupSuffix = ".bak";
  static constexpr std::string_view kCorruptSuffix = ".corrupt-";

  explicit SaveFile(std::filesystem::path path) : m_path(std::move(path)) {}

  const std::filesystem::path& Path() const { return m_path; }
  std::filesystem::path BackupPath() const;

  // The stored record, or nullopt when the file exists but cannot be read
  // (then `problem` says why and nothing on disk was changed). Any other
  // trouble is logged and mended. With `restoreOnDisk` false the
  // replacement for an unusable file lives in memory only and nothing is
  // written.
  std::optional<PlayerData> Open(engine::FileSystem& files, const engine::CalendarTime& now, bool restoreOnDisk,
                                 std::string& problem);
  // Notes what the file holds now, if it is a save, as the good document to
  // keep as the backup at the next write.
  void AdoptCurrent(engine::FileSystem& files);
  // Replaces the file by `text`; false when the disk refused (then the file
  // is unchanged and the engine has logged why).
  bool Write(engine::FileSystem& files, const std::string& text);

 private:
  struct Replacement {
    PlayerData data;
    std::string text;
    std::string source;  // for the log: where it came from
  };
  Replacement FindReplacement(engine::FileSystem& files, const engine::CalendarTime& now);

  std::filesystem::path m_path;
  std::optional<std::string> m_goodText;  // the file's content, when known to be a save
};

}  // namespace riftguard
