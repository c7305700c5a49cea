#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "data/tables/CellLists.h"

namespace riftguard {

// A skill's values at one upgrade level. A row of the table "SkillLevel", keyed by SkillId "_" Level.
struct SkillLevel {
  using Key = std::string;
  static constexpr std::string_view kTableName = "SkillLevel";

  std::int32_t SkillId = 0;
  std::int32_t Level = 0;        // from 1
  std::string AttackRange;       // "shape|size"; empty: no area
  std::int32_t DamageValue = 0;  // percentage of the basic damage
  float DurationValue = 0.0f;    // seconds
  float CD = 0.0f;               // seconds
  std::string EffectValue;       // behaviour numbers separated by ";"
  std::string ShowValue;         // description values separated by ";"
  std::int32_t EnergyValue = 0;
  std::string BuffID;  // "buffId,level" pairs separated by "|"

  // The columns in cell order.
  static constexpr auto Columns() {
    return std::tuple{&SkillLevel::SkillId,     &SkillLevel::Level,         &SkillLevel::AttackRange,
                      &SkillLevel::DamageValue, &SkillLevel::DurationValue, &SkillLevel::CD,
                      &SkillLevel::EffectValue, &SkillLevel::ShowValue,     &SkillLevel::EnergyValue,
                      &SkillLevel::BuffID};
  }

  AttackRangeCell Range() const { return ParseAttackRange(AttackRange); }
  std::vector<float> EffectValues() const { return ParseFloatList(EffectValue); }
  std::vector<BuffRef> Buffs() const { return ParseBuffList(BuffID); }
};

}  // namespace riftguard
