#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "combat/BaseRole.h"
#include "engine/core/object/Component.h"
#include "combat/SkillTypes.h"

namespace riftguard {

class Skill;

// Makes an effect object an area that damages and buffs the units inside
// it: at every interval, or once on the first unit it touches and then it
// is gone (a projectile).
class FxCheckEvent : public engine::Component {
 public:
  bool UsesLateUpdate() const override { return false; }  // Update only
  float range = 0.f;         // below 0 counts as 0
  float intervalTime = 0.f;  // 0 or less: hit once and vanish
  std::weak_ptr<Skill> skill;
  engine::Handle<BaseRole> sender;
  engine::Handle<BaseRole> initiator;  // never hit
  std::int32_t tgLayer = 0;            // 0: monsters; 1: the hero and beasts
  BuffList buffList;
  std::function<void(BaseRole& sender, BaseRole& target)> cb;
  std::function<void()> intervalCB;
  bool ifDamageAddBuff = false;  // with a buff list: damage too
  float damage = 0.f;
  float t = 0.f;
  std::vector<engine::Handle<BaseRole>> hitList;

  FxCheckEvent() = default;
  FxCheckEvent(const FxCheckEvent& other);

 protected:
  void OnStart() override;
  void Update() override;

 private:
  // False once the effect has hit and gone.
  bool Check();
  bool m_gone = false;
};

}  // namespace riftguard
