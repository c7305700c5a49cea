// Feeds arbitrary bytes to the save loader: it must never crash, and what
// it accepts must survive a write and a second read unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "data/save/PlayerDataJson.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const std::optional<riftguard::PlayerData> loaded = riftguard::ParseSaveText(text, error);
  if (!loaded) return 0;
  const std::string saved = riftguard::ToSaveText(*loaded);
  const std::optional<riftguard::PlayerData> reloaded = riftguard::ParseSaveText(saved, error);
  if (!reloaded || !(*reloaded == *loaded)) std::abort();
  return 0;
}
