#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

namespace riftguard {

// A hero's values at one level. A row of the table "HeroLevel", keyed by HeroId "_" Level.
struct HeroLevel {
  using Key = std::string;
  static constexpr std::string_view kTableName = "HeroLevel";

  std::int32_t HeroId = 0;
  std::int32_t Level = 0;  // from 1
  std::int32_t Hp = 0;
  std::int32_t Energy = 0;
  std::int32_t HpRecover = 0;      // per regeneration tick
  std::int32_t EnergyRecover = 0;  // per regeneration tick
  std::int32_t Anger = 0;          // maximum rage
  std::int32_t ReliveTime = 0;     // relive count-down
  std::int32_t Damage = 0;         // basic damage; skill damage is a percentage of it
  float Speed = 0.0f;
  std::int32_t BlockNum = 0;  // attackers that block the hero
  float SearchRange = 0.0f;   // distance within which targets are sought

  // The columns in cell order.
  static constexpr auto Columns() {
    return std::tuple{&HeroLevel::HeroId,    &HeroLevel::Level,         &HeroLevel::Hp,       &HeroLevel::Energy,
                      &HeroLevel::HpRecover, &HeroLevel::EnergyRecover, &HeroLevel::Anger,    &HeroLevel::ReliveTime,
                      &HeroLevel::Damage,    &HeroLevel::Speed,         &HeroLevel::BlockNum, &HeroLevel::SearchRange};
  }
};

}  // namespace riftguard
