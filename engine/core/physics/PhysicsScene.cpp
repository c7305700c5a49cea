/*
 * Connects collider components to the geometric world. Registration stores the component's packed
 * object id as the shape's user data, and queries turn the ids they find back into component
 * pointers through it. A separate owner list lets the sync step walk the same components without
 * going through the shapes.
 */
#include "engine/core/physics/PhysicsScene.h"

#include <algorithm>

#include "engine/core/object/GameObject.h"
#include "engine/core/physics/Collider.h"

namespace engine {

ColliderId PhysicsScene::Register(Collider& collider) {
  const ColliderId id = m_world.AddSphere(collider.WorldCenter(), collider.Radius(), collider.GetGameObject().Layer(),
                                          collider.Id().Packed());
  m_owners.emplace_back(id, collider.Id());
  return id;
}

void PhysicsScene::Unregister(ColliderId id) {
  m_world.Remove(id);
  // Erasing this way keeps the remaining owners in registration order, which a swap with the last
  // entry would not.
  std::erase_if(m_owners, [id](const auto& entry) { return entry.first == id; });
}

Collider* PhysicsScene::Resolve(ColliderId id) const {
  const SphereCollider* c = m_world.Get(id);
  return c ? Handle<Collider>(ObjectId::FromPacked(c->userData)).Get() : nullptr;
}

std::vector<Collider*> PhysicsScene::OverlapSphere(const glm::vec3& center, float radius, LayerMask mask) const {
  std::vector<ColliderId> ids;
  m_world.OverlapSphere(center, radius, mask, ids);
  std::vector<Collider*> out;
  out.reserve(ids.size());
  for (ColliderId id : ids)
    if (Collider* c = Resolve(id)) out.push_back(c);
  return out;
}

std::optional<ColliderHit> PhysicsScene::SegmentCast(const glm::vec3& from, const glm::vec3& to, LayerMask mask) const {
  const auto hit = m_world.SegmentCast(from, to, mask);
  if (!hit) return std::nullopt;
  Collider* c = Resolve(hit->collider);
  if (!c) return std::nullopt;
  return ColliderHit{c, hit->point, hit->distance};
}

void PhysicsScene::SyncTransforms() {
  // Only Register fills the owners, always with colliders, and an id never
  // names another object once its collider is gone: no type check needed.
  for (const auto& [id, owner] : m_owners)
    if (auto* c = static_cast<Collider*>(ObjectRegistry::Resolve(owner)); c && c->IsActiveAndEnabled()) c->Sync();
}

}  // namespace engine
