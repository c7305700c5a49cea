// The electric ball (1032) and its talents: the explosions on its way (1033)
// and the triple ball (1034). Its duration, damage and cooldown
// strengtheners are the generic ones.
#include "combat/BaseRole.h"
#include "combat/ToMove.h"
#include "combat/WarningMarker.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/World.h"
#include "combat/FxCheckEvent.h"
#include "presentation/FxController.h"
#include "presentation/ParticleAutoDestruction.h"
#include "base/Config.h"
#include "base/DLog.h"
#include "base/PathUtil.h"
#include "base/ResLoader.h"
#include "combat/Skill.h"
#include "combat/SkillIds.h"
#include "combat/behaviours/BehaviourTable.h"
#include "combat/behaviours/Families.h"
#include "data/tables/CellLists.h"

namespace riftguard {
namespace {

constexpr float kBallCheckSeconds = 1.f;

// A ball that passes through the monsters and shocks those around it once a
// second. With a projectile the dispatcher throws it after the talents have
// acted; without one the ball is a timed area in the skill's own shape.
class ElectricBallSkillLogic : public FixedIdSkillLogic<kElectricBallSkillId> {
 protected:
  void PreAction(BaseRole* /*target*/, BaseRole* sender) override {
    auto s = skill.lock();
    if (!s || !sender) return;
    if (!s->bulletEffect.empty()) {
      s->intervalVal = kBallCheckSeconds;
      s->TalentSkillLogic(sender, nullptr, true);
      return;
    }
    const float d = StandardDamage(*s, *sender);
    const std::string shape = DLog::ToText(s->angle) + "," + DLog::ToText(s->radius);
    DLog::L(DLog::ToText(LogicID()) + " 额外参数：伤害" + DLog::ToText(s->additionalExtraCtrl.damage) + "，总范围：" +
                shape + "，总伤害：" + DLog::ToText(d),
            DLog::BattleTag);
    StartPulses(s->GetSkillDuration(), kBallCheckSeconds,
                [weakSkill = skill, senderHandle = engine::Handle<BaseRole>(sender), d, shape] {
                  auto ball = weakSkill.lock();
                  BaseRole* from = senderHandle.Get();
                  if (!ball || SenderStops(from, false)) return false;
                  DLog::L("每秒伤害" + DLog::ToText(d) + ", 范围 " + shape, DLog::BattleTag);
                  ball->SkillAttack(from, nullptr, ball->radius, ball->angle, d, 0.f, nullptr, 0, false);
                  return true;
                });
  }
};

// Gives a travelling ball a second area that explodes every interval on its
// way, damaging by this talent's amount.
struct AttachExplosion {
  std::weak_ptr<Skill> explosion;
  engine::Handle<BaseRole> sender;

  void operator()(engine::GameObject& projectile) const {
    auto s = explosion.lock();
    if (!s) return;
    auto& check = projectile.AddComponent<FxCheckEvent>();
    check.range = s->radius;
    check.intervalTime = Config::SetFloatValue(s->effectVal);
    check.skill = s;
    check.sender = sender;
    check.tgLayer = 0;
    const std::vector<std::string_view> fields = SplitCell(s->pointEffect, ';');
    const std::string path = PathUtil::GetSkillEffectPath(fields.empty() ? std::string_view() : fields.front());
    check.intervalCB = [explosion = explosion, ball = engine::Handle<engine::GameObject>(&projectile), path,
                        range = check.range] {
      auto skill = explosion.lock();
      engine::GameObject* at = ball.Get();
      if (!skill || !at) return;
      engine::GameObject* blast = ResLoader::LoadAndInstantiate(path, at->GetTransform().Parent());
      if (!blast) return;
      blast->GetTransform().SetPosition(at->GetTransform().Position());
      if (BaseRole* holder = skill->holder.Get()) holder->Effects.emplace_back(blast);
      blast->GetOrAddComponent<FxController>();
      blast->GetOrAddComponent<ParticleAutoDestruction>();
      blast->GetTransform().SetLocalScale({range, range, range});
    };
  }
};

// Once per throw of the ball. The ball's hits take this talent's hit
// effect; every ball thrown carries the explosions.
class ElectricExplosionSkillLogic : public FixedIdSkillLogic<kElectricExplosionSkillId> {
 protected:
  void PreProperty() override {
    SkillLogic::PreProperty();
    auto s = skill.lock();
    auto pre = preSkill.lock();
    if (!s) return;
    s->IsSeparateLogic = true;
    if (!pre) return;
    pre->hitEffect = s->hitEffect;
    // Armed at once, so the first throw after the purchase explodes even
    // when the triple ball acts before this talent.
    pre->bulletEffectPointCB = AttachExplosion{skill, s->holder};
  }
  void PreAction(BaseRole* /*target*/, BaseRole* sender) override {
    if (auto pre = preSkill.lock()) pre->bulletEffectPointCB = AttachExplosion{skill, engine::Handle<BaseRole>(sender)};
  }
};

// The ball becomes three, the side ones turned by the talent's angle; they
// replace the ball's own effects and deal its damage less this talent's
// percent.
class TripleElectricBallSkillLogic : public FixedIdSkillLogic<1034> {
 protected:
  void PreProperty() override {
    SkillLogic::PreProperty();
    auto s = skill.lock();
    auto pre = preSkill.lock();
    if (!s) return;
    s->IsSeparateLogic = true;
    if (!pre) return;
    if (const auto cell = ParseEffectCell(pre->bulletEffect)) s->fxName = cell->effect;
    pre->ifReplaceLogic = true;
    pre->offSetAngle = Config::SetFloatValue(s->effectVal);
  }
  void PreAction(BaseRole* /*target*/, BaseRole* /*sender*/) override;
};

void TripleElectricBallSkillLogic::PreAction(BaseRole* /*target*/, BaseRole* /*sender*/) {
  auto s = skill.lock();
  auto pre = preSkill.lock();
  BaseRole* holder = s ? s->holder.Get() : nullptr;
  if (!s || !pre || !holder) return;
  const float lifetime = pre->durationVal + pre->additionalExtraCtrl.duration;
  s->damageVal = (100.f - s->damageTabVal) / 100.f * (pre->damageVal + pre->additionalExtraCtrl.damage);

  engine::Transform* anchor = holder->GetFxAnchor("effect");
  if (!anchor) DLog::Error("未找到特效挂点effect");
  engine::GameObject* body = holder->mainBody.Get();
  const glm::vec3 facing = body ? body->GetTransform().EulerAngles() : glm::vec3(0.f);
  const float side = Config::SetFloatValue(s->effectVal);
  engine::Transform* marker = WarningMarker::InitWarningObj();
  const engine::Handle<BaseRole> holderHandle(holder);
  for (float turn : {facing.z - side, facing.z, facing.z + side}) {
    if (body) body->GetTransform().SetEulerAngles({0.f, facing.y, turn});
    engine::GameObject* ball = ResLoader::LoadAndInstantiate(PathUtil::GetSkillEffectPath(s->fxName), anchor);
    if (!ball) {
      DLog::Error("资源加载内容出错：" + PathUtil::GetSkillEffectPath(s->fxName));
      break;
    }
    engine::Transform& transform = ball->GetTransform();
    transform.SetParent(marker ? marker->Parent() : nullptr, true);
    holder->Effects.emplace_back(ball);
    ball->GetOrAddComponent<FxController>();
    ball->GetOrAddComponent<ParticleAutoDestruction>().duration = lifetime;
    if (auto* check = ball->GetComponent<FxCheckEvent>()) {
      if (check->intervalTime <= 0.f) check->intervalTime = kBallCheckSeconds;
      // Our ball template leaves its size to the skill: the ball's own width.
      if (check->range <= 0.f) check->range = pre->radius + pre->additionalExtraCtrl.radius;
      check->skill = s;
      check->sender = holderHandle;
      check->tgLayer = 0;
    }
    ToMove& mover = ball->GetOrAddComponent<ToMove>();
    mover.SetEnabled(true);
    mover.duration = lifetime;
    mover.useWorldPos = false;
    mover.to = transform.LocalPosition() - transform.Up() * pre->angle;
    mover.UseNormalScaleTime = true;
    if (pre->bulletEffectPointCB) pre->bulletEffectPointCB(*ball);
  }
  if (body) body->GetTransform().SetEulerAngles(facing);
}

}  // namespace

void AddElectricBallBehaviours(BehaviourTable& table) {
  table.Fixed<ElectricBallSkillLogic>({kElectricBallSkillId});
  table.Fixed<ElectricExplosionSkillLogic>({kElectricExplosionSkillId});
  table.Fixed<TripleElectricBallSkillLogic>({1034});
  SkillContentRules& needs = table.Needs();
  // The ball's projectile leaves from an anchor: "anchor;effect;delay".
  needs.effects.push_back({kElectricBallSkillId, SkillContentRules::Cell::BulletEffect, 3});
  // The explosions play the first part of "effect;delay".
  needs.effects.push_back({kElectricExplosionSkillId, SkillContentRules::Cell::PointEffect, 2});
}

}  // namespace riftguard
