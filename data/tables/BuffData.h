#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "data/tables/CellLists.h"

namespace riftguard {

// A buff at one level. A row of the table "BuffData", keyed by BuffId "_" Level.
struct BuffData {
  using Key = std::string;
  static constexpr std::string_view kTableName = "BuffData";

  std::int32_t BuffId = 0;
  std::int32_t Level = 0;
  std::int32_t DamageValue = 0;  // used by the damaging buff kinds
  float DurationValue = 0.0f;    // seconds; 0 is taken as 1 second
  std::string EffectValue;       // one number, or several separated by ";"
  std::string BuffEffect;        // effect template shown on the affected role; empty: none

  // The columns in cell order.
  static constexpr auto Columns() {
    return std::tuple{&BuffData::BuffId,        &BuffData::Level,       &BuffData::DamageValue,
                      &BuffData::DurationValue, &BuffData::EffectValue, &BuffData::BuffEffect};
  }

  // The numbers of EffectValue.
  std::vector<float> EffectValues() const { return ParseFloatList(EffectValue); }
};

}  // namespace riftguard
