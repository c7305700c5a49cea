#pragma once
#include <cstdint>
#include <map>
#include <memory>

#include "battle/BaseRole.h"

namespace riftguard {

// The hero as the skills see it: energy, series bonuses, roguelike skills
// and the transformation model.
class Hero : public BaseRole {
 public:
  std::map<std::int32_t, std::shared_ptr<Skill>> RogueSkills;
  std::shared_ptr<Skill> normalSkill;  // restored after a transformation
  float PhysicalSkillDamageBonus = 0.f;
  float LightningSkillDamageBonus = 0.f;
  float PlantSkillDamageBonus = 0.f;
  float PhysicalSkillCDBonus = 0.f;
  bool isTransformed = false;
  engine::Handle<engine::GameObject> transModel;

  float Mp() const { return m_mp; }
  float MaxMp() const { return m_maxMp; }
  void SetMaxMp(float v) { m_maxMp = v; }
  // Adds energy up to the maximum.
  void SetMpValue(float f);
  // The damage bonus of a skill series.
  float SeriesDamageBonus(std::int32_t property) const;

 protected:
  engine::Transform* FxAnchorParent() const override;

 private:
  float m_mp = 0.f;
  float m_maxMp = 0.f;
};

}  // namespace riftguard
