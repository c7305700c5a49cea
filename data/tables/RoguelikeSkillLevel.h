#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "data/tables/CellLists.h"

namespace riftguard {

// A talent or roguelike skill's values at one level within a run. A row of the table "RoguelikeLevel", keyed by SkillId
// "_" RoguelikeLevel.
struct RoguelikeSkillLevel {
  using Key = std::string;
  static constexpr std::string_view kTableName = "RoguelikeLevel";

  std::int32_t SkillId = 0;
  std::int32_t RoguelikeLevel = 0;  // from 1
  std::string AttackRange;          // "shape|size"; empty: no area
  std::int32_t DamageValue = 0;     // percentage of the basic damage
  float DurationValue = 0.0f;       // seconds
  float CD = 0.0f;                  // seconds
  std::string EffectValue;          // behaviour numbers separated by ";"
  std::string ShowValue;            // description values separated by ";"
  std::string BuffID;               // "buffId,level" pairs separated by "|"
  std::int32_t NeedXp = 0;          // roguelike experience this level costs

  // The columns in cell order.
  static constexpr auto Columns() {
    return std::tuple{&RoguelikeSkillLevel::SkillId,       &RoguelikeSkillLevel::RoguelikeLevel,
                      &RoguelikeSkillLevel::AttackRange,   &RoguelikeSkillLevel::DamageValue,
                      &RoguelikeSkillLevel::DurationValue, &RoguelikeSkillLevel::CD,
                      &RoguelikeSkillLevel::EffectValue,   &RoguelikeSkillLevel::ShowValue,
                      &RoguelikeSkillLevel::BuffID,        &RoguelikeSkillLevel::NeedXp};
  }

  AttackRangeCell Range() const { return ParseAttackRange(AttackRange); }
  std::vector<float> EffectValues() const { return ParseFloatList(EffectValue); }
  std::vector<BuffRef> Buffs() const { return ParseBuffList(BuffID); }
};

}  // namespace riftguard
