#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "base/DLog.h"

namespace riftguard::testing {

// Collects the game's error lines, without their colour tags, for the
// lifetime of the object.
class LogCapture {
 public:
  LogCapture() {
    DLog::SetSink([this](LogLevel level, const std::string& text) {
      if (level != LogLevel::Error) return;
      const std::string_view open = "<color=red>", close = "</color>";
      std::string_view line = text;
      if (line.starts_with(open) && line.ends_with(close))
        line = line.substr(open.size(), line.size() - open.size() - close.size());
      errors.emplace_back(line);
    });
  }
  ~LogCapture() { DLog::SetSink(nullptr); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> errors;
};

// A table text: three header lines, then the given lines, each ended by "\n".
inline std::string TableText(const std::vector<std::string>& lines) {
  std::string text = "Id\tName\tValue\nint\tstring\tfloat\nheader comment\n";
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

}  // namespace riftguard::testing
