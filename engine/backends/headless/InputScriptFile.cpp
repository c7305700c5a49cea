/*
 * Reads and writes timed input scripts as JSON lines. ParseScriptFile cuts the text into lines and
 * gives each object to ReadHeader or ReadEvent, which fill one ScriptFile through the range and
 * type checks of Number and Text. The bool results of these helpers stop a chain of reads at the
 * first failure, but ParseScriptFile judges a line only by whether a message was left, so a new
 * failure path must set one. The writers at the end return single lines without a line feed, using
 * the same member names as the readers.
 */
#include "engine/backends/headless/InputScriptFile.h"

#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <utility>

namespace engine {
namespace {

using Json = nlohmann::json;

constexpr float kFarthest = 100000.f;                // pixels
constexpr int kLongestDrag = 100'000;                // frames

struct KindName {
  PlatformEventKind kind;
  std::string_view name;
};
// Serves both directions, reading through KindNamed and writing through NameOf; the first match
// wins, so kinds and names must stay unique. The types "tap", "drag", "key" and "end" are absent
// because ReadEvent handles them before it looks here.
constexpr std::array<KindName, 12> kKindNames{{
    {PlatformEventKind::TouchDown, "down"},
    {PlatformEventKind::TouchMove, "move"},
    {PlatformEventKind::TouchUp, "up"},
    {PlatformEventKind::TouchCancel, "cancel"},
    {PlatformEventKind::KeyDown, "keyDown"},
    {PlatformEventKind::KeyUp, "keyUp"},
    {PlatformEventKind::FocusLost, "focusLost"},
    {PlatformEventKind::FocusGained, "focusGained"},
    {PlatformEventKind::Paused, "pause"},
    {PlatformEventKind::Resumed, "resume"},
    {PlatformEventKind::QuitRequested, "quit"},
    {PlatformEventKind::Resized, "resize"},
}};

std::optional<PlatformEventKind> KindNamed(std::string_view name) {
  for (const KindName& entry : kKindNames)
    if (entry.name == name) return entry.kind;
  return std::nullopt;
}

std::string_view NameOf(PlatformEventKind kind) {
  for (const KindName& entry : kKindNames)
    if (entry.kind == kind) return entry.name;
  return "move";
}

// Reads member `name` of `line` as a number in [low, high]; false with a
// reason in `problem`.
template <class T>
bool Number(const Json& line, const char* name, T low, T high, T& out, std::string& problem, bool required = true) {
  const auto found = line.find(name);
  if (found == line.end()) {
    if (!required) return true;
    problem = std::string("\"") + name + "\" is missing";
    return false;
  }
  if (!found->is_number()) {
    problem = std::string("\"") + name + "\" is not a number";
    return false;
  }
  const double value = found->get<double>();
  // The range is checked before the cast because converting a double that does not fit the integer
  // type is undefined. A fraction within the range is cut off, so 2.7 becomes 2 for an int.
  if (!std::isfinite(value) || value < static_cast<double>(low) || value > static_cast<double>(high)) {
    problem = std::string("\"") + name + "\" is out of range";
    if constexpr (std::is_integral_v<T>) problem += " (" + std::to_string(low) + " to " + std::to_string(high) + ")";
    return false;
  }
  out = static_cast<T>(value);
  return true;
}

bool Text(const Json& line, const char* name, std::string& out, std::string& problem, bool required = true) {
  const auto found = line.find(name);
  if (found == line.end()) {
    if (required) problem = std::string("\"") + name + "\" is missing";
    return !required;
  }
  if (!found->is_string()) {
    problem = std::string("\"") + name + "\" is not a text";
    return false;
  }
  out = found->get<std::string>();
  return true;
}

bool ReadHeader(const Json& line, ScriptHeader& header, std::string& problem) {
  const auto version = line.find("version");
  // The integer test comes first, so 1.0 and "1" are refused as well as other versions.
  if (version == line.end() || !version->is_number_integer() || *version != 1) {
    problem = "unknown version (this game reads version 1)";
    return false;
  }
  // Read into a plain integer and copied only if the member is present, so a header without a
  // stage keeps the optional unset.
  std::int32_t stage = 0;
  // The chain stops at the first bad member, and the message names that one. The seed ends at 2^53
  // because Number goes through a double, which holds each whole number up to there exactly.
  const bool read = Number<std::uint64_t>(line, "seed", 0, 1ull << 53, header.seed, problem, false) &&
                    Number(line, "width", 1, 16384, header.width, problem, false) &&
                    Number(line, "height", 1, 16384, header.height, problem, false) &&
                    Text(line, "scene", header.scene, problem, false) &&
                    Text(line, "save", header.save, problem, false) &&
                    Number(line, "stage", 1, 1'000'000, stage, problem, false) &&
                    Number<std::int64_t>(line, "start", 0, 1ll << 40, header.start, problem, false);
  if (read && line.contains("stage")) header.stage = stage;
  if (read && line.contains("auto")) {
    if (!line["auto"].is_boolean()) {
      problem = "\"auto\" is not true or false";
      return false;
    }
    header.autoPlay = line["auto"].get<bool>();
  }
  return read;
}

// Handles the types that are not raw kinds first, then looks the rest up in kKindNames. Nothing is
// added to the script until the members its type needs have passed their checks.
bool ReadEvent(const Json& line, ScriptFile& file, std::string& problem) {
  std::uint64_t frame = 0;
  std::string type;
  if (!Number<std::uint64_t>(line, "frame", 1, kScriptLastFrame, frame, problem) ||
      !Text(line, "type", type, problem))
    return false;
  InputScript& script = file.script;
  const auto position = [&](const char* x, const char* y, glm::vec2& out) {
    return Number(line, x, -kFarthest, kFarthest, out.x, problem) && Number(line, y, -kFarthest, kFarthest, out.y, problem);
  };
  int finger = 0;
  // Checked before the type is looked at, so an out-of-range finger refuses even a key or quit
  // line.
  if (!Number(line, "finger", 0, 63, finger, problem, false)) return false;
  if (type == "end") {
    // Adds no event. Without a header the frame is still checked but kept nowhere; with several
    // end lines the last one counts.
    if (file.header) file.header->endFrame = frame;
    return true;
  }
  if (type == "tap") {
    glm::vec2 at{0.f};
    if (!position("x", "y", at)) return false;
    script.Tap(frame, at, finger);
    return true;
  }
  if (type == "drag") {
    glm::vec2 from{0.f}, to{0.f};
    int frames = 0;
    if (!position("x", "y", from) || !position("toX", "toY", to) || !Number(line, "frames", 1, kLongestDrag, frames, problem))
      return false;
    script.Drag(frame, from, to, frames, finger);
    return true;
  }
  if (type == "key") {
    std::string key;
    if (!Text(line, "key", key, problem)) return false;
    script.PressKey(frame, key);
    return true;
  }
  const std::optional<PlatformEventKind> kind = KindNamed(type);
  if (!kind) {
    problem = "unknown type \"" + type + "\"";
    return false;
  }
  // Focus, pause, resume and quit events need no more than their kind and stay as built here;
  // touch, key and resize events are replaced below.
  PlatformEvent event = PlatformEvent::AppEvent(*kind);
  if (IsTouchEvent(*kind)) {
    glm::vec2 at{0.f};
    if (!position("x", "y", at)) return false;
    event = PlatformEvent::TouchEvent(*kind, finger, at);
  } else if (IsKeyEvent(*kind)) {
    std::string key;
    if (!Text(line, "key", key, problem)) return false;
    event = PlatformEvent::KeyEvent(*kind, key);
  } else if (*kind == PlatformEventKind::Resized) {
    glm::vec2 size{0.f};
    if (!Number(line, "width", 1.f, 16384.f, size.x, problem) || !Number(line, "height", 1.f, 16384.f, size.y, problem))
      return false;
    event = PlatformEvent::ResizeEvent(size);
  }
  script.Add(frame, std::move(event));
  return true;
}

}  // namespace

// The first bad line ends the parse and discards what was read before it. An empty text is valid
// and gives a file with no header and no events. On success problem is left as it was.
std::optional<ScriptFile> ParseScriptFile(std::string_view text, std::string& problem) {
  ScriptFile file;
  std::size_t lineNumber = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view lineText = text.substr(0, end);
    // The last line may lack a line feed. The case needs its own branch because npos + 1 wraps to
    // 0, which would hand back the same text forever.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++lineNumber;
    if (lineText.find_first_not_of(" \t\r") == std::string_view::npos) continue;
    // With exceptions turned off, broken JSON comes back as a discarded value, which is not an
    // object and so fails the next check.
    const Json line = Json::parse(lineText, nullptr, false);
    std::string why;
    if (!line.is_object()) {
      why = "not a JSON object";
    } else if (line.contains("riftguard")) {
      const Json& mark = line["riftguard"];
      // Blank lines are counted too, so even one blank line ahead of the header gets it refused.
      if (lineNumber != 1 || !mark.is_string() || mark.get<std::string>() != "input") {
        why = "a header belongs on the first line, as {\"riftguard\":\"input\",...}";
      } else {
        // Created before reading, so members missing from the line keep the ScriptHeader defaults.
        // The returned bool is not needed, since why carries the failure.
        file.header.emplace();
        ReadHeader(line, *file.header, why);
      }
    } else {
      ReadEvent(line, file, why);
    }
    if (!why.empty()) {
      problem = "line " + std::to_string(lineNumber) + ": " + why;
      return std::nullopt;
    }
  }
  return file;
}

// The end frame is left out here; it travels in the line from ScriptEndLine. Members come out
// sorted by name, the library's default, which does not matter to a reader that looks them up by
// name.
std::string ScriptHeaderLine(const ScriptHeader& header) {
  Json line = {{"riftguard", "input"}, {"version", 1},          {"seed", header.seed},
               {"width", header.width}, {"height", header.height}, {"scene", header.scene}};
  if (header.stage) line["stage"] = *header.stage;
  line["auto"] = header.autoPlay;
  line["start"] = header.start;
  line["save"] = header.save;
  // dump throws if a text such as the save document is not valid UTF-8.
  return line.dump();
}

// Writes the members ReadEvent asks for with the same kind, so a touch carries finger, x and y,
// while a pause has just frame and type.
std::string ScriptEventLine(std::uint64_t frame, const PlatformEvent& event) {
  Json line = {{"frame", frame}, {"type", NameOf(event.kind)}};
  if (IsTouchEvent(event.kind)) {
    line["finger"] = event.fingerId;
    line["x"] = event.position.x;
    line["y"] = event.position.y;
  } else if (IsKeyEvent(event.kind)) {
    line["key"] = event.key;
  } else if (event.kind == PlatformEventKind::Resized) {
    line["width"] = event.screenSize.x;
    line["height"] = event.screenSize.y;
  }
  return line.dump();
}

std::string ScriptEndLine(std::uint64_t frame) { return Json{{"frame", frame}, {"type", "end"}}.dump(); }

}  // namespace engine
