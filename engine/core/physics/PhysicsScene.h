#pragma once
#include <optional>
#include <vector>

#include "engine/core/object/Object.h"
#include "engine/core/physics/PhysicsWorld.h"
#include "engine/core/physics/Ray.h"

namespace engine {

class Collider;
class World;

struct ColliderHit {
  Collider* collider = nullptr;  // valid for this frame only
  glm::vec3 point{0.f};
  float distance = 0.f;
};

// The physics queries game code calls, over the colliders of the world's
// objects. Results come in collider creation order (overlaps) or by
// distance (casts), so the same battle gives the same answers.
class PhysicsScene {
 public:
  explicit PhysicsScene(float cellSize = PhysicsWorld::kDefaultCellSize) : m_world(cellSize) {}

  std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius, LayerMask mask) const;
  // The first collider the segment enters; one containing `from` is ignored.
  std::optional<ColliderHit> SegmentCast(const glm::vec3& from, const glm::vec3& to, LayerMask mask) const;
  // Where a ray (for example from the camera through a touch) meets z = 0.
  static std::optional<glm::vec3> RayToGround(const Ray& ray) { return IntersectPlaneZ0(ray); }

  // Moves every collider to its object's current position; the application
  // calls it once per frame before the updates.
  void SyncTransforms();

  PhysicsWorld& Raw() { return m_world; }

 private:
  friend class Collider;
  ColliderId Register(Collider& collider);
  void Unregister(ColliderId id);
  Collider* Resolve(ColliderId id) const;

  PhysicsWorld m_world;
  std::vector<std::pair<ColliderId, ObjectId>> m_owners;  // registration order
};

}  // namespace engine
