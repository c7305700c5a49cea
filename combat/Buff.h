#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/object/Object.h"
#include "combat/SkillTypes.h"

namespace riftguard {

class BaseRole;
class ParticleAutoDestruction;
class Timer;

// A timed effect on a unit (poison, stun, slow, ...), made anew for every
// application. Held by its unit while it runs; its timer holds only a weak
// reference, so a buff whose unit is gone does nothing more.
class Buff : public std::enable_shared_from_this<Buff> {
 public:
  // Null (logged) when the buff table has no row "id_level".
  static std::shared_ptr<Buff> Create(std::int32_t pBuffID, std::int32_t pBuffLv, bool ifRep);
  Buff(std::int32_t pBuffID, std::int32_t pBuffLv, bool ifRep);
  ~Buff();
  Buff(const Buff&) = delete;
  Buff& operator=(const Buff&) = delete;

  std::int32_t buffID = 0;
  std::int32_t skillID = 0;  // the skill that applied it; its poison damage is booked there
  std::int32_t buffLv = 0;
  float damageVal = 0.f;    // poison per second, percent of the sender's basic damage
  float durationVal = 0.f;  // seconds; 0 in the table reads 1
  float effectVal = 0.f;    // strength in percent
  std::string effectValStr;
  std::string buffEffect;
  Parameter additionalExtraCtrl;
  float buffTotalDamage = 0.f;  // poison damage per second, recomputed each second
  float AddbuffDamage = 0.f;    // one-time extra for the next damage tick
  bool ifRepeat = false;
  // Set by the start hook: whether the buff took (a stun under protection does not).
  bool tookEffect = true;

  void TriggerBuffLogic(BaseRole* sender, BaseRole* target);
  // Ends the buff early: the end hook runs on the timer service's next
  // tick; the visual goes at once.
  void ClearBuff();
  bool HasEnded() const { return m_ended; }

 private:
  friend class BuffLogic;
  bool m_ended = false;
  std::shared_ptr<Timer> m_timer;
  engine::Handle<ParticleAutoDestruction> m_buffEffEvent;
};

}  // namespace riftguard
