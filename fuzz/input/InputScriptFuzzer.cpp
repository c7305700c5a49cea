// Feeds arbitrary text to the reader of input scripts and recordings
// (--input, --replay), and writes what it accepted back out.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/backends/headless/InputScriptFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string problem;
  if (const auto file = engine::ParseScriptFile(text, problem)) {
    if (file->header) static_cast<void>(engine::ScriptHeaderLine(*file->header));
    // The first and last frames (a script may name frames far apart).
    for (const std::uint64_t frame : {std::uint64_t{1}, file->script.LastFrame()})
      for (const engine::PlatformEvent& event : file->script.EventsAt(frame))
        static_cast<void>(engine::ScriptEventLine(frame, event));
  }
  return 0;
}
