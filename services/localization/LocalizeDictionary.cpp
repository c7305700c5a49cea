/*
 * Translates a text already on screen by finding the table record it came from and asking
 * LanguageManager for that record in the target language. CurrentIndex keeps two lookups per
 * language: a map of exact texts, and the patterns that Cut splits at their placeholders.
 * TranslateWhole tries the exact texts first; failing that, Match reads the values out of a
 * pattern and Fill puts them into the target language's text. Translate runs this on the whole
 * text, then on the text without its surrounding digits and signs.
 */
#include "services/localization/LocalizeDictionary.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "services/localization/LanguageManager.h"
#include "data/tables/TableDataClassCode.h"

namespace riftguard {
namespace {

// A language's position here is its slot in the index arrays, while TranslateWhole uses the enum
// value itself as that slot. The order here and the enum values must therefore agree.
constexpr std::array<LanguageType, 4> kLanguages{LanguageType::CN, LanguageType::EN, LanguageType::TR, LanguageType::JP};

const std::string& Cell(const GLocalization& record, LanguageType type) {
  switch (type) {
    case LanguageType::CN: return record.Chinese;
    case LanguageType::EN: return record.English;
    case LanguageType::TR: return record.TraditionalChinese;
    case LanguageType::JP: return record.Japanese;
  }
  return record.English;
}

// A placeholder: "{0}", or a description's "{4,1}".
std::size_t PlaceholderLength(const std::string& text, std::size_t at) {
  if (text[at] != '{') return 0;
  std::size_t end = at + 1;
  while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == ',')) ++end;
  // The digits and commas must run up to a closing brace: "{4,1}" gives 5, while "{}", "{1,}" and
  // an unclosed "{1" give 0 and are read as plain text.
  if (end == at + 1 || end >= text.size() || text[end] != '}' || text[end - 1] == ',') return 0;
  return end + 1 - at;
}

// A pattern cut at its placeholders: literal pieces and, between them, the
// placeholders.
struct Pattern {
  std::int32_t id = 0;
  std::vector<std::string> literals;  // one more than placeholders
  std::vector<std::string> placeholders;
};

std::optional<Pattern> Cut(std::int32_t id, const std::string& text) {
  // Starting with one empty literal keeps back() valid and keeps the literals one ahead of the
  // placeholders, even when the text begins or ends with a placeholder.
  Pattern pattern{id, {""}, {}};
  bool words = false;
  for (std::size_t at = 0; at < text.size();) {
    if (const std::size_t length = PlaceholderLength(text, at)) {
      pattern.placeholders.push_back(text.substr(at, length));
      pattern.literals.emplace_back();
      at += length;
      continue;
    }
    const auto c = static_cast<unsigned char>(text[at]);
    // Bytes from 0x80 up belong to multi-byte UTF-8 characters, so a Chinese or Japanese character
    // counts as a word just as an ASCII letter does.
    words = words || c >= 0x80 || std::isalpha(c);
    pattern.literals.back() += text[at++];
  }
  if (pattern.placeholders.empty() || !words) return std::nullopt;
  return pattern;
}

using Values = std::unordered_map<std::string, std::string>;

// The placeholders' values when `shown` was made from the pattern.
std::optional<Values> Match(const Pattern& pattern, const std::string& shown) {
  const std::string& head = pattern.literals.front();
  if (shown.compare(0, head.size(), head) != 0) return std::nullopt;
  std::size_t at = head.size();
  Values values;
  // Each round reads the value that stands before literal i. For "Lv.{0}" the literals are "Lv."
  // and "", so with "Lv.5" the head leaves at = 3, the last literal ends the value at 4, and {0}
  // becomes "5".
  for (std::size_t i = 1; i < pattern.literals.size(); ++i) {
    const std::string& next = pattern.literals[i];
    const bool last = i + 1 == pattern.literals.size();
    std::size_t end = std::string::npos;
    if (last) {
      if (shown.size() < at + next.size() || shown.compare(shown.size() - next.size(), next.size(), next) != 0)
        return std::nullopt;
      end = shown.size() - next.size();
    } else {
      // The search starts one past at, so a value has at least one character. Two placeholders
      // with nothing between them give no place to split, and the pattern is rejected.
      end = next.empty() ? std::string::npos : shown.find(next, at + 1);
    }
    if (end == std::string::npos || end <= at) return std::nullopt;  // every value shows something
    values[pattern.placeholders[i - 1]] = shown.substr(at, end - at);
    at = end + next.size();
  }
  return values;
}

// The pattern of another language with the values put in.
std::string Fill(const std::string& pattern, const Values& values) {
  std::string out;
  for (std::size_t at = 0; at < pattern.size();) {
    if (const std::size_t length = PlaceholderLength(pattern, at)) {
      const auto value = values.find(pattern.substr(at, length));
      // A placeholder the shown text gave no value for stays as written. Inserted values are not
      // scanned again, so braces inside a value are left alone.
      out += value != values.end() ? value->second : pattern.substr(at, length);
      at += length;
      continue;
    }
    out += pattern[at++];
  }
  return out;
}

// Built once per table load: the table does not change while it is loaded.
// A reload may reuse the same storage, so the index is keyed by what the
// table holds, not by where.
struct Index {
  std::size_t fingerprint = 0;
  std::array<std::unordered_map<std::string, std::int32_t>, 4> exact;
  std::array<std::vector<Pattern>, 4> patterns;
};

std::size_t Fingerprint(const TableOf<GLocalization>& table) {
  std::size_t value = table.Count();
  for (const GLocalization& record : table)
    for (const LanguageType type : kLanguages)
      value = value * 1099511628211ull ^ (static_cast<std::size_t>(record.Id) << 16 ^ Cell(record, type).size());
  return value;
}

const Index& CurrentIndex() {
  static Index index;
  static bool built = false;
  const auto& table = TableDataClassCode::GLocalizationTable();
  const std::size_t fingerprint = Fingerprint(table);
  // The fingerprint is taken on every call by walking the table, and only the rebuild is skipped.
  // The returned reference is to the one static index, whose contents a later call may replace.
  if (built && index.fingerprint == fingerprint) return index;
  built = true;
  index = Index{fingerprint, {}, {}};
  for (const GLocalization& record : table) {
    for (std::size_t l = 0; l < kLanguages.size(); ++l) {
      const std::string& text = Cell(record, kLanguages[l]);
      if (text.empty()) continue;
      index.exact[l].emplace(text, record.Id);  // the first id of a text wins
      if (auto pattern = Cut(record.Id, text)) index.patterns[l].push_back(std::move(*pattern));
    }
  }
  return index;
}

}  // namespace

namespace {

// Numbers, spaces and ASCII signs around a text ("关卡 1", "⇊" aside) are
// kept as they are; only the words between them are looked up.
bool Affix(unsigned char c) { return c < 0x80 && !std::isalpha(c); }

}  // namespace

std::optional<std::string> LocalizeDictionary::Translate(const std::string& shown, LanguageType from, LanguageType to) {
  if (shown.empty()) return std::nullopt;
  // The whole text goes first, because a table text or pattern may itself hold the digits and
  // signs that would be cut off below.
  if (auto whole = TranslateWhole(shown, from, to)) return whole;
  std::size_t begin = 0, end = shown.size();
  while (begin < end && Affix(static_cast<unsigned char>(shown[begin]))) ++begin;
  while (end > begin && Affix(static_cast<unsigned char>(shown[end - 1]))) --end;
  // Either nothing but digits and signs was there, or nothing was cut off and a second lookup
  // would only repeat the first.
  if (begin == end || (begin == 0 && end == shown.size())) return std::nullopt;
  auto core = TranslateWhole(shown.substr(begin, end - begin), from, to);
  if (!core) return std::nullopt;
  return shown.substr(0, begin) + *core + shown.substr(end);
}

std::optional<std::string> LocalizeDictionary::TranslateWhole(const std::string& shown, LanguageType from,
                                                              LanguageType to) {
  const Index& index = CurrentIndex();
  // The source language comes first and the loop appends the other three: from = 2 gives 2, 0, 1,
  // 3. The array has room only when from is one of the four slots.
  std::array<std::size_t, 4> order{static_cast<std::size_t>(from), 0, 1, 2};
  std::size_t n = 1;
  for (std::size_t l = 0; l < kLanguages.size(); ++l)
    if (l != order[0]) order[n++] = l;
  // Exact texts of all languages are tried before any pattern, so a loose pattern in the source
  // language cannot take a text that another language holds literally.
  for (const std::size_t l : order)
    if (const auto found = index.exact[l].find(shown); found != index.exact[l].end())
      return LanguageManager::GetLanguage(found->second, to);
  for (const std::size_t l : order)
    for (const Pattern& pattern : index.patterns[l])
      if (const auto values = Match(pattern, shown)) return Fill(LanguageManager::GetLanguage(pattern.id, to), *values);
  return std::nullopt;
}

}  // namespace riftguard
