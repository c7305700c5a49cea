#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

namespace riftguard {

// A range of stages and the draw pool and odds used while the chapter lies in it. A row of the table "Turns", keyed by
// its Id.
struct Turns {
  using Key = std::int32_t;
  static constexpr std::string_view kTableName = "Turns";

  std::int32_t Id = 0;
  std::int32_t FirstStage = 0;  // inclusive
  std::int32_t LastStage = 0;   // inclusive
  std::int32_t DrawPoolId = 0;
  std::int32_t SkillOdds = 0;        // weight of an ordinary skill
  std::int32_t SkillTalentOdds = 0;  // weight of a talent skill
  std::int32_t DebrisLower = 0;      // fewest pieces for an owned skill
  std::int32_t DebrisUpper = 0;      // most pieces, inclusive

  // The columns in cell order.
  static constexpr auto Columns() {
    return std::tuple{&Turns::Id,        &Turns::FirstStage,      &Turns::LastStage,   &Turns::DrawPoolId,
                      &Turns::SkillOdds, &Turns::SkillTalentOdds, &Turns::DebrisLower, &Turns::DebrisUpper};
  }
};

}  // namespace riftguard
