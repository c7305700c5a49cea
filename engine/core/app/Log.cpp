/*
 * Hands each message to the installed sink or, while none is set, writes it to stderr; one mutex
 * guards both the sink and that write.
 */
#include "engine/core/app/Log.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace engine {
namespace {
std::mutex g_logMutex;
LogSink g_sink;
}  // namespace

void SetLogSink(LogSink sink) {
  std::lock_guard lock(g_logMutex);
  g_sink = std::move(sink);
}

void Log(LogSeverity severity, std::string_view message) {
  // The sink is copied and called outside the lock, because a sink that itself calls Log or
  // SetLogSink would otherwise deadlock.
  LogSink sink;
  {
    std::lock_guard lock(g_logMutex);
    sink = g_sink;
  }
  if (sink) {
    sink(severity, message);
    return;
  }
  static constexpr const char* kPrefix[] = {"[info] ", "[warning] ", "[error] "};
  std::lock_guard lock(g_logMutex);
  std::fprintf(stderr, "%s%.*s\n", kPrefix[static_cast<int>(severity)],
               static_cast<int>(message.size()), message.data());
}

}  // namespace engine
