/*
 * Keeps per-skill totals, with a static credit that redirects damage and kills but not casts.
 */
#include "combat/BattleStats.h"

#include "combat/GameController.h"

namespace riftguard {

BattleStats* BattleStats::Current() {
  GameController* controller = GameController::Instance();
  return controller ? &controller->stats : nullptr;
}

void BattleStats::RecordCast(std::int32_t skillID) { ++m_skills[skillID].casts; }

void BattleStats::RecordDamage(std::int32_t skillID, double healthRemoved, bool killed) {
  SkillStats& entry = m_skills[CreditedSkill(skillID)];
  entry.damage += healthRemoved;
  if (killed) ++entry.kills;
}

// Each Credit remembers the one before it, so nested credits must end in reverse order.
BattleStats::Credit::Credit(std::int32_t skillID) : m_previous(s_credit) { s_credit = skillID; }
BattleStats::Credit::~Credit() { s_credit = m_previous; }

// 0 means no credit is active, so damage stays with its own skill.
std::int32_t BattleStats::CreditedSkill(std::int32_t skillID) { return s_credit != 0 ? s_credit : skillID; }

}  // namespace riftguard
