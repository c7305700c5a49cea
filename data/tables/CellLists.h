#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace riftguard {

// Readers of the table cells that hold several values: ";" between values,
// "|" between list entries, "," inside an entry. A number that does not
// parse reads 0, unless a reader says otherwise.

// The parts of a cell between separators. An empty cell has no parts;
// otherwise every separator counts, so "1;;2" has three parts and "1;" two.
// The views point into the cell's text.
std::vector<std::string_view> SplitCell(std::string_view cell, char separator);

// "1001;1002" -> {1001, 1002}
std::vector<std::int32_t> ParseIntList(std::string_view cell, char separator = ';');
// "0.5;30" -> {0.5, 30}
std::vector<float> ParseFloatList(std::string_view cell, char separator = ';');

// One entry of a skill's buff list: the buff and the level it is applied at.
struct BuffRef {
  std::int32_t buffId = 0;
  std::int32_t level = 0;
  // The BuffData key, buff id and level joined by "_".
  std::string Key() const;
  bool operator==(const BuffRef&) const = default;
};
// "3,1|7,2" -> {3 at level 1, 7 at level 2}; a missing number reads 0.
std::vector<BuffRef> ParseBuffList(std::string_view cell);

// The attack area of a skill level: shape "|" size, where the size is a
// radius for a circle (shape 0) and two numbers "a,b" for a sector (1:
// angle, radius) or a rectangle (2).
struct AttackRangeCell {
  enum class Status {
    NoArea,       // empty cell: the skill hits no area
    Area,         // a well-formed range
    NotTwoParts,  // not "shape|size": the area stays unset
    Malformed,    // a shape or number that does not read: a data error
  };
  Status status = Status::NoArea;
  std::int32_t shape = 0;  // SkillAttackRange: Rotundity 0, Sector 1, Rectangle 2
  float radius = -1.0f;    // the circle's size, or the second of the two numbers
  float angle = 0.0f;      // the first of the two numbers; 0 for a circle
};
// Numbers are read strictly; a shape other than 0, 1 or 2 is malformed.
AttackRangeCell ParseAttackRange(std::string_view cell);

// An effect played by a skill: "anchor;effect;delay", or "effect;delay"
// for an effect on the hit anchor.
struct EffectCell {
  std::string anchor;
  std::string effect;
  float delay = 0.0f;  // seconds before it starts
};
// Nothing for an empty cell or one with another number of parts.
std::optional<EffectCell> ParseEffectCell(std::string_view cell);

}  // namespace riftguard
