#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "data/tables/CellLists.h"

namespace riftguard {

// A hero. A row of the table "HeroData", keyed by its Id.
struct HeroData {
  using Key = std::int32_t;
  static constexpr std::string_view kTableName = "HeroData";

  std::int32_t Id = 0;
  std::int32_t GetWay = 0;
  std::int32_t Rank = 0;         // with the hero level it keys HeroRank
  float Area = 0.0f;             // body size in battle
  std::string InitSkill;         // default equipped skill ids, separated by ";", in slot order
  std::string InitNormalAttack;  // skill id of the normal attack
  std::string InitPassive;       // skill id of the default passive skill
  std::string InitSuperSkill;    // skill id of the default big move
  std::string ModelName;         // model template name
  std::string Head;              // head image name
  std::int32_t Name = 0;         // text id of the name

  // The columns in cell order.
  static constexpr auto Columns() {
    return std::tuple{&HeroData::Id,          &HeroData::GetWay,
                      &HeroData::Rank,        &HeroData::Area,
                      &HeroData::InitSkill,   &HeroData::InitNormalAttack,
                      &HeroData::InitPassive, &HeroData::InitSuperSkill,
                      &HeroData::ModelName,   &HeroData::Head,
                      &HeroData::Name};
  }

  std::vector<std::int32_t> InitSkillIds() const { return ParseIntList(InitSkill); }
};

}  // namespace riftguard
