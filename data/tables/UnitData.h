#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "data/tables/CellLists.h"

namespace riftguard {

// A battle unit: monster, boss, beast or transformation form. A row of the table "UnitData", keyed by its Id.
struct UnitData {
  using Key = std::int32_t;
  static constexpr std::string_view kTableName = "UnitData";

  std::int32_t Id = 0;
  std::int32_t Type = 0;
  float Area = 0.0f;      // body size in battle
  std::string InitSkill;  // skill ids separated by ";"
  std::int32_t Hp = 0;
  std::int32_t Damage = 0;
  float Speed = 0.0f;
  std::int32_t BlockNum = 0;
  float SearchRange = 0.0f;
  std::int32_t FallAnger = 0;     // rage its death gives the hero
  std::int32_t FallXp = 0;        // roguelike experience its death gives
  std::int32_t DeductBaseHp = 0;  // health it takes from an array when teleporting
  std::string ModelName;          // model template name

  // The columns in cell order.
  static constexpr auto Columns() {
    return std::tuple{&UnitData::Id,          &UnitData::Type,      &UnitData::Area,   &UnitData::InitSkill,
                      &UnitData::Hp,          &UnitData::Damage,    &UnitData::Speed,  &UnitData::BlockNum,
                      &UnitData::SearchRange, &UnitData::FallAnger, &UnitData::FallXp, &UnitData::DeductBaseHp,
                      &UnitData::ModelName};
  }

  std::vector<std::int32_t> InitSkillIds() const { return ParseIntList(InitSkill); }
};

}  // namespace riftguard
