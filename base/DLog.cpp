/*
 * Carries a log line from Print to its outlets. A line with the target tag goes to the sink, or to
 * standard output when none is set, where errors and warnings are repeated on standard error; the
 * observers get it last. Tag, output and observer list each have a lock of their own, and Print
 * releases one before it takes the next.
 */
#include "base/DLog.h"

#include "base/ConsoleReport.h"

#include <atomic>
#include <cstdio>
#include <unistd.h>
#include <utility>
#include <vector>

namespace riftguard {
namespace {

// Atomic because the levelled L compares against it before any lock is taken.
std::atomic<std::int32_t> g_logLevel{static_cast<std::int32_t>(LogLevel::Test)};
std::mutex g_tagLock;
std::string g_targetTag;
std::mutex g_thisLock;  // serialises console output
DLog::Sink g_sink;

std::mutex g_observerLock;
std::vector<std::pair<std::uint64_t, DLog::Observer>> g_observers;
std::uint64_t g_nextToken = 1;

const char* AnsiColour(LogLevel level) {
  switch (level) {
    case LogLevel::Error: return "\x1b[31m";
    case LogLevel::warning: return "\x1b[33m";
    case LogLevel::Module: return "\x1b[36m";
    case LogLevel::Detail: return "\x1b[33m";
    default: return "";
  }
}

const char* AnsiForColourName(std::string_view name) {
  if (name == "red") return "\x1b[31m";
  if (name == "yellow") return "\x1b[33m";
  if (name == "green") return "\x1b[32m";
  if (name == "cyan") return "\x1b[36m";
  if (name == "blue") return "\x1b[34m";
  return "";
}

void WriteConsole(LogLevel level, const std::string& text) {
  // Asked once, at the first line written; the answer holds for the rest of the run.
  static const bool terminal = isatty(fileno(stdout)) != 0;
  const std::string line = DLog::ForConsole(text, level, terminal);
  std::fprintf(stdout, "%s\n", line.c_str());
  std::fflush(stdout);
  // Passes on the raw text, not `line`: an ANSI code at the front would keep the English table
  // from matching the opening words.
  if (IsReported(level)) ReportOnStderr(text);
}

}  // namespace

std::string DLog::ForConsole(const std::string& text, LogLevel level, bool terminal) {
  // The rich-text colour tags are for the on-screen console; a terminal gets
  // ANSI colours instead, a file or pipe plain text.
  constexpr std::string_view kOpen = "<color=";
  constexpr std::string_view kClose = "</color>";
  std::string out;
  const char* levelColour = terminal ? AnsiColour(level) : "";
  out += levelColour;
  std::size_t at = 0;
  while (at < text.size()) {
    if (text.compare(at, kOpen.size(), kOpen) == 0) {
      const std::size_t end = text.find('>', at + kOpen.size());
      // An opening tag without its '>' is no tag here; it falls through and is copied as text.
      if (end != std::string::npos) {
        // In "<color=red>" at 0, kOpen is 7 long and `end` is 10, which leaves the 3 characters
        // "red".
        if (terminal) out += AnsiForColourName(std::string_view(text).substr(at + kOpen.size(), end - at - kOpen.size()));
        at = end + 1;
        continue;
      }
    }
    if (text.compare(at, kClose.size(), kClose) == 0) {
      // Goes back to the level's own colour, so the rest of a warning stays yellow after a
      // coloured word.
      if (terminal) out += *levelColour ? levelColour : "\x1b[0m";
      at += kClose.size();
      continue;
    }
    out += text[at++];
  }
  // A tag left open on a line without a level colour also needs the reset, or its colour would run
  // into the next line.
  if (terminal && (*levelColour || out.find('\x1b') != std::string::npos)) out += "\x1b[0m";
  return out;
}

void DLog::SetTag(const std::string& tag) {
  std::lock_guard lock(g_tagLock);
  g_targetTag = tag;
}

void DLog::SetCurrentLevel(LogLevel level) { g_logLevel = static_cast<std::int32_t>(level); }

LogLevel DLog::logLevel() { return static_cast<LogLevel>(g_logLevel.load()); }

std::uint64_t DLog::AddOnLog(Observer observer) {
  std::lock_guard lock(g_observerLock);
  const std::uint64_t token = g_nextToken++;
  g_observers.emplace_back(token, std::move(observer));
  return token;
}

void DLog::RemoveOnLog(std::uint64_t token) {
  std::lock_guard lock(g_observerLock);
  std::erase_if(g_observers, [token](const auto& entry) { return entry.first == token; });
}

void DLog::SetSink(Sink sink) {
  std::lock_guard lock(g_thisLock);
  g_sink = std::move(sink);
}

void DLog::Print(const std::string& text, LogLevel level, const std::string& tag) {
  {
    std::lock_guard lock(g_tagLock);
    // The match is exact: once a target tag is set, untagged lines, errors included, are not
    // printed.
    if (tag != g_targetTag) return;
  }
  {
    // The sink runs under this lock, which is not recursive, so it must neither log a line that
    // gets printed nor call SetSink.
    std::lock_guard lock(g_thisLock);
    if (g_sink)
      g_sink(level, text);
    else
      WriteConsole(level, text);
  }
  // Observers are called from a copy with no lock held, so they may log, add or remove observers
  // themselves. One removed after the copy was made still gets this line.
  std::vector<Observer> observers;
  {
    std::lock_guard lock(g_observerLock);
    for (const auto& entry : g_observers) observers.push_back(entry.second);
  }
  for (const Observer& observer : observers) observer(level, text);
}

}  // namespace riftguard
