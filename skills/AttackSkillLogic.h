#pragma once
#include "skills/SkillLogic.h"

namespace riftguard {

// Skill 1, the hero's normal attack: the target and the circle around it.
class AttackSkillLogic : public FixedIdSkillLogic<1> {
 protected:
  void PreAction(BaseRole* target, BaseRole* sender) override;
};

}  // namespace riftguard
