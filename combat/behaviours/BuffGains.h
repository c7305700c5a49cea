#pragma once
#include <cstdint>

#include "combat/Skill.h"
#include "combat/SkillLogic.h"

namespace riftguard {

// Talents whose gain puts this level's buffs on every hit of the pre-skill:
// in place of the buffs an earlier talent put there...
template <std::int32_t kId>
class ReplaceHitBuffsSkillLogic : public FixedIdSkillLogic<kId> {
 protected:
  void PreProperty() override {
    auto s = this->skill.lock();
    if (auto pre = this->preSkill.lock(); s && pre) pre->additionalExtraCtrl.buffList = s->buffList;
  }
};

// ...or besides them.
template <std::int32_t kId>
class AddHitBuffsSkillLogic : public FixedIdSkillLogic<kId> {
 protected:
  void PreProperty() override {
    auto s = this->skill.lock();
    if (auto pre = this->preSkill.lock(); s && pre) pre->additionalExtraCtrl.AddBuffList(s->buffList);
  }
};

}  // namespace riftguard
