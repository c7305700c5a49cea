#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/files/FileSystem.h"
#include "engine/core/files/PreferenceFormat.h"

namespace engine {

// Small typed settings (volumes, switches, device ids) kept in
// "preferences.json" in the data folder. Changes live in memory until Save().
// A key holds one type at a time; reading it as another type gives the
// default. Keys and texts must be valid UTF-8.
class PreferenceStore {
 public:
  static constexpr std::string_view kFileName = "preferences.json";
  // A file that cannot be read or understood is renamed to
  // "<file>.bad-<UTC time>" (a "-n" added when taken) and the store starts
  // empty, so nothing the player had is destroyed, not even by a second one.
  static constexpr std::string_view kBadFileSuffix = ".bad-";

  explicit PreferenceStore(FileSystem& files);

  void SetInt(std::string_view key, int value);
  int GetInt(std::string_view key, int defaultValue = 0) const;
  // Non-finite values are refused: JSON cannot hold them.
  void SetFloat(std::string_view key, float value);
  float GetFloat(std::string_view key, float defaultValue = 0.f) const;
  void SetString(std::string_view key, std::string_view value);
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes every key atomically; false (and logged) when the disk refused.
  // Values the store wrote already are not written again (the quit path
  // saves after the game's own last save).
  bool Save() const;
  // For a data folder thrown away at the end of the run: Save() keeps the
  // values in memory only, sparing the disk writes nobody reads.
  void KeepInMemory() { m_inMemory = true; }

  const std::filesystem::path& FilePath() const { return m_filePath; }

 private:
  void Load();
  void Set(std::string_view key, PreferenceValue value);
  template <class T>
  T Get(std::string_view key, T defaultValue) const;

  FileSystem& m_files;
  std::filesystem::path m_filePath;
  bool m_inMemory = false;
  PreferenceValues m_values;
  mutable std::optional<std::string> m_written;  // what the last successful Save() wrote
};

}  // namespace engine
