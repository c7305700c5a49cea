#pragma once
#include <cstdint>
#include <functional>
#include <mutex>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace riftguard {

enum class LogLevel : std::int32_t { None = 0, Error = 1, warning = 2, Module = 3, Detail = 4, Test = 5 };

// The game's levelled logger. Lines below the current level are dropped,
// errors are wrapped in red colour tags, and only lines whose tag matches
// the target tag (empty by default) are printed. Printing is serialised, so
// any thread may log; observers of printed lines may be added at any time.
class DLog {
 public:
  using Observer = std::function<void(LogLevel, const std::string&)>;

  static inline const std::string BattleTag = "BattleTag";

  template <class T>
  static void L(const T& o, LogLevel level = LogLevel::Test) {
    if (static_cast<std::int32_t>(logLevel()) < static_cast<std::int32_t>(level)) return;
    std::string text = ToText(o);
    if (level == LogLevel::Error) text = "<color=red>" + text + "</color>";
    Print(text, level, "");
  }
  // A tagged line at level Test, printed whatever the level.
  template <class T>
  static void L(const T& o, const std::string& tag) {
    Print(ToText(o), LogLevel::Test, tag);
  }
  template <class T>
  static void Error(const T& o) {
    L(o, LogLevel::Error);
  }

  static void SetTag(const std::string& tag);
  template <class T>
  static void SetTag(const T& o) {
    SetTag(ToText(o));
  }
  static void SetCurrentLevel(LogLevel level);
  static LogLevel logLevel();

  // Observers of every printed line; the token removes one.
  static std::uint64_t AddOnLog(Observer observer);
  static void RemoveOnLog(std::uint64_t token);

  // Where printed lines go; the console by default. Tests capture here.
  using Sink = std::function<void(LogLevel, const std::string&)>;
  static void SetSink(Sink sink);

  // A line as the console shows it: colour tags become ANSI colours on a
  // terminal and vanish elsewhere.
  static std::string ForConsole(const std::string& text, LogLevel level, bool terminal);

  template <class T>
  static std::string ToText(const T& o) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      return std::string(std::string_view(o));
    } else {
      std::ostringstream out;
      out << o;
      return out.str();
    }
  }

 private:
  static void Print(const std::string& text, LogLevel level, const std::string& tag);
};

}  // namespace riftguard
