/*
 * Turns a monster's buffs into one damage hit per second and sets its status after a skill.
 */
#include "battle/Monster.h"

#include <cmath>

#include "engine/core/object/World.h"
#include "skills/Buff.h"

namespace riftguard {

void Monster::ApplyBuffDamage(float deltaTime) {
  if (Buffs.empty()) return;
  m_bdTime += deltaTime;
  if (m_bdTime < 1.f) return;
  // Keeps the remainder: 1.25 s leaves 0.25 s towards the next tick.
  m_bdTime -= 1.f;
  float sum = 0.f;
  for (const auto& buff : Buffs) {
    sum += buff->buffTotalDamage;
    if (buff->AddbuffDamage > 0.f) {
      sum += buff->AddbuffDamage;
      buff->AddbuffDamage = 0.f;
    }
  }
  const float resistance = InjuryList[2];
  // 30 percent resistance turns 25 into 17.5, rounded up to 18; without resistance the sum stays
  // unrounded.
  const float damage = resistance > 0.f ? std::ceil(sum * (100.f - resistance) / 100.f) : sum;
  SetHpValue(-damage, true, false);
}

void Monster::CheckTargetUnit() { ApplyBuffDamage(GetWorld().GetTime().DeltaTime()); }

void Monster::OnModelSkillActionFinished(std::int32_t /*skillID*/) {
  status = target ? Status::Attack : Status::Idle;
}

}  // namespace riftguard
