// The two summons and their talents: the first calls shooting beasts
// (unit 101, kind 0) that the blast and the catapult strengthen, the second
// taunting beasts (unit 102, kind 1) that blow up when they die and send
// back a share of the damage they take.
#include <vector>

#include "combat/Beast.h"
#include "combat/GameController.h"
#include "combat/Hero.h"
#include "combat/Monster.h"
#include "engine/core/object/World.h"
#include "engine/core/physics/Layers.h"
#include "engine/core/physics/PhysicsScene.h"
#include "base/Config.h"
#include "combat/Skill.h"
#include "combat/SkillIds.h"
#include "combat/behaviours/BehaviourTable.h"
#include "combat/behaviours/Families.h"
#include "combat/behaviours/SummonRoom.h"
#include "data/tables/CellLists.h"

namespace riftguard {
namespace {

constexpr std::int32_t kShooterKind = 0;
constexpr std::int32_t kTaunterKind = 1;

// The living beasts of one kind, oldest first.
std::vector<Beast*> LiveBeasts(std::int32_t kind) {
  std::vector<Beast*> beasts;
  GameController* controller = GameController::Instance();
  if (!controller) return beasts;
  for (const engine::Handle<Beast>& handle : controller->beastPoolList)
    if (Beast* b = handle.Get(); b && !b->IsDead() && b->property == kind) beasts.push_back(b);
  return beasts;
}

std::shared_ptr<Skill> AttackOf(Beast& beast) { return beast.Skills.empty() ? nullptr : beast.Skills[0]; }

// "health percent;damage percent;maximum" of a summon.
struct SummonNumbers {
  float hpPercent = 0.f;
  float damagePercent = 0.f;
  std::int32_t maximum = 0;
};

SummonNumbers ReadSummonNumbers(const std::string& effectVal) {
  const std::vector<std::string_view> parts = SplitCell(effectVal, ';');
  SummonNumbers n;
  if (parts.size() > 0) n.hpPercent = Config::SetFloatValue(parts[0]);
  if (parts.size() > 1) n.damagePercent = Config::SetFloatValue(parts[1]);
  if (parts.size() > 2) n.maximum = Config::SetIntValue(parts[2]);
  return n;
}

// At the cap the oldest living beast of the kind dies first, exactly one.
void MakeRoomFor(std::int32_t kind, std::int32_t cap) {
  const std::vector<Beast*> beasts = LiveBeasts(kind);
  if (beasts.empty() || static_cast<std::int32_t>(beasts.size()) < cap) return;
  Beast* oldest = beasts.front();
  oldest->SetHpValue(-oldest->Hp(), false, false);
}

std::int32_t KindOf(const Skill& summon) { return summon.skillID == kShooterSummonSkillId ? kShooterKind : kTaunterKind; }

std::int32_t CapOf(const Skill& summon) {
  return summon.additionalExtraCtrl.limit + ReadSummonNumbers(summon.effectVal).maximum;
}

class CallBeast1SkillLogic : public FixedIdSkillLogic<kShooterSummonSkillId> {
 protected:
  void PreAction(BaseRole* /*target*/, BaseRole* sender) override {
    auto s = skill.lock();
    GameController* controller = GameController::Instance();
    if (!s || !sender || !controller) return;
    const SummonNumbers n = ReadSummonNumbers(s->effectVal);
    MakeRoomFor(kShooterKind, s->additionalExtraCtrl.limit + n.maximum);
    // The beast's attack carries the summon's extra damage and the hero's series bonus.
    controller->InitBeast(kShooterUnitId, kShooterKind, sender->MaxHp() * n.hpPercent / 100.f,
                          sender->BasicDamange() * n.damagePercent / 100.f,
                          s->additionalExtraCtrl.damage + (s->damageVal - s->damageTabVal));
    s->TalentSkillLogic(sender, nullptr, false);
  }
};

class CallBeast2SkillLogic : public FixedIdSkillLogic<kTaunterSummonSkillId> {
 protected:
  void PreAction(BaseRole* /*target*/, BaseRole* sender) override {
    auto s = skill.lock();
    GameController* controller = GameController::Instance();
    if (!s || !sender || !controller) return;
    const SummonNumbers n = ReadSummonNumbers(s->effectVal);
    MakeRoomFor(kTaunterKind, s->additionalExtraCtrl.limit + n.maximum);
    const float h = sender->MaxHp() * n.hpPercent / 100.f;
    controller->InitBeast(kTaunterUnitId, kTaunterKind, h + s->additionalExtraCtrl.hp * h / 100.f,
                          sender->BasicDamange() * n.damagePercent / 100.f, 0.f);
    s->TalentSkillLogic(sender, nullptr, false);
  }
};

// Every shooter's attack takes this skill's area, damage and hit; the
// area widens through its projectile's reach.
class BlastSkillLogic : public FixedIdSkillLogic<1021> {
 protected:
  void PreAction(BaseRole* /*target*/, BaseRole* /*sender*/) override {
    auto s = skill.lock();
    if (!s) return;
    for (Beast* beast : LiveBeasts(kShooterKind)) {
      const std::shared_ptr<Skill> attack = AttackOf(*beast);
      if (!attack) continue;
      attack->rangeType = s->rangeType;
      attack->radius = s->radius;
      attack->damageTabVal = s->damageTabVal;
      attack->hitEffect = s->hitEffect;
    }
  }
};

// A shooter's projectile bounces from the monster it hit to others near it.
class CatapultSkillLogic : public FixedIdSkillLogic<kCatapultSkillId> {
 protected:
  void PreAction(BaseRole* /*target*/, BaseRole* /*sender*/) override {
    auto s = skill.lock();
    if (!s) return;
    const std::weak_ptr<Skill> catapult = s;
    const std::weak_ptr<Skill> summon = preSkill;
    for (Beast* beast : LiveBeasts(kShooterKind)) {
      const std::shared_ptr<Skill> attack = AttackOf(*beast);
      if (!attack) continue;
      attack->targetRangeLogicCB = [catapult, summon, shooter = engine::Handle<Beast>(beast)](BaseRole& /*sender*/,
                                                                                           BaseRole& hit) {
        Bounce(catapult.lock(), summon.lock(), shooter.Get(), hit);
      };
    }
  }

 private:
  static void Bounce(const std::shared_ptr<Skill>& catapult, const std::shared_ptr<Skill>& summon, Beast* shooter,
                     BaseRole& hit) {
    if (!catapult || !shooter) return;
    const std::shared_ptr<Skill> attack = AttackOf(*shooter);
    if (!attack) return;
    const std::int32_t n = Config::SetIntValue(catapult->effectVal);
    catapult->bulletEffect = attack->bulletEffect;
    catapult->hitEffect = attack->hitEffect;
    catapult->bulletTarget = engine::Handle<BaseRole>(shooter);
    if (summon) catapult->additionalExtraCtrl.damage = summon->additionalExtraCtrl.damage;
    auto* physics = hit.GetWorld().Service<engine::PhysicsScene>();
    if (!physics) return;
    std::vector<engine::Handle<Monster>> others;
    for (engine::Collider* collider : physics->OverlapSphere(hit.GetTransform().Position(), catapult->radius,
                                                             engine::LayerMask::FromLayer(engine::kMonsterLayer)))
      if (Monster* m = collider->GetGameObject().GetComponent<Monster>(); m && m != &hit) others.emplace_back(m);
    const engine::Handle<BaseRole> from(&hit);
    std::int32_t sent = 0;
    for (const engine::Handle<Monster>& other : others) {
      if (n > 0 && sent >= n) break;
      BaseRole* origin = from.Get();
      if (!origin) return;
      if (!other.Get()) continue;
      catapult->intervalVal = 0.f;
      catapult->TriggerSkillEffect(origin, catapult->bulletEffect, SkillEffectType::Bullet, other.Get(), false, false,
                                   nullptr);
      ++sent;
    }
  }
};

// A taunter that dies blows up around itself with the hero's damage.
class SelfDestructSkillLogic : public FixedIdSkillLogic<kSelfDestructSkillId> {
 protected:
  void PreAction(BaseRole* /*target*/, BaseRole* sender) override {
    auto s = skill.lock();
    if (!s) return;
    const std::weak_ptr<Skill> self = s;
    const engine::Handle<Hero> hero(dynamic_cast<Hero*>(sender));
    for (Beast* beast : LiveBeasts(kTaunterKind))
      beast->selfDestructCB = [self, hero, taunter = engine::Handle<Beast>(beast)] {
        // Its talent goes with the hero: a beast that outlives it just dies.
        auto blast = self.lock();
        Beast* b = taunter.Get();
        const Hero* h = hero.Get();
        if (!blast || !b || !h) return;
        blast->SkillAttack(b, nullptr, blast->radius, 0.f, h->BasicDamange() * blast->damageVal / 100.f, 0.f, nullptr, 0,
                           false);
        if (Beast* still = taunter.Get())
          blast->TriggerSkillEffect(still, blast->pointEffect, SkillEffectType::Point, nullptr, false, true, nullptr);
      };
  }
};

// A share of every damage a monster deals to a taunter goes back to it.
class ReboundDamageSkillLogic : public FixedIdSkillLogic<1028> {
 protected:
  void PreAction(BaseRole* /*target*/, BaseRole* /*sender*/) override {
    auto s = skill.lock();
    if (!s) return;
    const std::weak_ptr<Skill> self = s;
    for (Beast* beast : LiveBeasts(kTaunterKind))
      beast->reboundCB = [self, taunter = engine::Handle<Beast>(beast)](BaseRole& monster, float damage) {
        auto rebound = self.lock();
        Beast* b = taunter.Get();
        if (!rebound || !b) return;
        rebound->SkillAttack(b, &monster, 0.f, 0.f, Config::SetFloatValue(rebound->effectVal) * damage / 100.f, 0.f,
                             nullptr, 0, false);
      };
  }
};

// --- Strengtheners: gain only ---

template <std::int32_t kId>
class AddBeastCountSkillLogic : public FixedIdSkillLogic<kId> {
 protected:
  void PreProperty() override {
    auto s = this->skill.lock();
    if (auto pre = this->preSkill.lock(); s && pre) pre->additionalExtraCtrl.limit += Config::SetIntValue(s->effectVal);
  }
};
using AddCallBeast1CountSkillLogic = AddBeastCountSkillLogic<1023>;
using AddCallBeast2CountSkillLogic = AddBeastCountSkillLogic<1029>;

// The shooters' attacks, the ones already out included, get the new total.
class AddCallBeast1DamageSkillLogic : public FixedIdSkillLogic<1024> {
 protected:
  void PreProperty() override {
    auto s = skill.lock();
    auto pre = preSkill.lock();
    if (!s || !pre) return;
    pre->additionalExtraCtrl.damage += s->damageVal;
    for (Beast* beast : LiveBeasts(kShooterKind))
      if (const std::shared_ptr<Skill> attack = AttackOf(*beast)) attack->additionalExtraCtrl.damage = pre->additionalExtraCtrl.damage;
  }
};

// Taunters come with more health; the ones already out are healed by it.
class AddCallBeast2DamageSkillLogic : public FixedIdSkillLogic<1030> {
 protected:
  void PreProperty() override {
    auto s = skill.lock();
    auto pre = preSkill.lock();
    if (!s || !pre) return;
    pre->additionalExtraCtrl.hp += Config::SetFloatValue(s->effectVal);
    const float total = pre->additionalExtraCtrl.hp;
    for (Beast* beast : LiveBeasts(kTaunterKind)) beast->SetHpValue(beast->MaxHp() * total / 100.f, false, false);
  }
};

}  // namespace

void AddSummonBehaviours(BehaviourTable& table) {
  table.Fixed<CallBeast1SkillLogic>({kShooterSummonSkillId});
  table.Fixed<BlastSkillLogic>({1021});
  table.Fixed<CatapultSkillLogic>({kCatapultSkillId});
  table.Fixed<AddCallBeast1CountSkillLogic>({1023});
  table.Fixed<AddCallBeast1DamageSkillLogic>({1024});
  table.Fixed<CallBeast2SkillLogic>({kTaunterSummonSkillId});
  table.Fixed<SelfDestructSkillLogic>({kSelfDestructSkillId});
  table.Fixed<ReboundDamageSkillLogic>({1028});
  table.Fixed<AddCallBeast2CountSkillLogic>({1029});
  table.Fixed<AddCallBeast2DamageSkillLogic>({1030});
  using Level = SkillContentRules::LevelNeed;
  SkillContentRules& needs = table.Needs();
  // The taunter's blast plays the talent's point effect.
  needs.effects.push_back({kSelfDestructSkillId, SkillContentRules::Cell::PointEffect, 0});
  // "health percent;damage percent;maximum"; the taunters deal no damage.
  needs.levels.push_back({kShooterSummonSkillId, Level::Form::Fields, 3});
  needs.levels.push_back({kTaunterSummonSkillId, Level::Form::Fields, 3});
  needs.levels.push_back(
      {kTaunterSummonSkillId, Level::Form::ZeroField, 3, 1, "the taunting beast has damage percent 0"});
  // The beasts attack with their first skill.
  needs.units.push_back({kShooterUnitId, kShooterAttackSkillId});
  needs.units.push_back({kTaunterUnitId, kTaunterAttackSkillId});
}

bool SummonHasRoom(const Skill& summon) {
  return static_cast<std::int32_t>(LiveBeasts(KindOf(summon)).size()) < CapOf(summon);
}

}  // namespace riftguard
