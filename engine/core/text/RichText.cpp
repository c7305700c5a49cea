/*
 * Turns tagged text into styled runs in three steps. Tokenize slices the source into plain text
 * and well-formed tags, MatchTags marks the tags that have a partner, and ParseRichText walks the
 * tokens in order, feeding matched tags to a Style and appending everything else as visible text.
 * Matching has to finish before the walk, because whether an opening tag is markup or literal text
 * depends on what comes later.
 */
#include "engine/core/text/RichText.h"

#include <array>
#include <cstdint>

namespace engine {
namespace {

struct NamedColor {
  std::string_view name;
  std::uint32_t rgb;
};

// The same values as the web colour names, so artists can check them anywhere.
constexpr NamedColor kNamedColors[] = {
    {"red", 0xFF0000},    {"green", 0x008000},   {"blue", 0x0000FF},   {"white", 0xFFFFFF},
    {"black", 0x000000},  {"yellow", 0xFFFF00},  {"orange", 0xFFA500}, {"grey", 0x808080},
    {"gray", 0x808080},   {"cyan", 0x00FFFF},    {"magenta", 0xFF00FF}, {"purple", 0x800080},
};

// The values index the stacks in MatchTags, so kTagKindCount must grow with this list.
enum class TagKind { Color, Bold, Italic, Size };
constexpr std::size_t kTagKindCount = 4;

struct Tag {
  TagKind kind = TagKind::Color;
  bool closing = false;
  Color color;  // for an opening colour tag
};

// A slice of the source: plain text, or a well-formed tag.
struct Token {
  // A view into the caller's text, tags included, so an unmatched tag can be shown exactly as it
  // was typed.
  std::string_view source;
  std::optional<Tag> tag;
  bool matched = false;  // the tag has a partner
};

// Changes only A to Z and leaves other bytes alone, so UTF-8 sequences survive and the locale has
// no effect.
std::string ToLowerAscii(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

// Accepts lower-case letters only, because ParseTag has already lowered the tag; -1 marks a
// non-digit.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

float Channel(std::uint32_t bits, int shift) { return static_cast<float>((bits >> shift) & 0xFFu) / 255.f; }

// `value` is already lower case.
std::optional<Color> ParseColorValue(std::string_view value) {
  if (!value.empty() && value.front() == '#') {
    const std::string_view digits = value.substr(1);
    if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
    std::uint32_t bits = 0;
    for (const char c : digits) {
      const int digit = HexDigit(c);
      if (digit < 0) return std::nullopt;
      bits = (bits << 4) | static_cast<std::uint32_t>(digit);
    }
    // Six digits get an opaque alpha appended, so both forms share the same shifts: ff8000 becomes
    // ff8000ff.
    if (digits.size() == 6) bits = (bits << 8) | 0xFFu;
    return Color{Channel(bits, 24), Channel(bits, 16), Channel(bits, 8), Channel(bits, 0)};
  }
  for (const NamedColor& named : kNamedColors) {
    if (named.name == value) return Color{Channel(named.rgb, 16), Channel(named.rgb, 8), Channel(named.rgb, 0), 1.f};
  }
  return std::nullopt;
}

// Digits with an optional fraction, e.g. "32" or "12.5".
bool IsSizeValue(std::string_view value) {
  bool seenDigit = false;
  bool seenPoint = false;
  for (const char c : value) {
    if (c >= '0' && c <= '9') {
      seenDigit = true;
    } else if (c == '.' && seenDigit && !seenPoint) {
      seenPoint = true;
    } else {
      return false;
    }
  }
  // ".5" fails in the loop and "5." fails here. A seen digit implies a non-empty value, so back()
  // is valid.
  return seenDigit && value.back() != '.';
}

// `body` is what sits between '<' and '>'.
std::optional<Tag> ParseTag(std::string_view body) {
  const std::string lower = ToLowerAscii(body);
  const std::string_view tag = lower;
  if (tag == "b") return Tag{TagKind::Bold, false, {}};
  if (tag == "i") return Tag{TagKind::Italic, false, {}};
  if (tag == "/b") return Tag{TagKind::Bold, true, {}};
  if (tag == "/i") return Tag{TagKind::Italic, true, {}};
  if (tag == "/color") return Tag{TagKind::Color, true, {}};
  if (tag == "/size") return Tag{TagKind::Size, true, {}};
  // An unreadable colour falls through to nullopt, which leaves the whole tag as plain text.
  if (tag.starts_with("color=")) {
    if (const auto color = ParseColorValue(tag.substr(6))) return Tag{TagKind::Color, false, *color};
  }
  if (tag.starts_with("size=") && IsSizeValue(tag.substr(5))) return Tag{TagKind::Size, false, {}};
  return std::nullopt;
}

std::vector<Token> Tokenize(std::string_view text) {
  std::vector<Token> tokens;
  std::size_t plainStart = 0;
  // Emits the pending plain text before a tag; the check avoids empty tokens between adjacent
  // tags.
  const auto flushPlain = [&](std::size_t end) {
    if (end > plainStart) tokens.push_back({text.substr(plainStart, end - plainStart), std::nullopt});
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '<') continue;
    // A '<' before the '>' means this one is a literal character.
    const std::size_t close = text.find_first_of("<>", i + 1);
    if (close == std::string_view::npos || text[close] != '>') continue;
    const std::optional<Tag> tag = ParseTag(text.substr(i + 1, close - i - 1));
    // plainStart is left alone on each of these skips, so the rejected '<' stays part of the
    // pending plain slice.
    if (!tag) continue;
    flushPlain(i);
    tokens.push_back({text.substr(i, close + 1 - i), tag});
    // The loop's ++i then steps past the '>'.
    i = close;
    plainStart = close + 1;
  }
  flushPlain(text.size());
  return tokens;
}

// Pairs each closing tag with the innermost still-open tag of its kind.
void MatchTags(std::vector<Token>& tokens) {
  // One stack per kind lets different kinds overlap: in "<b><i></b></i>" all four tags find a
  // partner. A closing tag whose stack is empty stays unmatched, as do openings left on a stack at
  // the end.
  std::array<std::vector<std::size_t>, kTagKindCount> open;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (!tokens[i].tag) continue;
    auto& stack = open[static_cast<std::size_t>(tokens[i].tag->kind)];
    if (!tokens[i].tag->closing) {
      stack.push_back(i);
    } else if (!stack.empty()) {
      tokens[stack.back()].matched = true;
      tokens[i].matched = true;
      stack.pop_back();
    }
  }
}

// The style in force at one point of the walk. Apply must be given matched tags only, in source
// order: each closing tag then follows its opening one, so the colour stack is never popped when
// empty and the depths never go negative.
struct Style {
  std::vector<Color> colors;  // innermost last
  int boldDepth = 0;
  int italicDepth = 0;

  void Apply(const Tag& tag) {
    const int delta = tag.closing ? -1 : 1;
    switch (tag.kind) {
      case TagKind::Color:
        if (tag.closing) {
          colors.pop_back();
        } else {
          colors.push_back(tag.color);
        }
        break;
      case TagKind::Bold: boldDepth += delta; break;
      case TagKind::Italic: italicDepth += delta; break;
      // A matched size tag changes nothing, yet still disappears from the visible text.
      case TagKind::Size: break;
    }
  }
  // A run with the current style and no text; its colour stays unset outside colour tags.
  TextRun EmptyRun() const {
    TextRun run;
    if (!colors.empty()) run.color = colors.back();
    run.bold = boldDepth > 0;
    run.italic = italicDepth > 0;
    return run;
  }
};

// Extends the last run when the style is unchanged, so "a<size=9>b</size>" gives the single run
// "ab".
void AppendVisible(std::vector<TextRun>& runs, const Style& style, std::string_view text) {
  if (text.empty()) return;
  TextRun run = style.EmptyRun();
  if (runs.empty() || runs.back().color != run.color || runs.back().bold != run.bold ||
      runs.back().italic != run.italic) {
    runs.push_back(std::move(run));
  }
  runs.back().text += text;
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text) {
  std::vector<Token> tokens = Tokenize(text);
  MatchTags(tokens);
  std::vector<TextRun> runs;
  Style style;
  for (const Token& token : tokens) {
    if (token.tag && token.matched) {
      style.Apply(*token.tag);
    } else {
      AppendVisible(runs, style, token.source);
    }
  }
  return runs;
}

// Goes through the full parse, so the result agrees with the runs on which tags count as literal
// text.
std::string StripRichText(std::string_view text) {
  std::string visible;
  for (const TextRun& run : ParseRichText(text)) visible += run.text;
  return visible;
}

}  // namespace engine
