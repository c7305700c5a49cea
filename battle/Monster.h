#pragma once
#include <array>

#include "battle/BaseRole.h"

namespace riftguard {

// A monster as the skills and buffs see it: its resistances and its
// once-a-second damage from poisons.
class Monster : public BaseRole {
 public:
  // Damage reduction in percent per SkillProperty (physics, lightning, plant).
  std::array<float, 3> InjuryList{0.f, 0.f, 0.f};

  // Once per accumulated second while the monster carries buffs: the sum of
  // their per-second damage and one-time extras, less the plant resistance.
  void ApplyBuffDamage(float deltaTime);

  void CheckTargetUnit() override;
  void OnModelSkillActionFinished(std::int32_t skillID) override;

 private:
  float m_bdTime = 1.f;  // the first tick comes on the first frame with a buff
};

}  // namespace riftguard
