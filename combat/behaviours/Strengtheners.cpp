// The generic strengtheners every skill family sells: each purchase adds its
// level's increment to the pre-skill's extras, so levels accumulate. They
// only gain; they never fire and chain nothing.
#include "combat/Skill.h"
#include "combat/behaviours/BehaviourTable.h"
#include "combat/behaviours/Families.h"

namespace riftguard {
namespace {

class AddRangeSkillLogic : public IdSkillLogic {
 public:
  using IdSkillLogic::IdSkillLogic;

 protected:
  void PreProperty() override {
    auto s = skill.lock();
    auto pre = preSkill.lock();
    if (!s || !pre) return;
    pre->additionalExtraCtrl.radius += s->radius;
    pre->additionalExtraCtrl.angle += s->angle;
  }
};

class AddDamageSkillLogic : public IdSkillLogic {
 public:
  using IdSkillLogic::IdSkillLogic;

 protected:
  void PreProperty() override {
    auto s = skill.lock();
    if (auto pre = preSkill.lock(); s && pre) pre->additionalExtraCtrl.damage += s->damageVal;
  }
};

class AddDurationSkillLogic : public IdSkillLogic {
 public:
  using IdSkillLogic::IdSkillLogic;

 protected:
  void PreProperty() override {
    auto s = skill.lock();
    if (auto pre = preSkill.lock(); s && pre) pre->additionalExtraCtrl.duration += s->durationVal;
  }
};

// The pre-skill's cooldown gets shorter by this level's seconds.
class ReduceCDSkillLogic : public IdSkillLogic {
 public:
  using IdSkillLogic::IdSkillLogic;

 protected:
  void PreProperty() override {
    auto s = skill.lock();
    if (auto pre = preSkill.lock(); s && pre) pre->additionalExtraCtrl.cd += s->cd;
  }
};

}  // namespace

void AddStrengthenerBehaviours(BehaviourTable& table) {
  table.WithId<AddRangeSkillLogic>({2, 1004, 1010, 1017, 1042, 1055, 1061, 1067, 1074});
  table.WithId<AddDamageSkillLogic>({3, 6, 9, 11, 1005, 1011, 1018, 1036, 1056, 1062, 1068, 1075});
  table.WithId<AddDurationSkillLogic>({5, 8, 1016, 1035, 1041, 1048, 1054});
  table.WithId<ReduceCDSkillLogic>({1006, 1012, 1019, 1025, 1031, 1037, 1044, 1050, 1057, 1063, 1069, 1076});
}

}  // namespace riftguard
