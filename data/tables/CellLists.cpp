/*
 * Parses table cells that pack several values into one text: number lists, buff references, attack
 * ranges and effects. SplitCell does the cutting for all of them and Config converts the pieces.
 * ParseAttackRange reports bad input through a status and ParseEffectCell by returning nothing,
 * while the list parsers keep one result per piece.
 */
#include "data/tables/CellLists.h"

#include "base/Config.h"

namespace riftguard {

// The parts are views into the cell's own characters, so that text must outlive them. An empty
// cell has no parts, but empty pieces elsewhere are kept: "a;" split at ";" gives "a" and "".
std::vector<std::string_view> SplitCell(std::string_view cell, char separator) {
  std::vector<std::string_view> parts;
  if (cell.empty()) return parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t stop = cell.find(separator, start);
    if (stop == std::string_view::npos) {
      parts.push_back(cell.substr(start));
      return parts;
    }
    parts.push_back(cell.substr(start, stop - start));
    start = stop + 1;
  }
}

// Each part yields one value, empty parts included, so positions in the result match positions in
// the cell.
std::vector<std::int32_t> ParseIntList(std::string_view cell, char separator) {
  std::vector<std::int32_t> values;
  for (const std::string_view part : SplitCell(cell, separator)) values.push_back(Config::SetIntValue(part));
  return values;
}

std::vector<float> ParseFloatList(std::string_view cell, char separator) {
  std::vector<float> values;
  for (const std::string_view part : SplitCell(cell, separator)) values.push_back(Config::SetFloatValue(part));
  return values;
}

// Builds the "<id>_<level>" form that keys the buff table: id 7 at level 2 gives "7_2".
std::string BuffRef::Key() const { return std::to_string(buffId) + "_" + std::to_string(level); }

std::vector<BuffRef> ParseBuffList(std::string_view cell) {
  std::vector<BuffRef> buffs;
  for (const std::string_view entry : SplitCell(cell, '|')) {
    const std::vector<std::string_view> numbers = SplitCell(entry, ',');
    BuffRef buff;
    // An entry between two adjacent "|" has no numbers and still adds a BuffRef with default
    // values. For "101,2|102" the second buff keeps the default level; numbers after the second
    // are ignored.
    if (!numbers.empty()) buff.buffId = Config::SetIntValue(numbers[0]);
    if (numbers.size() > 1) buff.level = Config::SetIntValue(numbers[1]);
    buffs.push_back(buff);
  }
  return buffs;
}

AttackRangeCell ParseAttackRange(std::string_view cell) {
  AttackRangeCell range;
  if (cell.empty()) return range;
  const std::vector<std::string_view> parts = SplitCell(cell, '|');
  if (parts.size() != 2) {
    range.status = AttackRangeCell::Status::NotTwoParts;
    range.radius = 0.0f;
    return range;
  }
  // A separate result, so that a failure below does not hand back a range that is already partly
  // filled.
  AttackRangeCell malformed;
  malformed.status = AttackRangeCell::Status::Malformed;
  const std::optional<std::int32_t> shape = Config::TryIntValue(parts[0]);
  if (!shape || *shape < 0 || *shape > 2) return malformed;
  range.shape = *shape;
  // Shape 0 takes a single radius, as in "0|3". Shapes 1 and 2 take an angle and then a radius:
  // "1|60,5" gives angle 60 and radius 5.
  if (*shape == 0) {
    const std::optional<float> radius = Config::TryFloatValue(parts[1]);
    if (!radius) return malformed;
    range.radius = *radius;
  } else {
    const std::vector<std::string_view> size = SplitCell(parts[1], ',');
    if (size.size() != 2) return malformed;
    const std::optional<float> first = Config::TryFloatValue(size[0]);
    const std::optional<float> second = Config::TryFloatValue(size[1]);
    if (!first || !second) return malformed;
    range.angle = *first;
    range.radius = *second;
  }
  // Set last, once each number has been converted.
  range.status = AttackRangeCell::Status::Area;
  return range;
}

std::optional<EffectCell> ParseEffectCell(std::string_view cell) {
  const std::vector<std::string_view> parts = SplitCell(cell, ';');
  EffectCell effect;
  if (parts.size() == 3) {
    effect.anchor = parts[0];
  } else if (parts.size() == 2) {
    effect.anchor = "hit";
  } else {
    return std::nullopt;
  }
  // Counting from the end serves both forms: the effect is the last part but one and the delay is
  // the last, with or without an anchor in front.
  effect.effect = parts[parts.size() - 2];
  effect.delay = Config::SetFloatValue(parts.back());
  return effect;
}

}  // namespace riftguard
