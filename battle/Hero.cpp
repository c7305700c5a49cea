/*
 * Caps the hero's energy, maps a skill series to its damage bonus and picks the transform that
 * effects hang on.
 */
#include "battle/Hero.h"

#include <algorithm>

#include "skills/SkillTypes.h"

namespace riftguard {

// Only the maximum is enforced; a negative f has no floor at zero.
void Hero::SetMpValue(float f) { m_mp = std::min(m_mp + f, m_maxMp); }

float Hero::SeriesDamageBonus(std::int32_t property) const {
  switch (static_cast<SkillProperty>(property)) {
    case SkillProperty::Physics: return PhysicalSkillDamageBonus;
    case SkillProperty::Lightning: return LightningSkillDamageBonus;
    case SkillProperty::Botany: return PlantSkillDamageBonus;
  }
  return 0.f;
}

engine::Transform* Hero::FxAnchorParent() const {
  engine::GameObject* trans = transModel.Get();
  // A transformed hero whose model has no child gets null, not the body.
  if (isTransformed && trans) return trans->GetTransform().ChildCount() > 0 ? trans->GetTransform().GetChild(0) : nullptr;
  engine::GameObject* body = mainBody.Get();
  return body ? &body->GetTransform() : nullptr;
}

}  // namespace riftguard
