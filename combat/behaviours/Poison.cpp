// The poison skills: the mist that poisons an area, the explosion that
// detonates poisons and may execute the poisoned, and their talents.
#include "combat/BaseRole.h"
#include "combat/BattleStats.h"
#include "base/Config.h"
#include "combat/Buff.h"
#include "combat/Skill.h"
#include "combat/SkillIds.h"
#include "combat/behaviours/BehaviourTable.h"
#include "combat/behaviours/Families.h"

namespace riftguard {
namespace {

// An area without damage: every monster in it takes the mist's own poison
// once and another copy of every extra poison on each cast.
class PoisonousMistSkillLogic : public FixedIdSkillLogic<kPoisonousMistSkillId> {
 protected:
  void PreAction(BaseRole* /*target*/, BaseRole* sender) override {
    auto s = skill.lock();
    if (!s || !sender) return;
    const float r = s->radius + s->additionalExtraCtrl.radius;
    LogAttack(*s, r, 0.f);
    s->SkillAttack(sender, nullptr, r, 0.f, 0.f, 0.f, nullptr, 0, false);
  }
};

class PoisonousExplosionSkillLogic : public FixedIdSkillLogic<kPoisonousExplosionSkillId> {
 protected:
  void PreAction(BaseRole* /*target*/, BaseRole* sender) override {
    auto s = skill.lock();
    if (!s || !sender) return;
    // The talents as they stand at this cast.
    const Parameter p = s->additionalExtraCtrl;
    const float r = s->radius + p.radius;
    const float a = s->angle + p.angle;
    const float d = sender->BasicDamange() * (s->damageVal + p.damage) / 100.f;
    LogAttack(*s, r, d);
    s->SkillAttack(sender, nullptr, r, a, d, 0.f, nullptr, 0, false);
    // Installed after the attack: it acts on the hits still to land.
    const std::weak_ptr<Skill> self = s;
    s->afterDamageCB = [self, p](BaseRole& attacker, BaseRole& monster) { Execute(self.lock(), p, attacker, monster); };
  }

 private:
  // On a poisoned monster: the talents' buffs, and death below the threshold.
  static void Execute(const std::shared_ptr<Skill>& s, const Parameter& p, BaseRole& sender, BaseRole& monster) {
    if (!s || !monster.IsPoisoning()) return;
    const engine::Handle<BaseRole> senderHandle(&sender), monsterHandle(&monster);
    if (p.buffList)
      for (const BuffDataStruct& entry : *p.buffList) {
        BaseRole* m = monsterHandle.Get();
        if (!m) return;
        if (auto buff = Buff::Create(entry.bID, entry.bLV, false)) {
          buff->skillID = s->skillID;
          buff->TriggerBuffLogic(senderHandle.Get(), m);
        }
      }
    BaseRole* m = monsterHandle.Get();
    if (!m || p.hp <= 0.f || m->Hp() >= p.hp * m->MaxHp() / 100.f) return;
    s->TriggerSkillEffect(m, p.effectDetail, SkillEffectType::Hit, nullptr, false, false,
                          [monsterHandle](engine::GameObject*) {
                            BaseRole* target = monsterHandle.Get();
                            if (!target || target->IsDead()) return;
                            const float before = target->Hp();
                            target->SetHpValue(-before, true, false);
                            // Dealt outside the damage step: booked to the execution talent.
                            if (BattleStats* stats = BattleStats::Current())
                              stats->RecordDamage(kSeckillSkillId, before,
                                                  monsterHandle.Get() && monsterHandle.Get()->IsDead());
                          });
  }
};

// --- Strengtheners: gain only, on the pre-skill's extras ---

class ReducedSpeedSkillLogic : public FixedIdSkillLogic<1039> {
 protected:
  void PreProperty() override {
    auto s = skill.lock();
    if (auto pre = preSkill.lock(); s && pre) pre->additionalExtraCtrl.AddBuffList(s->buffList);
  }
};

// n more copies of its poison on every mist cast.
class MultiplePoisonSkillLogic : public FixedIdSkillLogic<1040> {
 protected:
  void PreProperty() override {
    auto s = skill.lock();
    auto pre = preSkill.lock();
    if (!s || !pre || !s->buffList || s->buffList->empty()) return;
    const std::int32_t n = Config::SetIntValue(s->effectVal);
    if (n <= 0) return;
    pre->additionalExtraCtrl.AddBuffList(std::make_shared<BuffList>(static_cast<std::size_t>(n), s->buffList->front()));
  }
};

class AddPoisonousMistDamageSkillLogic : public FixedIdSkillLogic<1043> {
 protected:
  void PreProperty() override {
    auto s = skill.lock();
    if (auto pre = preSkill.lock(); s && pre) pre->additionalExtraCtrl.buffDamage += s->damageVal;
  }
};

// The execution step applies these buffs to the poisoned.
class PoisonousDizzinessSkillLogic : public FixedIdSkillLogic<1071> {
 protected:
  void PreProperty() override {
    auto s = skill.lock();
    if (auto pre = preSkill.lock(); s && pre) pre->additionalExtraCtrl.buffList = s->buffList;
  }
};

class SeckillSkillLogic : public FixedIdSkillLogic<kSeckillSkillId> {
 protected:
  void PreProperty() override {
    auto s = skill.lock();
    auto pre = preSkill.lock();
    if (!s || !pre) return;
    pre->additionalExtraCtrl.hp = Config::SetFloatValue(s->effectVal);
    pre->additionalExtraCtrl.effectDetail = s->hitEffect;
  }
};

class AddPoisonousExplosionBuffDamageSkillLogic : public FixedIdSkillLogic<1073> {
 protected:
  void PreProperty() override {
    auto s = skill.lock();
    if (auto pre = preSkill.lock(); s && pre) pre->additionalExtraCtrl.buffDamage += Config::SetFloatValue(s->effectVal);
  }
};

}  // namespace

void AddPoisonBehaviours(BehaviourTable& table) {
  table.Fixed<PoisonousMistSkillLogic>({kPoisonousMistSkillId});
  table.Fixed<ReducedSpeedSkillLogic>({1039});
  table.Fixed<MultiplePoisonSkillLogic>({1040});
  table.Fixed<AddPoisonousMistDamageSkillLogic>({1043});
  table.Fixed<PoisonousExplosionSkillLogic>({kPoisonousExplosionSkillId});
  table.Fixed<PoisonousDizzinessSkillLogic>({1071});
  table.Fixed<SeckillSkillLogic>({kSeckillSkillId});
  table.Fixed<AddPoisonousExplosionBuffDamageSkillLogic>({1073});
  SkillContentRules& needs = table.Needs();
  // The execution plays the talent's hit effect.
  needs.effects.push_back({kSeckillSkillId, SkillContentRules::Cell::HitEffect, 0});
  needs.levels.push_back({kPoisonousExplosionSkillId, SkillContentRules::LevelNeed::Form::Number});
}

}  // namespace riftguard
