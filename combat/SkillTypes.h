#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace riftguard {

enum class SkillType : std::int32_t {
  Normal = 0,
  Active = 1,
  Passive = 2,
  BigMove = 3,
  SkillTalent = 4,
  RoguelikeSkill = 5,
  InjurySkill = 6
};
// The skill's series; the hero keeps one damage bonus per series.
enum class SkillProperty : std::int32_t { Physics = 0, Lightning = 1, Botany = 2 };
enum class SkillReleaseType : std::int32_t { Automatic = 0, PointRotundity = 1, Owner = 2, Click = 3 };
enum class SkillAttackRange : std::int32_t { Rotundity = 0, Sector = 1, Rectangle = 2 };
// Where a spawned effect goes.
enum class SkillEffectType : std::int32_t { Release = 0, Point = 1, Bullet = 2, Hit = 3 };

// A buff id and the level it is applied at; its BuffData key is "id_level".
struct BuffDataStruct {
  std::int32_t bID = 0;
  std::int32_t bLV = 0;
  bool operator==(const BuffDataStruct&) const = default;
};
// Shared because a strengthener may hand its own list object to another skill.
using BuffList = std::vector<BuffDataStruct>;
using BuffListPtr = std::shared_ptr<BuffList>;

// What other skills add to a skill during one battle; copied whole into the
// buffs the skill applies.
struct Parameter {
  float hp = 0.f;  // percent of a maximum health
  float radius = 0.f;
  float angle = 0.f;
  float damage = 0.f;    // percentage points on the damage value
  float duration = 0.f;  // seconds, also on the buffs the skill applies
  float cd = 0.f;        // seconds off the cooldown
  std::int32_t limit = 0;
  float buffDamage = 0.f;
  float inheritanceDamage = 0.f;
  float physicalSkillDamageBonus = 0.f;
  float physicalSkillCDBonus = 0.f;
  bool physicalSkillCostMp = false;
  BuffListPtr buffList;  // may be absent
  std::string effectDetail;

  // An absent or empty list becomes the given list object itself; otherwise
  // its entries are appended, so a buff listed twice is applied twice.
  void AddBuffList(const BuffListPtr& newBuffList) {
    if (!newBuffList) return;
    if (!buffList || buffList->empty()) {
      buffList = newBuffList;
      return;
    }
    const BuffList entries = *newBuffList;  // the same list may be appended to itself
    buffList->insert(buffList->end(), entries.begin(), entries.end());
  }
};

}  // namespace riftguard
