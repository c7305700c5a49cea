/*
 * Reads a whole file and passes its bytes to the device's own LoadClip; a file that cannot be read
 * gives null.
 */
#include "engine/core/audio/IAudioDevice.h"

#include "engine/core/app/Log.h"
#include "engine/core/files/FileSystem.h"

namespace engine {

AudioClipPtr IAudioDevice::LoadClipFile(const std::filesystem::path& path) {
  const FileSystem files;
  std::optional<std::string> bytes = files.ReadAll(path);
  if (!bytes) {
    LogError("audio clip not found: " + path.string());
    return nullptr;
  }
  return LoadClip(path.generic_string(), *bytes);
}

}  // namespace engine
