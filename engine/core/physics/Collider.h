#pragma once
#include <glm/glm.hpp>

#include "engine/core/object/Component.h"
#include "engine/core/physics/PhysicsWorld.h"

namespace engine {

class PhysicsScene;

// A circle on the battlefield plane around its object, on the object's layer.
// Inactive objects and disabled colliders are ignored by every query.
class Collider : public Component {
 public:
  bool UsesFrameUpdates() const override { return false; }
  Collider() = default;
  explicit Collider(float radius) : m_radius(radius) {}
  Collider(const Collider& other) : Component(other), m_radius(other.m_radius), m_offset(other.m_offset) {}

  float Radius() const { return m_radius; }
  void SetRadius(float radius);
  glm::vec3 Offset() const { return m_offset; }
  void SetOffset(const glm::vec3& offset);
  glm::vec3 WorldCenter() const;
  ColliderId PhysicsId() const { return m_id; }

  // Copies the object's position and layer into the query structure.
  void Sync();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  PhysicsScene* Scene() const;
  float m_radius = 0.5f;
  glm::vec3 m_offset{0.f};
  ColliderId m_id;
};

}  // namespace engine
