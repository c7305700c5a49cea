#pragma once
#include <cstdint>
#include <map>

namespace riftguard {

// What each skill did in one battle: how often it fired, the health it took
// off and the units it felled. Balance runs and tests read it; the skill
// layer writes it for the hero's side (monsters' attacks are not counted).
class BattleStats {
 public:
  struct SkillStats {
    std::int64_t casts = 0;
    double damage = 0.0;
    std::int32_t kills = 0;
  };

  // The running battle's statistics; null outside a battle.
  static BattleStats* Current();

  void RecordCast(std::int32_t skillID);
  void RecordDamage(std::int32_t skillID, double healthRemoved, bool killed);
  const std::map<std::int32_t, SkillStats>& Skills() const { return m_skills; }

  // While one lives, damage is booked to another skill: a transformed hero's
  // strikes count for the big move that drives them.
  class Credit {
   public:
    explicit Credit(std::int32_t skillID);
    ~Credit();
    Credit(const Credit&) = delete;
    Credit& operator=(const Credit&) = delete;

   private:
    std::int32_t m_previous;
  };
  // The skill that damage dealt by `skillID` is booked to.
  static std::int32_t CreditedSkill(std::int32_t skillID);

 private:
  std::map<std::int32_t, SkillStats> m_skills;
  static inline std::int32_t s_credit = 0;
};

}  // namespace riftguard
