#include "data/save/SaveFile.h"
#include "engine/core/files/Quoted.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "data/save/DefaultPlayerData.h"
#include "data/save/PlayerDataJson.h"
#include "base/DLog.h"

namespace riftguard {

using engine::Quoted;
namespace {

namespace fs = std::filesystem;


std::string CompactUtc(const engine::CalendarTime& t) {
  char text[40];
  std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02dZ", t.year, t.month, t.day, t.hour, t.minute, t.second);
  return text;
}

// Renames a bad file to a free "<file>.corrupt-<time>[-n]" name; says what
// happened, for the log.
std::string MoveAside(engine::FileSystem& files, const fs::path& path, const engine::CalendarTime& now) {
  const std::string stem = path.string() + std::string(SaveFile::kCorruptSuffix) + CompactUtc(now);
  fs::path aside = stem;
  for (int n = 2; files.Exists(aside); ++n) aside = stem + "-" + std::to_string(n);
  std::error_code error;
  fs::rename(path, aside, error);
  if (error) return "could not move it aside (" + error.message() + ")";
  return "kept it as " + Quoted(aside);
}

// The save at `path` (its bytes in `text`), or nothing and why not;
// `unreadable` tells a file the OS would not hand over from a missing one.
std::optional<PlayerData> ReadSave(engine::FileSystem& files, const fs::path& path, std::string& text,
                                   std::string& problem, bool* unreadable = nullptr) {
  int error = 0;
  std::optional<std::string> bytes = files.ReadAll(path, &error);
  if (unreadable) *unreadable = !bytes && error != ENOENT;
  if (!bytes) {
    problem = error != ENOENT ? "it cannot be read (" + engine::FileSystem::DescribeReadError(error) + ")"
                              : "it is missing";
    return std::nullopt;
  }
  std::optional<PlayerData> data = ParseSaveText(*bytes, problem);
  if (data) text = std::move(*bytes);
  return data;
}

}  // namespace

fs::path SaveFile::BackupPath() const {
  fs::path backup = m_path;
  backup += kBackupSuffix;
  return backup;
}

std::optional<PlayerData> SaveFile::Open(engine::FileSystem& files, const engine::CalendarTime& now,
                                         bool restoreOnDisk, std::string& unreadableProblem) {
  std::string text;
  std::string problem;
  bool unreadable = false;
  if (std::optional<PlayerData> data = ReadSave(files, m_path, text, problem, &unreadable)) {
    m_goodText = std::move(text);
    return data;
  }
  m_goodText.reset();
  if (unreadable) {
    // Not corrupt, only out of reach: the backup is older, so going on from
    // it would overwrite the newest progress at the next save.
    // The caller reports it, once: the start stops on it.
    // "The save '…' cannot be read (…)": the problem's "it" is the save.
    unreadableProblem = "The save " + Quoted(m_path) + problem.substr(2) + "; nothing was changed";
    return std::nullopt;
  }
  std::string report = "The save " + Quoted(m_path) + " is unusable, " + problem;
  if (files.Exists(m_path)) report += "; " + MoveAside(files, m_path, now);

  Replacement replacement = FindReplacement(files, now);
  report += "; going on from " + replacement.source;
  if (restoreOnDisk) {
    if (files.WriteAtomic(m_path, replacement.text)) {
      m_goodText = std::move(replacement.text);
    } else {
      report += ", which could not be written back";
    }
  }
  DLog::Error(report);
  return std::move(replacement.data);
}

SaveFile::Replacement SaveFile::FindReplacement(engine::FileSystem& files, const engine::CalendarTime& now) {
  const fs::path backup = BackupPath();
  std::string text;
  std::string problem;
  if (std::optional<PlayerData> data = ReadSave(files, backup, text, problem)) {
    return {std::move(*data), std::move(text), "the backup " + Quoted(backup)};
  }
  std::string source = "the default document";
  if (files.Exists(backup)) {
    source += " (the backup is unusable too, " + problem + "; " + MoveAside(files, backup, now) + ")";
  }
  std::string ignored;
  return {*ParseSaveText(kDefaultPlayerDataText, ignored), std::string(kDefaultPlayerDataText), std::move(source)};
}

void SaveFile::AdoptCurrent(engine::FileSystem& files) {
  std::string text;
  std::string problem;
  if (ReadSave(files, m_path, text, problem)) {
    m_goodText = std::move(text);
  } else {
    m_goodText.reset();
  }
}

bool SaveFile::Write(engine::FileSystem& files, const std::string& text) {
  // An unchanged document would only push the older backup out. The file
  // holds the good document, so the backup becomes a second name for it
  // (the write below gives the save a new file): no second write, no flush.
  if (m_goodText && *m_goodText != text && !files.LinkAtomic(m_path, BackupPath()))
    files.WriteAtomic(BackupPath(), *m_goodText);
  if (!files.WriteAtomic(m_path, text)) return false;
  m_goodText = text;
  return true;
}

}  // namespace riftguard
