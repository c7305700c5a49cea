#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/object/Object.h"

namespace riftguard {

class BaseRole;
class Skill;
class Timer;
struct SkillContentRules;

// The behaviour of one skill id: what it does when it fires (PreAction)
// and what it changes once when it is gained (PreProperty). A new object
// is made for every firing; it lives as long as the timers and callbacks
// it leaves behind, and refers to its skills weakly.
class SkillLogic : public std::enable_shared_from_this<SkillLogic> {
 public:
  virtual ~SkillLogic() = default;
  // Null (logged) for an id without a behaviour.
  static std::shared_ptr<SkillLogic> GetSkillLogicByID(std::int32_t skillID, const std::shared_ptr<Skill>& pSkill);
  // Whether an id has a behaviour (no log).
  static bool HasSkillLogic(std::int32_t skillID);
  // Every id that has a behaviour, and what the behaviours need of the tables.
  static SkillContentRules ContentRules();

  virtual std::int32_t LogicID() const = 0;
  // The gain path: the working damage from the table, then PreProperty.
  void EventTrigProperty();
  // The firing sequence: animation, working damage, PreAction, standard
  // effects; repeated attackCount times, 0.1 s after each animation.
  void EventTrigAction(BaseRole* target, BaseRole* sender);

  // A timer of `seconds` (scaled time; a caller may switch it to real time) that runs `pulse` at once and then
  // every `interval` seconds; the timer finishes as soon as a pulse returns
  // false. `onEnd` runs when the timer ends, early or not.
  static std::shared_ptr<Timer> StartPulses(float seconds, float interval, std::function<bool()> pulse,
                                            std::function<void()> onEnd = {});
  // Whether a lasting skill of this sender stops: it is gone or dead, or,
  // when transforming counts, it is a transformed hero.
  static bool SenderStops(const BaseRole* sender, bool alsoWhenTransformed);

 protected:
  // Base gain: chain this skill to its pre-skill's hits.
  virtual void PreProperty();
  virtual void PreAction(BaseRole* /*target*/, BaseRole* /*sender*/) {}

  // sender's basic damage x (damageVal + extra damage) / 100.
  static float StandardDamage(const Skill& s, const BaseRole& sender);
  // The battle log line of an attack with its extras and totals.
  void LogAttack(const Skill& s, float totalRange, float totalDamage) const;

  std::weak_ptr<Skill> skill;
  std::weak_ptr<Skill> preSkill;
  std::int32_t atkCount = 0;

 private:
  void Init(const std::shared_ptr<Skill>& pSkill);
  void RepeatStep(engine::Handle<BaseRole> target, engine::Handle<BaseRole> sender);
};

// A behaviour class made with the skill id it serves (several ids share it).
class IdSkillLogic : public SkillLogic {
 public:
  explicit IdSkillLogic(std::int32_t id) : skillID(id) {}
  std::int32_t LogicID() const override { return skillID; }

 protected:
  std::int32_t skillID;
};

// A behaviour class of one fixed id.
template <std::int32_t kId>
class FixedIdSkillLogic : public SkillLogic {
 public:
  std::int32_t LogicID() const override { return kId; }
};

}  // namespace riftguard
