// The mirror image and its talents: while the image lives, the hero's
// physical skills hit harder, cool down faster and may cost no energy.
#include "combat/Hero.h"
#include "engine/core/object/World.h"
#include "base/Config.h"
#include "base/DLog.h"
#include "base/Timer.h"
#include "combat/Skill.h"
#include "combat/SkillIds.h"
#include "combat/behaviours/BehaviourTable.h"
#include "combat/behaviours/Families.h"

namespace riftguard {
namespace {

class MirrorImageSkillLogic : public FixedIdSkillLogic<kMirrorImageSkillId> {
 protected:
  void PreAction(BaseRole* /*target*/, BaseRole* sender) override {
    auto s = skill.lock();
    auto* hero = dynamic_cast<Hero*>(sender);
    // The image copies physical skills, this one too: an image of an image is never made.
    if (!s || !hero || hero->isMirror) return;
    const Parameter& extra = s->additionalExtraCtrl;
    hero->inheritanceDamage = extra.inheritanceDamage + Config::SetFloatValue(s->effectVal);
    hero->PhysicalSkillDamageBonus = extra.physicalSkillDamageBonus;
    hero->PhysicalSkillCDBonus = extra.physicalSkillCDBonus;
    hero->PhysicalSkillCostMp = extra.physicalSkillCostMp;
    const std::int32_t cast = hero->OnMirrorImageStart();
    DLog::L(DLog::ToText(LogicID()) + " 镜像继承：" + DLog::ToText(hero->inheritanceDamage) + "，持续：" +
                DLog::ToText(s->GetSkillDuration()),
            DLog::BattleTag);
    auto timer = Timer::Create(s->GetSkillDuration(), true, false);
    timer->onEnd = [self = engine::Handle<Hero>(hero), body = hero->mirrorBody, cast] {
      Hero* h = self.Get();
      if (!h) {
        // No image outlives its hero.
        if (engine::GameObject* image = body.Get()) image->GetWorld().Destroy(*image);
        return;
      }
      // A later cast has replaced this image: its own end will come.
      if (h->mirrorCast == cast) h->OnMirrorImageEnd();
    };
  }
};

// --- Strengtheners: gain only, on the mirror skill's extras ---

class MirrorImageExist1SkillLogic : public FixedIdSkillLogic<1046> {
 protected:
  void PreProperty() override {
    auto s = skill.lock();
    if (auto pre = preSkill.lock(); s && pre) pre->additionalExtraCtrl.physicalSkillDamageBonus = s->damageVal;
  }
};

class MirrorImageExist2SkillLogic : public FixedIdSkillLogic<1047> {
 protected:
  void PreProperty() override {
    auto s = skill.lock();
    auto pre = preSkill.lock();
    if (!s || !pre) return;
    pre->additionalExtraCtrl.physicalSkillCostMp = true;
    pre->additionalExtraCtrl.physicalSkillCDBonus = Config::SetFloatValue(s->effectVal);
  }
};

class AddMirrorImageDamageSkillLogic : public FixedIdSkillLogic<1049> {
 protected:
  void PreProperty() override {
    auto s = skill.lock();
    if (auto pre = preSkill.lock(); s && pre)
      pre->additionalExtraCtrl.inheritanceDamage += Config::SetFloatValue(s->effectVal);
  }
};

}  // namespace

void AddMirrorImageBehaviours(BehaviourTable& table) {
  table.Fixed<MirrorImageSkillLogic>({kMirrorImageSkillId});
  table.Fixed<MirrorImageExist1SkillLogic>({1046});
  table.Fixed<MirrorImageExist2SkillLogic>({1047});
  table.Fixed<AddMirrorImageDamageSkillLogic>({1049});
  SkillContentRules& needs = table.Needs();
  // EffectValue: the share of the hero's damage the image inherits.
  needs.levels.push_back({kMirrorImageSkillId, SkillContentRules::LevelNeed::Form::Number});
  // The image must end before it can be cast again, even fully strengthened.
  needs.cooldowns.push_back({kMirrorImageSkillId, kMirrorCooldownSkillId, kMirrorDurationSkillId, 2.0f,
                             "cooldown minus all reductions must exceed the longest mirror by 2 s"});
}

}  // namespace riftguard
