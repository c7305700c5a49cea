#pragma once
#include "skills/SkillLogic.h"

namespace riftguard {

// Skills 5005 to 5011: a monster's attack, a single hit on its target or a
// projectile that hits the first hero or beast it touches.
class MonsterAttackSkillLogic : public IdSkillLogic {
 public:
  using IdSkillLogic::IdSkillLogic;

 protected:
  void PreAction(BaseRole* target, BaseRole* sender) override;
};

// Skills 6001 to 6003: a monster's resistance to one skill series,
// "property,percent".
class InjurySkillLogic : public IdSkillLogic {
 public:
  using IdSkillLogic::IdSkillLogic;

 protected:
  void PreAction(BaseRole* target, BaseRole* sender) override;
};

}  // namespace riftguard
