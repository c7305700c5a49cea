#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/render/DrawList.h"

namespace engine {

// A piece of visible text sharing one style. No colour means the widget's own.
struct TextRun {
  std::string text;
  std::optional<Color> color;
  bool bold = false;
  bool italic = false;
  friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Splits rich text into styled runs. Recognised tags (names ignore ASCII case):
//   <color=#RRGGBB> <color=#RRGGBBAA> <color=name> ... </color>   (nestable)
//   <b>...</b>  <i>...</i>  <size=N>...</size>   (size is dropped)
// A closing tag ends the innermost open tag of its kind. A tag that is
// malformed, unknown, or never matched by its partner stays as literal text,
// so a broken string shows up on screen instead of silently restyling.
// Adjacent runs with the same style are merged; empty runs are dropped.
std::vector<TextRun> ParseRichText(std::string_view text);

// The text a player sees: recognised tags removed, everything else kept.
std::string StripRichText(std::string_view text);

}  // namespace engine
