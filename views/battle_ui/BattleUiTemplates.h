#pragma once

namespace engine {
class Component;
class ResourceStore;
class Transform;
}  // namespace engine

namespace riftguard {

// Registers the battle's floating widgets under their template paths
// ("BloodBar", "DamageNum", "CountDown" through PathUtil::GetTemplatePath),
// where the units look them up.
void RegisterBattleUiTemplates(engine::ResourceStore& store);

// The floating widgets hang at the unit's centre; their drawn part is held
// `lift` world units above it, upright on the screen.
void PlaceOverhead(engine::Transform& drawn, const engine::Transform& anchor, float lift);
// The body radius of the unit a widget belongs to; 0 outside a unit.
float OwnerArea(const engine::Component& widget);
// How far the owner's drawn look reaches from its centre (at least its area).
float OwnerReach(const engine::Component& widget);

}  // namespace riftguard
