/*
 * Mirrors a component's circle into the physics scene: the first enable registers it, later
 * changes go through Sync, and destruction removes it.
 */
#include "engine/core/physics/Collider.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/object/World.h"
#include "engine/core/physics/PhysicsScene.h"

namespace engine {

PhysicsScene* Collider::Scene() const { return GetWorld().Service<PhysicsScene>(); }

glm::vec3 Collider::WorldCenter() const { return GetTransform().TransformPoint(m_offset); }

void Collider::SetRadius(float radius) {
  m_radius = radius;
  Sync();
}

void Collider::SetOffset(const glm::vec3& offset) {
  m_offset = offset;
  Sync();
}

void Collider::Sync() {
  PhysicsScene* scene = Scene();
  // Before the first enable there is no id, so setters just store their values and OnEnable sends
  // them on.
  if (!scene || !m_id.IsValid()) return;
  PhysicsWorld& raw = scene->Raw();
  raw.SetCenter(m_id, WorldCenter());
  raw.SetRadius(m_id, m_radius);
  if (const SphereCollider* c = raw.Get(m_id); c && c->layer != GetGameObject().Layer()) {
    // Layer changes are rare (a unit changing sides); the collider is
    // registered again and so moves to the end of the query order.
    const bool enabled = c->enabled;
    scene->Unregister(m_id);
    m_id = scene->Register(*this);
    // The enabled state is carried over by hand, so a disabled collider stays disabled after its
    // layer changes.
    raw.SetEnabled(m_id, enabled);
  }
}

void Collider::OnEnable() {
  PhysicsScene* scene = Scene();
  if (!scene) return;
  if (!m_id.IsValid()) m_id = scene->Register(*this);
  scene->Raw().SetEnabled(m_id, true);
  Sync();
}

void Collider::OnDisable() {
  // The collider stays registered while disabled and so keeps its place in the query order.
  if (PhysicsScene* scene = Scene(); scene && m_id.IsValid()) scene->Raw().SetEnabled(m_id, false);
}

void Collider::OnDestroy() {
  if (PhysicsScene* scene = Scene(); scene && m_id.IsValid()) scene->Unregister(m_id);
  // With the id cleared, a later Sync does nothing.
  m_id = {};
}

}  // namespace engine
