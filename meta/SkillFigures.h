#pragma once
#include <cstdint>
#include <string>

namespace riftguard {

// The figures a skill screen shows for a skill at one level, with what the
// next level adds: the energy cost, the damage against the current hero's
// basic damage, the range with its shape's name and the cooldown. A talent
// takes its rows from the roguelike level table at its own level. Without
// a row for the level every figure but the cost is empty; without a next
// row the gains are empty.
struct SkillFigures {
  std::string mp;
  std::string damage;
  std::string addDamage;
  std::string rangeTip;
  std::string range;
  std::string cd;
  std::string addCd;
};

SkillFigures SkillFiguresOf(std::int32_t skillId, std::int32_t level);

// A table number as the screens print it: whole numbers without a point,
// others with up to two decimals.
std::string FigureText(float value);

}  // namespace riftguard
