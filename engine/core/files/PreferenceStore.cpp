/*
 * Keeps typed settings in a map that the constructor fills from disk once and Save() writes back
 * whole. The typed setters check their value, then go through Set(), which checks the key; the
 * getters share Get(), which falls back to the caller's default. A file that fails to read or
 * decode is renamed before the store carries on empty. The file path is fixed at construction, so
 * a data folder override has to be set on the FileSystem before that.
 */
#include "engine/core/files/PreferenceStore.h"
#include "engine/core/files/Quoted.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <system_error>

#include "engine/core/app/Log.h"

namespace engine {
namespace {

// "<file>.bad-<UTC time>[-n]": every bad file keeps a name of its own.
std::filesystem::path FreeBadPath(const FileSystem& files, const std::filesystem::path& path) {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
  const std::string stem = path.string() + std::string(PreferenceStore::kBadFileSuffix) + stamp;
  std::filesystem::path bad = stem;
  // The first clash gives "-2", the next "-3", so two bad files within the same second get
  // different names.
  for (int n = 2; files.Exists(bad); ++n) bad = stem + "-" + std::to_string(n);
  return bad;
}

}  // namespace

PreferenceStore::PreferenceStore(FileSystem& files)
    : m_files(files), m_filePath(files.DataPath(kFileName)) {
  Load();
}

void PreferenceStore::Load() {
  if (!m_files.Exists(m_filePath)) return;  // first start

  // Stays as the reason when ReadAll fails; a failed decode passes the same string on to be
  // replaced with its own reason.
  std::string problem = "it cannot be read";
  if (const auto text = m_files.ReadAll(m_filePath)) {
    if (auto values = DecodePreferences(*text, problem)) {
      m_values = std::move(*values);
      return;
    }
  }
  // Move the file aside rather than overwrite it at the next save: the
  // player's settings may still be recoverable by hand.
  const std::filesystem::path badPath = FreeBadPath(m_files, m_filePath);
  std::error_code error;
  // The error_code overload turns a failed rename into a value, so it ends in the log message
  // below instead of an exception leaving the constructor.
  std::filesystem::rename(m_filePath, badPath, error);
  const std::string kept = error ? "could not keep a copy (" + error.message() + ")" : "kept it as " + Quoted(badPath);
  LogError("Preferences file " + Quoted(m_filePath) + " is unusable, " + problem + "; " + kept +
           " and starting with no preferences");
}

void PreferenceStore::Set(std::string_view key, PreferenceValue value) {
  if (!IsStorableText(key)) {
    LogError("Refused a preference key that is not valid UTF-8");
    return;
  }
  m_values.insert_or_assign(std::string(key), std::move(value));
}

template <class T>
T PreferenceStore::Get(std::string_view key, T defaultValue) const {
  const auto found = m_values.find(key);
  if (found == m_values.end()) return defaultValue;
  // get_if yields null when the variant holds another type: after SetInt("volume", 1),
  // GetFloat("volume", 0.5f) returns 0.5, not 1.
  const T* value = std::get_if<T>(&found->second);
  return value ? *value : defaultValue;
}

void PreferenceStore::SetInt(std::string_view key, int value) { Set(key, value); }

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const { return Get(key, defaultValue); }

void PreferenceStore::SetFloat(std::string_view key, float value) {
  if (!std::isfinite(value)) {
    LogError("Refused a non-finite value for preference \"" + std::string(key) + "\"");
    return;
  }
  Set(key, value);
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const { return Get(key, defaultValue); }

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
  if (!IsStorableText(value)) {
    LogError("Refused a text for preference \"" + std::string(key) + "\" that is not valid UTF-8");
    return;
  }
  Set(key, std::string(value));
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
  return Get(key, std::string(defaultValue));
}

bool PreferenceStore::HasKey(std::string_view key) const { return m_values.find(key) != m_values.end(); }

void PreferenceStore::DeleteKey(std::string_view key) {
  const auto found = m_values.find(key);
  if (found != m_values.end()) m_values.erase(found);
}

void PreferenceStore::DeleteAll() { m_values.clear(); }

bool PreferenceStore::Save() const {
  if (m_inMemory) return true;
  std::string text = EncodePreferences(m_values);
  // m_written is empty until a save succeeds, so the first Save() writes even if nothing changed
  // since Load().
  if (m_written == text) return true;
  if (!m_files.WriteAtomic(m_filePath, text)) return false;
  // Set only after the write succeeded, so a failed save is tried again by the next call.
  m_written = std::move(text);
  return true;
}

}  // namespace engine
