/*
 * Runs a timed effect from its table row to its end. Create checks the row; TriggerBuffLogic picks
 * the behaviour for the id, shows the visual, starts the behaviour and then sets a timer that
 * ticks it each second and finally removes it. The buff owns the timer, while the timer's
 * callbacks refer to the buff weakly, so no ownership cycle keeps it alive.
 */
#include "combat/Buff.h"

#include <algorithm>

#include "combat/BaseRole.h"
#include "presentation/FxController.h"
#include "presentation/ParticleAutoDestruction.h"
#include "base/Config.h"
#include "base/DLog.h"
#include "base/PathUtil.h"
#include "base/ResLoader.h"
#include "base/Timer.h"
#include "combat/BuffLogic.h"
#include "data/tables/TableDataClassCode.h"

namespace riftguard {

std::shared_ptr<Buff> Buff::Create(std::int32_t pBuffID, std::int32_t pBuffLv, bool ifRep) {
  if (!TableDataClassCode::BuffDataTable().Contains(TableKey(pBuffID, pBuffLv))) {
    DLog::Error("BUFF表中没有该等级：" + TableKey(pBuffID, pBuffLv));
    return nullptr;
  }
  return std::make_shared<Buff>(pBuffID, pBuffLv, ifRep);
}

Buff::Buff(std::int32_t pBuffID, std::int32_t pBuffLv, bool ifRep) : buffID(pBuffID), buffLv(pBuffLv), ifRepeat(ifRep) {
  const BuffData* row = TableDataClassCode::BuffDataTable().Find(TableKey(pBuffID, pBuffLv));
  if (!row) return;
  damageVal = static_cast<float>(row->DamageValue);
  durationVal = row->DurationValue == 0.f ? 1.f : row->DurationValue;
  effectValStr = row->EffectValue;
  buffEffect = row->BuffEffect;
  // A text with ';' is no single number: it stays in effectValStr and effectVal reads 0.
  effectVal = effectValStr.find(';') == std::string::npos ? Config::SetFloatValue(effectValStr) : 0.f;
}

Buff::~Buff() {
  // Nothing of a buff that is gone may run later.
  if (m_timer) {
    m_timer->onInterval = nullptr;
    m_timer->onEnd = nullptr;
    m_timer->Clear();
  }
}

// Needs a buff owned by a shared_ptr, as Create returns, because shared_from_this throws
// otherwise.
void Buff::TriggerBuffLogic(BaseRole* sender, BaseRole* target) {
  if (buffID == 0 || !target) return;
  // Without ifRepeat, a target that already lists this id drops the new buff, whatever its level,
  // and the running one is not prolonged here.
  if (!ifRepeat) {
    const std::vector<std::int32_t>& ids = target->GetAllBuffIDs();
    if (std::find(ids.begin(), ids.end(), buffID) != ids.end()) return;
  }
  std::shared_ptr<BuffLogic> logic = BuffLogic::GetBuffLogicByID(buffID, shared_from_this());
  if (!logic) return;
  // A row of 3 seconds with 2 extra lasts 5, and the visual gets the same length.
  const float totalTime = durationVal + additionalExtraCtrl.duration;
  if (!buffEffect.empty()) {
    const std::string path = PathUtil::GetBuffEffectPath(buffEffect);
    if (engine::GameObject* effect = ResLoader::LoadAndInstantiate(path, target->buffRoot.Get())) {
      auto& destruction = effect->GetOrAddComponent<ParticleAutoDestruction>();
      destruction.duration = totalTime;
      m_buffEffEvent = &destruction;
      effect->GetOrAddComponent<FxController>();
      target->Effects.emplace_back(effect);
    }
  }
  buffTotalDamage = 0.f;
  logic->AddBuff(*target, sender);

  const std::weak_ptr<Buff> self = weak_from_this();
  const engine::Handle<BaseRole> targetHandle(target), senderHandle(sender);
  m_timer = Timer::Create(totalTime, true, false);
  m_timer->onEnd = [self, logic, targetHandle, senderHandle] {
    BaseRole* t = targetHandle.Get();
    if (self.expired() || !t) return;
    logic->RemoveBuff(*t, senderHandle.Get());
  };
  m_timer->SetInterval(
      1.f,
      [self, logic, targetHandle, senderHandle](const std::any&) {
        auto buff = self.lock();
        BaseRole* t = targetHandle.Get();
        if (!buff || !t || buff->m_ended) return;
        // A target out of health has the buff ended here instead of receiving another tick.
        if (t->Hp() <= 0.f)
          buff->ClearBuff();
        else
          logic->PreAction(*t, senderHandle.Get());
      },
      {});
}

void Buff::ClearBuff() {
  if (m_timer) m_timer->Clear();
  if (ParticleAutoDestruction* visual = m_buffEffEvent.Get()) visual->isImmediatelyDestory = true;
}

}  // namespace riftguard
