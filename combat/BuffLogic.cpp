/*
 * Turns a buff id into the behaviour that the buff's timer drives. The base class reports start
 * and end to the target; poison also refreshes its damage every second, and stun decides at the
 * start whether it takes. Each behaviour refers to its buff weakly and does nothing to the target
 * once that buff is gone.
 */
#include "combat/BuffLogic.h"

#include <cmath>

#include "combat/BaseRole.h"
#include "combat/Beast.h"
#include "base/DLog.h"
#include "combat/Buff.h"
#include "base/Util.h"

namespace riftguard {

std::unique_ptr<BuffLogic> BuffLogic::GetBuffLogicByID(std::int32_t buffID, const std::shared_ptr<Buff>& pBuff) {
  std::unique_ptr<BuffLogic> logic;
  switch (buffID) {
    case 1: logic = std::make_unique<PoisoningBuffLogic>(); break;
    case 2: logic = std::make_unique<VertigoBuffLogic>(); break;
    case 3: logic = std::make_unique<CanVertigoBuffLogic>(); break;
    case 4: logic = std::make_unique<ReduceAttackSpeedBuffLogic>(); break;
    case 5: logic = std::make_unique<CanRepelBuffLogic>(); break;
    case 6: logic = std::make_unique<ReduceSpeedBuffLogic>(); break;
    case 7: logic = std::make_unique<AddDamageBuffLogic>(); break;
    case 8: logic = std::make_unique<ReduceDamageBuffLogic>(); break;
    default:
      DLog::Error("未找到对应的BUFF逻辑：" + std::to_string(buffID));
      return nullptr;
  }
  logic->buff = pBuff;
  return logic;
}

void BuffLogic::AddBuff(BaseRole& target, BaseRole* /*sender*/) {
  if (auto b = buff.lock()) {
    target.OnAddRemoveBuff(b, true);
    target.OnBuffStarted(b);
  }
}

void BuffLogic::RemoveBuff(BaseRole& target, BaseRole* /*sender*/) {
  if (auto b = buff.lock()) {
    // Marked before the target is told, so that what it derives from its unended buffs already
    // leaves this one out.
    b->m_ended = true;
    target.OnAddRemoveBuff(b, false);
    target.OnBuffEnded(*b);
  }
}

void PoisoningBuffLogic::AddBuff(BaseRole& target, BaseRole* sender) {
  if (sender) m_lastSenderDamage = sender->BasicDamange();
  BuffLogic::AddBuff(target, sender);
}

void PoisoningBuffLogic::PreAction(BaseRole& /*target*/, BaseRole* sender) {
  auto b = buff.lock();
  if (!b) return;
  // A sender that is gone (a destroyed beast) leaves the value of the last tick.
  if (sender) {
    m_lastSenderDamage = sender->BasicDamange();
    // A beast without damage poisons with the hero's basic damage, as 0 would give no poison.
    if (dynamic_cast<Beast*>(sender) && m_lastSenderDamage == 0.f) m_lastSenderDamage = Util::curHeroBasicDamage;
  }
  // Both steps round up: basic damage 55 at 10 percent gives 6, and a 25 percent bonus adds
  // ceil(1.5) = 2, so 8 a second.
  const float a = std::ceil(m_lastSenderDamage * b->damageVal / 100.f);
  b->buffTotalDamage = a + std::ceil(b->additionalExtraCtrl.buffDamage * a / 100.f);
}

void VertigoBuffLogic::AddBuff(BaseRole& target, BaseRole* sender) {
  // Decided before the base call, because that call hands the buff to the target, which can then
  // see whether the stun took.
  if (auto b = buff.lock()) b->tookEffect = !target.IsCanVertigo();
  BuffLogic::AddBuff(target, sender);
}

}  // namespace riftguard
