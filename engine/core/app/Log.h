#pragma once
#include <functional>
#include <string_view>

namespace engine {

enum class LogSeverity { Info, Warning, Error };

// The engine's own diagnostics. The game installs a sink that routes these
// into its levelled logger; until then they go to stderr.
using LogSink = std::function<void(LogSeverity, std::string_view)>;

void SetLogSink(LogSink sink);
void Log(LogSeverity severity, std::string_view message);
inline void LogInfo(std::string_view message) { Log(LogSeverity::Info, message); }
inline void LogWarning(std::string_view message) { Log(LogSeverity::Warning, message); }
inline void LogError(std::string_view message) { Log(LogSeverity::Error, message); }

}  // namespace engine
