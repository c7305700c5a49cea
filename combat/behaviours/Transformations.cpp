// The two big moves that turn the hero into another unit for a while, and
// the transformed forms' own attacks. While transformed the hero's strikes
// only play their animation: all the damage comes from the big move's
// timers, which run on unscaled time (the slowed world does not slow them,
// a pause stops them) and end early when the hero dies.
#include "combat/BattleStats.h"
#include "combat/Hero.h"
#include "combat/FxCheckEvent.h"
#include "presentation/FxController.h"
#include "presentation/ParticleAutoDestruction.h"
#include "base/Config.h"
#include "base/DLog.h"
#include "base/PathUtil.h"
#include "base/ResLoader.h"
#include "base/Timer.h"
#include "combat/Skill.h"
#include "combat/SkillIds.h"
#include "combat/behaviours/BehaviourTable.h"
#include "combat/behaviours/Families.h"
#include "combat/behaviours/FieldEffects.h"
#include "data/tables/CellLists.h"

namespace riftguard {
namespace {

constexpr float kMeteorSeconds = 4.f;  // a meteor falls this long, then lands

std::vector<std::string_view> Fields(const std::string& cell) { return SplitCell(cell, ';'); }
float FloatField(const std::vector<std::string_view>& fields, std::size_t i) {
  return i < fields.size() ? Config::SetFloatValue(fields[i]) : 0.f;
}
std::string FirstField(const std::string& cell) {
  const auto fields = Fields(cell);
  return fields.empty() ? std::string() : std::string(fields[0]);
}

// Runs `pulse` at once and then every `period` seconds for `seconds` of
// unscaled time; ends early (through `onEnd`) once the hero has died.
void PulseWhileTransformed(engine::Handle<Hero> hero, float seconds, float period, std::function<void(Hero&)> pulse,
                           std::function<void(Hero&)> onEnd) {
  auto timer = SkillLogic::StartPulses(
      seconds, period,
      [hero, pulse] {
        Hero* h = hero.Get();
        if (SkillLogic::SenderStops(h, false)) return false;
        pulse(*h);
        return true;
      },
      [hero, onEnd] {
        if (Hero* h = hero.Get(); h && onEnd) onEnd(*h);
      });
  timer->SetUseScaleTime(true);
}

void EndTransformation(Hero& hero) {
  DLog::L("变身结束", DLog::BattleTag);
  hero.TransformUnitEnd();
}

// Skill 4: a plant form that leaves poisoning areas behind and strikes all
// round it.
class Transform1SkillLogic : public FixedIdSkillLogic<kBloomBigMoveSkillId> {
 protected:
  void PreAction(BaseRole* target, BaseRole* sender) override {
    auto s = skill.lock();
    auto* hero = dynamic_cast<Hero*>(sender);
    if (!s || !hero) return;
    const float total = s->GetSkillDuration();
    const auto fields = Fields(s->effectVal);
    s->buffList = std::make_shared<BuffList>();
    if (!fields.empty())
      for (const BuffRef& ref : ParseBuffList(fields[0])) s->buffList->push_back({ref.buffId, ref.level});
    const float areaEvery = FloatField(fields, 1), areaLifetime = FloatField(fields, 2);

    DLog::L("变身开始", DLog::BattleTag);
    s->TriggerSkillEffect(hero, s->releaseEffect, SkillEffectType::Release, nullptr, false, false, nullptr);
    hero->TransformUnitStart(kBloomFormUnitId);
    const engine::Handle<Hero> handle(hero);
    std::weak_ptr<Skill> weak = s;
    PulseWhileTransformed(
        handle, total, areaEvery,
        [weak, areaLifetime](Hero& h) {
          if (auto self = weak.lock()) SpawnPlantArea(*self, h, areaLifetime, false);
        },
        EndTransformation);

    std::shared_ptr<Skill> strike = hero->Skills.empty() ? nullptr : hero->Skills[0];
    if (!strike) return;
    const engine::Handle<BaseRole> targetHandle(target);
    PulseWhileTransformed(
        handle, total, strike->cd,
        [weak, strike, targetHandle, id = LogicID()](Hero& h) {
          auto self = weak.lock();
          if (!self) return;
          strike->TriggerSkillEffect(&h, strike->releaseEffect, SkillEffectType::Release, nullptr, false, false, nullptr);
          const float d = h.BasicDamange() * (self->damageVal + self->additionalExtraCtrl.damage) / 100.f;
          DLog::L(DLog::ToText(strike->skillID) + " 额外参数：范围" + DLog::ToText(strike->additionalExtraCtrl.radius) +
                      "，伤害" + DLog::ToText(self->additionalExtraCtrl.damage) + "，总范围：" +
                      DLog::ToText(strike->radius) + "，总伤害：" + DLog::ToText(d),
                  DLog::BattleTag);
          const BattleStats::Credit credit(id);
          strike->SkillAttack(&h, targetHandle.Get(), strike->radius, 0.f, d, 0.f, nullptr, 0, false);
        },
        nullptr);
  }
};

// Lands the meteor's impact where it fell, at the meteor's size.
void LandMeteor(engine::Handle<Hero> hero, const std::string& landing, float size, engine::GameObject& meteor) {
  Hero* h = hero.Get();
  if (!h || landing.empty()) return;
  const std::string path = PathUtil::GetSkillEffectPath(landing);
  engine::GameObject* impact = ResLoader::LoadAndInstantiate(path, meteor.GetTransform().Parent());
  if (!impact) {
    DLog::Error("资源加载内容出错：" + path);
    return;
  }
  impact->GetTransform().SetPosition(meteor.GetTransform().Position());
  impact->GetTransform().SetLocalScale(glm::vec3(size));
  h->Effects.emplace_back(impact);
  impact->GetOrAddComponent<FxController>();
  impact->GetOrAddComponent<ParticleAutoDestruction>();
}

// Skill 7: a titan form that calls meteors down where it stands; each one
// lands after a while, damaging and stunning what is under it.
class Transform2SkillLogic : public FixedIdSkillLogic<kTitanBigMoveSkillId> {
 protected:
  void PreAction(BaseRole* /*target*/, BaseRole* sender) override {
    auto s = skill.lock();
    auto* hero = dynamic_cast<Hero*>(sender);
    if (!s || !hero) return;
    const float total = s->GetSkillDuration();
    const float size = Config::SetFloatValue(s->effectVal);

    DLog::L("变身开始", DLog::BattleTag);
    s->TriggerSkillEffect(hero, s->releaseEffect, SkillEffectType::Release, nullptr, false, false, nullptr);
    hero->TransformUnitStart(kTitanFormUnitId);
    std::shared_ptr<Skill> stomp = hero->Skills.empty() ? nullptr : hero->Skills[0];
    if (!stomp) return;
    const std::string falling = FirstField(stomp->pointEffect), landing = FirstField(stomp->hitEffect);
    std::weak_ptr<Skill> weak = s;
    PulseWhileTransformed(
        engine::Handle<Hero>(hero), total, stomp->cd,
        [weak, stomp, falling, landing, size](Hero& h) {
          auto self = weak.lock();
          if (!self || falling.empty()) return;
          self->TriggerSkillEffect(&h, stomp->releaseEffect, SkillEffectType::Release, nullptr, false, false, nullptr);
          engine::GameObject* meteor = LayOnField(h, "hit", PathUtil::GetSkillEffectPath(falling), false);
          if (!meteor) return;
          if (auto* check = meteor->GetComponent<FxCheckEvent>()) {
            check->intervalTime = kMeteorSeconds;
            check->range = size;
            check->skill = weak;
            check->sender = &h;
            check->tgLayer = 0;
            check->buffList = self->buffList ? *self->buffList : BuffList{};
            check->ifDamageAddBuff = true;
          }
          auto& lifetime = meteor->GetOrAddComponent<ParticleAutoDestruction>();
          lifetime.duration = kMeteorSeconds;
          lifetime.action = [hero = engine::Handle<Hero>(&h), landing, size](engine::GameObject& fallen) {
            LandMeteor(hero, landing, size, fallen);
          };
        },
        EndTransformation);
  }
};

// The transformed forms' attacks: the animation only (see above).
class Transform1AttackSkillLogic : public FixedIdSkillLogic<kBloomAttackSkillId> {};
class Transform2AttackSkillLogic : public FixedIdSkillLogic<kTitanAttackSkillId> {};

}  // namespace

void AddTransformationBehaviours(BehaviourTable& table) {
  table.Fixed<Transform1SkillLogic>({kBloomBigMoveSkillId});
  table.Fixed<Transform2SkillLogic>({kTitanBigMoveSkillId});
  table.Fixed<Transform1AttackSkillLogic>({kBloomAttackSkillId});
  table.Fixed<Transform2AttackSkillLogic>({kTitanAttackSkillId});
  using Level = SkillContentRules::LevelNeed;
  SkillContentRules& needs = table.Needs();
  needs.bigMoves.push_back(kBloomBigMoveSkillId);
  needs.bigMoves.push_back(kTitanBigMoveSkillId);
  needs.requiredSkills.insert({kBloomBigMoveSkillId, kTitanBigMoveSkillId, kBloomAttackSkillId, kTitanAttackSkillId});
  // The meteor falls as the titan's point effect and lands as its hit effect, each "effect;delay".
  needs.effects.push_back({kTitanAttackSkillId, SkillContentRules::Cell::PointEffect, 2});
  needs.effects.push_back({kTitanAttackSkillId, SkillContentRules::Cell::HitEffect, 2});
  // The plant form: "buffs;area every;area lifetime". The titan: the meteors' size.
  needs.levels.push_back({kBloomBigMoveSkillId, Level::Form::Fields, 3});
  needs.levels.push_back({kTitanBigMoveSkillId, Level::Form::Number});
  // The forms strike with their first skill.
  needs.units.push_back({kBloomFormUnitId, kBloomAttackSkillId});
  needs.units.push_back({kTitanFormUnitId, kTitanAttackSkillId});
}

}  // namespace riftguard
