#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

namespace riftguard {

// A skill. A row of the table "SkillData", keyed by its Id.
struct SkillData {
  using Key = std::int32_t;
  static constexpr std::string_view kTableName = "SkillData";

  std::int32_t Id = 0;
  std::int32_t Type = 0;      // SkillType
  std::int32_t Property = 0;  // SkillProperty
  std::int32_t Rank = 0;      // Quality, 0 to 3
  std::int32_t Name = 0;      // text id
  std::int32_t Detail = 0;    // text id of the description format
  std::int32_t CostEnergy = 0;
  std::int32_t ReleaseType = 0;  // SkillReleaseType
  float ReleaseRange = 0.0f;
  std::int32_t UpgradeLevelMax = 0;
  std::int32_t RoguelikeLevelMax = 0;  // no longer offered from this roguelike level
  std::int32_t PreID = 0;              // skill the hero must hold first
  std::string ExcludeID;
  std::string Icon;           // icon name
  std::string Action;         // animation the caster plays
  std::string ReleaseEffect;  // effect cells: "anchor;effect;delay" or "effect;delay"
  std::string PointEffect;
  std::string BulletEffect;
  std::string HitEffect;

  // The columns in cell order.
  static constexpr auto Columns() {
    return std::tuple{&SkillData::Id,
                      &SkillData::Type,
                      &SkillData::Property,
                      &SkillData::Rank,
                      &SkillData::Name,
                      &SkillData::Detail,
                      &SkillData::CostEnergy,
                      &SkillData::ReleaseType,
                      &SkillData::ReleaseRange,
                      &SkillData::UpgradeLevelMax,
                      &SkillData::RoguelikeLevelMax,
                      &SkillData::PreID,
                      &SkillData::ExcludeID,
                      &SkillData::Icon,
                      &SkillData::Action,
                      &SkillData::ReleaseEffect,
                      &SkillData::PointEffect,
                      &SkillData::BulletEffect,
                      &SkillData::HitEffect};
  }
};

}  // namespace riftguard
