#pragma once
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace riftguard {

// What the skills' behaviours need of the tables beyond what every skill
// holds: the battle's behaviours declare it, the content check takes it as
// these plain lists and reports what the tables break.
struct SkillContentRules {
  // The cells of a SkillData row that a behaviour may read in a set form.
  enum class Cell { Action, ReleaseEffect, PointEffect, BulletEffect, HitEffect };

  // The skill is of this series (SkillData Property).
  struct PropertyNeed {
    std::int32_t skillId = 0;
    std::int32_t property = 0;
    std::string why;  // the report when it is not
  };
  // The Action cell names this many ';'-separated animation states; a skill
  // without such a need names one.
  struct ActionNeed {
    std::int32_t skillId = 0;
    std::size_t states = 0;
    std::string why;
  };
  // The effect cell is given, in this many ';'-separated parts (0: either form).
  struct EffectNeed {
    std::int32_t skillId = 0;
    Cell cell = Cell::ReleaseEffect;
    std::size_t parts = 0;
  };
  // What the EffectValue of every level row of the skill holds. A skill's
  // needs are checked row by row in the order they are listed.
  struct LevelNeed {
    enum class Form {
      Fields,     // `fields` ';'-separated fields
      Number,     // one number
      Positive,   // a number above 0
      ZeroField,  // when it holds `fields` fields, the one at `field` reads 0
    };
    std::int32_t skillId = 0;
    Form form = Form::Number;
    std::size_t fields = 0;
    std::size_t field = 0;
    std::string why{};  // the report of Positive and ZeroField
  };
  // A lasting skill ends before it can be cast again, even with every level
  // of its run upgrades bought: its first level's cooldown, less the upgrades'
  // reductions, exceeds its duration with the upgrades' additions by a margin.
  struct CooldownNeed {
    std::int32_t skillId = 0;
    std::int32_t cooldownUpgradeId = 0;
    std::int32_t durationUpgradeId = 0;
    float marginSeconds = 0;
    std::string why;
  };
  // A unit that a skill calls up, and the attack it starts with.
  struct UnitNeed {
    std::int32_t unitId = 0;
    std::int32_t firstSkillId = 0;
  };

  std::set<std::int32_t> behaviourIds;  // a SkillData row without a behaviour is reported
  std::int32_t normalAttackId = 0;       // the hero starts with it; it alone of the hero's skills has no type 1 to 5
  std::set<std::int32_t> requiredSkills;  // SkillData rows the battle cannot do without
  std::vector<std::int32_t> bigMoves;     // the only skills of type 3
  std::vector<std::int32_t> passives;     // the only skills of type 2
  std::vector<PropertyNeed> properties;
  std::vector<ActionNeed> actions;
  std::vector<EffectNeed> effects;  // reported in this order
  std::vector<LevelNeed> levels;
  std::set<std::int32_t> resistances;  // the first level's EffectValue is "property,percent"
  std::vector<CooldownNeed> cooldowns;
  std::vector<UnitNeed> units;  // wrong first skills reported in this order
};

}  // namespace riftguard
