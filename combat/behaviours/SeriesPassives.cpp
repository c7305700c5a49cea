// The series passives: gained once for every equipped skill of their series
// at battle start, they raise that series' damage; the lightning passive
// also throws sparks on a timer, the plant passive leaves a poisoning area
// after every active plant skill. Skill 13 strengthens the plant area's
// poison.
#include "combat/Hero.h"
#include "combat/Monster.h"
#include "engine/core/object/World.h"
#include "engine/core/physics/Layers.h"
#include "engine/core/physics/PhysicsScene.h"
#include "base/Config.h"
#include "base/DLog.h"
#include "combat/Skill.h"
#include "combat/SkillIds.h"
#include "combat/behaviours/BehaviourTable.h"
#include "combat/behaviours/Families.h"
#include "combat/behaviours/FieldEffects.h"
#include "data/tables/CellLists.h"

namespace riftguard {
namespace {

float FloatField(const std::string& cell, std::size_t i) {
  const auto fields = SplitCell(cell, ';');
  return i < fields.size() ? Config::SetFloatValue(fields[i]) : 0.f;
}

// Skill 10: "interval;targets;damage" — every interval (the hero's timer)
// one spark at each of the first `targets` monsters in reach (0: all).
class LightningSeriesStrengthenSkillLogic : public FixedIdSkillLogic<kLightningPassiveSkillId> {
 protected:
  void PreProperty() override {
    auto s = skill.lock();
    if (auto* hero = s ? dynamic_cast<Hero*>(s->holder.Get()) : nullptr) hero->LightningSkillDamageBonus += s->damageTabVal;
  }

  void PreAction(BaseRole* /*target*/, BaseRole* sender) override {
    auto s = skill.lock();
    if (!s || !sender) return;
    const float interval = FloatField(s->effectVal, 0);
    const auto targets = static_cast<std::size_t>(FloatField(s->effectVal, 1));
    s->damageVal = FloatField(s->effectVal, 2);
    DLog::L(DLog::ToText(LogicID()) + " " + DLog::ToText(interval) + "秒伤害系数" + DLog::ToText(s->damageVal),
            DLog::BattleTag);
    s->TriggerSkillEffect(sender, s->releaseEffect, SkillEffectType::Release, nullptr, false, false, nullptr);
    auto* physics = sender->GetWorld().Service<engine::PhysicsScene>();
    if (!physics) return;
    std::vector<engine::Handle<Monster>> inReach;
    for (engine::Collider* collider : physics->OverlapSphere(sender->GetTransform().Position(), s->radius,
                                                             engine::LayerMask::FromLayer(engine::kMonsterLayer)))
      if (auto* monster = collider->GetGameObject().GetComponent<Monster>()) inReach.emplace_back(monster);
    std::size_t sent = 0;
    for (const auto& monster : inReach) {
      if (targets != 0 && sent >= targets) break;
      if (!monster) continue;
      s->intervalVal = 0.f;  // each spark hits once and is gone
      s->TriggerSkillEffect(sender, s->bulletEffect, SkillEffectType::Bullet, monster.Get(), false, false, nullptr);
      ++sent;
    }
  }
};

// Skill 12: "buffs;lifetime" — a poisoning area at the aim point.
class PlantSeriesStrengthenSkillLogic : public FixedIdSkillLogic<kPlantPassiveSkillId> {
 protected:
  void PreProperty() override {
    auto s = skill.lock();
    if (auto* hero = s ? dynamic_cast<Hero*>(s->holder.Get()) : nullptr) hero->PlantSkillDamageBonus += s->damageVal;
  }

  void PreAction(BaseRole* /*target*/, BaseRole* sender) override {
    auto s = skill.lock();
    if (!s || !sender) return;
    const auto fields = SplitCell(s->effectVal, ';');
    s->buffList = std::make_shared<BuffList>();
    if (!fields.empty())
      for (const BuffRef& ref : ParseBuffList(fields[0])) s->buffList->push_back({ref.buffId, ref.level});
    SpawnPlantArea(*s, *sender, FloatField(s->effectVal, 1), true);
  }
};

// Skill 13: the plant area's poison hurts more.
class AddPlantSeriesDamageSkillLogic : public FixedIdSkillLogic<13> {
 protected:
  void PreProperty() override {
    auto s = skill.lock();
    if (auto pre = preSkill.lock(); s && pre) pre->additionalExtraCtrl.buffDamage += s->damageVal;
  }
};

}  // namespace

void AddSeriesPassiveBehaviours(BehaviourTable& table) {
  table.Fixed<LightningSeriesStrengthenSkillLogic>({kLightningPassiveSkillId});
  table.Fixed<PlantSeriesStrengthenSkillLogic>({kPlantPassiveSkillId});
  table.Fixed<AddPlantSeriesDamageSkillLogic>({13});
  using Level = SkillContentRules::LevelNeed;
  SkillContentRules& needs = table.Needs();
  needs.passives.push_back(kLightningPassiveSkillId);
  needs.passives.push_back(kPlantPassiveSkillId);
  needs.requiredSkills.insert({kLightningPassiveSkillId, kPlantPassiveSkillId});
  // Each raises the damage of its own series.
  needs.properties.push_back({kLightningPassiveSkillId, 1, "must be Lightning (1)"});
  needs.properties.push_back({kPlantPassiveSkillId, 2, "must be Botany (2)"});
  // The sparks are the lightning passive's projectiles.
  needs.effects.push_back({kLightningPassiveSkillId, SkillContentRules::Cell::BulletEffect, 0});
  needs.levels.push_back({kLightningPassiveSkillId, Level::Form::Fields, 3});
  needs.levels.push_back({kPlantPassiveSkillId, Level::Form::Fields, 2});
}

}  // namespace riftguard
