#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>
#include <vector>

#include "engine/core/object/Component.h"

namespace engine {

// Position, rotation and scale of a game object, and its place in the
// hierarchy. Euler angles are degrees applied z first, then x, then y, and
// read back in [0, 360). The battlefield is the x-y plane; units turn about z.
class Transform : public Component {
 public:
  bool UsesFrameUpdates() const override { return false; }
  Transform() = default;
  Transform(const Transform& other);
  ~Transform() override;

  glm::vec3 LocalPosition() const { return m_localPosition; }
  void SetLocalPosition(const glm::vec3& p) {
    m_localPosition = p;
    MarkWorldDirty();
  }
  glm::quat LocalRotation() const { return m_localRotation; }
  void SetLocalRotation(const glm::quat& q) {
    m_localRotation = glm::normalize(q);
    MarkWorldDirty();
  }
  glm::vec3 LocalScale() const { return m_localScale; }
  void SetLocalScale(const glm::vec3& s) {
    m_localScale = s;
    MarkWorldDirty();
  }
  glm::vec3 LocalEulerAngles() const;
  void SetLocalEulerAngles(const glm::vec3& degrees);

  glm::vec3 Position() const;
  void SetPosition(const glm::vec3& p);
  glm::quat Rotation() const;
  void SetRotation(const glm::quat& q);
  glm::vec3 EulerAngles() const;
  void SetEulerAngles(const glm::vec3& degrees);
  glm::vec3 LossyScale() const;

  glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }
  glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }

  glm::mat4 LocalToWorldMatrix() const;
  glm::vec3 TransformPoint(const glm::vec3& local) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
  glm::vec3 TransformDirection(const glm::vec3& local) const { return Rotation() * local; }

  void Translate(const glm::vec3& worldDelta) { SetPosition(Position() + worldDelta); }
  void RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees);
  // Turns the forward axis towards the target, keeping up near worldUp.
  void LookAt(const glm::vec3& target, const glm::vec3& worldUp = glm::vec3(0, 1, 0));

  // Hierarchy.
  Transform* Parent() const { return m_parent; }
  // With worldPositionStays the world pose is kept; otherwise the local pose.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  std::size_t ChildCount() const { return m_children.size(); }
  Transform* GetChild(std::size_t index) const;
  const std::vector<Transform*>& Children() const { return m_children; }
  // A direct child by name, or a path of names joined by '/'.
  Transform* Find(std::string_view path) const;
  // The first descendant with this name, depth first in child order.
  Transform* FindDescendant(std::string_view name) const;
  std::size_t SiblingIndex() const;
  void SetSiblingIndex(std::size_t index);
  void SetAsLastSibling();
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  bool IsChildOf(const Transform& ancestor) const;
  Transform& Root();

  static glm::quat EulerToQuat(const glm::vec3& degrees);
  static glm::vec3 QuatToEuler(const glm::quat& q);

 protected:
  // Widgets recompute their rectangles when they move in the hierarchy.
  virtual void OnParentChanged() {}

 private:
  friend class World;
  void DetachFromParent();

  glm::vec3 m_localPosition{0.f};
  glm::quat m_localRotation{1.f, 0.f, 0.f, 0.f};
  glm::vec3 m_localScale{1.f};
  // The world matrix is kept until this transform or one above it changes;
  // a dirty transform always has dirty descendants, so marking can stop at
  // one that is dirty already.
  void MarkWorldDirty();
  mutable glm::mat4 m_worldMatrix{1.f};
  mutable bool m_worldDirty = true;
  mutable glm::vec3 m_lossyScale{1.f};  // kept like the world matrix
  mutable bool m_lossyScaleDirty = true;
  Transform* m_parent = nullptr;        // hierarchy links, kept in step by the world
  std::vector<Transform*> m_children;
};

}  // namespace engine
