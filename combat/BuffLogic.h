#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/object/Object.h"

namespace riftguard {

class BaseRole;
class Buff;

// The behaviour of one buff id: what changes on the unit when the buff
// starts and ends, and what it does each second. The unit derives its
// flags and factors from the buffs that have started and not ended, so the
// end of one buff never undoes another.
class BuffLogic {
 public:
  virtual ~BuffLogic() = default;
  // Null (logged) for ids outside 1 to 8.
  static std::unique_ptr<BuffLogic> GetBuffLogicByID(std::int32_t buffID, const std::shared_ptr<Buff>& pBuff);

  virtual std::int32_t LogicID() const = 0;
  virtual void AddBuff(BaseRole& target, BaseRole* sender);
  virtual void RemoveBuff(BaseRole& target, BaseRole* sender);
  virtual void PreAction(BaseRole& /*target*/, BaseRole* /*sender*/) {}

 protected:
  std::weak_ptr<Buff> buff;
};

// Id 1: damage each second from the sender's basic damage.
class PoisoningBuffLogic : public BuffLogic {
 public:
  std::int32_t LogicID() const override { return 1; }
  void AddBuff(BaseRole& target, BaseRole* sender) override;
  void PreAction(BaseRole& target, BaseRole* sender) override;

 private:
  // The sender's basic damage as last read; a beast may be gone by the next second.
  float m_lastSenderDamage = 0.f;
};

// Id 2: stun, unless protected from stun when it starts.
class VertigoBuffLogic : public BuffLogic {
 public:
  std::int32_t LogicID() const override { return 2; }
  void AddBuff(BaseRole& target, BaseRole* sender) override;
};

// The remaining kinds only start and end; the unit reads their strength.
template <std::int32_t kId>
class PlainBuffLogic : public BuffLogic {
 public:
  std::int32_t LogicID() const override { return kId; }
};
using CanVertigoBuffLogic = PlainBuffLogic<3>;
using ReduceAttackSpeedBuffLogic = PlainBuffLogic<4>;
using CanRepelBuffLogic = PlainBuffLogic<5>;
using ReduceSpeedBuffLogic = PlainBuffLogic<6>;
using AddDamageBuffLogic = PlainBuffLogic<7>;
using ReduceDamageBuffLogic = PlainBuffLogic<8>;

}  // namespace riftguard
