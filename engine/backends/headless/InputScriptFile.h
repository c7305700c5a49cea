#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/input/InputScript.h"
#include "engine/core/input/PlatformEvent.h"

namespace engine {

// What a recording knows of the run it came from, so a replay can start
// the same way: the first line of a recorded file.
struct ScriptHeader {
  std::uint64_t seed = 1;
  int width = 1280;   // screen pixels
  int height = 720;
  std::string scene;  // the starting scene; empty: the game's first
  std::optional<std::int32_t> stage;
  bool autoPlay = false;       // the automatic player fought
  std::int64_t start = 1735689600;  // calendar time of the first frame (Unix seconds, UTC)
  std::string save;   // the save document at the start; empty: none yet
  std::uint64_t endFrame = 0;  // the last frame the recording ran (from its "end" line)
};

// A script of timed input as JSON lines, one object per line (blank lines
// are skipped). Frames count from 1, positions are screen pixels with the
// origin at the bottom left. Event lines:
//   {"frame":F,"type":"down"|"move"|"up"|"cancel","finger":0,"x":X,"y":Y}
//   {"frame":F,"type":"tap","x":X,"y":Y}                     down and up in one frame
//   {"frame":F,"type":"drag","x":X,"y":Y,"toX":X2,"toY":Y2,"frames":N}
//   {"frame":F,"type":"keyDown"|"keyUp"|"key","key":"Space"}  "key": down and up
//   {"frame":F,"type":"focusLost"|"focusGained"|"pause"|"resume"|"quit"}
//   {"frame":F,"type":"resize","width":W,"height":H}
//   {"frame":F,"type":"end"}                                  the recording's last frame
// An optional first line {"riftguard":"input","version":1,"seed":S,
// "width":W,"height":H,"start":T,"scene":"Game","stage":N,"auto":false,
// "save":"..."} describes the
// run it was recorded from.
struct ScriptFile {
  std::optional<ScriptHeader> header;
  InputScript script;
};

// The last frame a script may name: a day of play at 60 frames a second
// (a later one is a typo, not a recording).
constexpr std::uint64_t kScriptLastFrame = 24ull * 60 * 60 * 60;

// Nothing, with the line number and why in `problem`, for a malformed file.
std::optional<ScriptFile> ParseScriptFile(std::string_view text, std::string& problem);

std::string ScriptHeaderLine(const ScriptHeader& header);
// One event as an event line (the raw kinds; never "tap", "drag" or "key").
std::string ScriptEventLine(std::uint64_t frame, const PlatformEvent& event);
std::string ScriptEndLine(std::uint64_t frame);

}  // namespace engine
