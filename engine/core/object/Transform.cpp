/*
 * Keeps a local pose for each object in a parent-child tree and works out world poses from it on
 * demand. Setters store only local values and mark the cached world matrix and world scale stale
 * down the subtree; the next read rebuilds them from the parents downwards. World-space setters
 * convert through the parent first, so position, rotation and scale are always held relative to
 * it. Reparenting reads the world pose, relinks the tree, restores the pose if asked and then
 * tells the world.
 */
#include "engine/core/object/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/object/GameObject.h"
#include "engine/core/object/World.h"

namespace engine {
namespace {
// fmod keeps the sign, so -90 becomes 270, while 725 becomes 5.
float Normalize360(float degrees) {
  float d = std::fmod(degrees, 360.f);
  if (d < 0.f) d += 360.f;
  // Rounding noise must not turn 0 into 359.99994.
  if (d >= 360.f - 1e-4f) d = 0.f;
  return d;
}
}  // namespace

// Parent, children and caches are not copied: the copy starts as an unlinked root with the same
// local pose and both caches stale.
Transform::Transform(const Transform& other)
    : Component(other),
      m_localPosition(other.m_localPosition),
      m_localRotation(other.m_localRotation),
      m_localScale(other.m_localScale) {}

Transform::~Transform() = default;

glm::quat Transform::EulerToQuat(const glm::vec3& degrees) {
  const glm::vec3 r = glm::radians(degrees);
  // Most turns are about z alone; a turn of +0 is exactly the identity, so
  // skipping its sine and cosine changes no bit of the result.
  const auto turn = [](float radians, const glm::vec3& axis) {
    // A turn of -0 takes the full path, because its sine is -0 and the bits would differ from the
    // identity's.
    return radians == 0.f && !std::signbit(radians) ? glm::quat(1.f, 0.f, 0.f, 0.f) : glm::angleAxis(radians, axis);
  };
  const glm::quat qx = turn(r.x, glm::vec3(1, 0, 0));
  const glm::quat qy = turn(r.y, glm::vec3(0, 1, 0));
  const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  return glm::normalize(qy * qx * qz);  // z is applied first, then x, then y
}

// Angles may read back as another triple for the same rotation, since asin keeps x within 90
// degrees of 0: (100, 0, 0) returns as (80, 180, 180).
glm::vec3 Transform::QuatToEuler(const glm::quat& q) {
  // For R = Ry * Rx * Rz: R[2][1] (column 2, row 1) = -sin(x).
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // Rounding can push the element slightly past 1, where asin would give NaN.
  const float sx = std::clamp(-m[2][1], -1.f, 1.f);
  float x = std::asin(sx);
  float y, z;
  // Near x = 90 or -90 the elements used for z shrink to noise and only a combination of y and z
  // is defined. At x = 90 that is y - z, so (90, 50, 20) reads back as (90, 30, 0).
  if (std::abs(sx) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: fold the whole turn into y.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.f;
  }
  return {Normalize360(glm::degrees(x)), Normalize360(glm::degrees(y)), Normalize360(glm::degrees(z))};
}

glm::vec3 Transform::LocalEulerAngles() const { return QuatToEuler(m_localRotation); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
  m_localRotation = EulerToQuat(degrees);
  MarkWorldDirty();
}

// The two caches refresh separately, so stopping needs both flags: after a read of the matrix
// alone, the scale flag is still set, yet the next change must reach the children's matrices.
void Transform::MarkWorldDirty() {
  // A dirty transform's descendants are all dirty: working one out works
  // its parents out first.
  if (m_worldDirty && m_lossyScaleDirty) return;
  m_worldDirty = true;
  m_lossyScaleDirty = true;
  for (Transform* child : m_children) child->MarkWorldDirty();
}

glm::mat4 Transform::LocalToWorldMatrix() const {
  if (m_worldDirty) {
    const glm::mat4 local = glm::translate(glm::mat4(1.f), m_localPosition) * glm::mat4_cast(m_localRotation) *
                            glm::scale(glm::mat4(1.f), m_localScale);
    m_worldMatrix = m_parent ? m_parent->LocalToWorldMatrix() * local : local;
    m_worldDirty = false;
  }
  return m_worldMatrix;
}

// An object's own rotation and scale cannot move its origin, so only the parent's matrix is
// needed.
glm::vec3 Transform::Position() const {
  return m_parent ? m_parent->TransformPoint(m_localPosition) : m_localPosition;
}

void Transform::SetPosition(const glm::vec3& p) {
  m_localPosition = m_parent ? m_parent->InverseTransformPoint(p) : p;
  MarkWorldDirty();
}

glm::quat Transform::Rotation() const {
  return m_parent ? m_parent->Rotation() * m_localRotation : m_localRotation;
}

void Transform::SetRotation(const glm::quat& q) {
  // With the parent turned 30 degrees about z and a wanted world turn of 90, the stored local turn
  // is 60.
  m_localRotation = glm::normalize(m_parent ? glm::inverse(m_parent->Rotation()) * q : q);
  MarkWorldDirty();
}

glm::vec3 Transform::EulerAngles() const { return QuatToEuler(Rotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(EulerToQuat(degrees)); }

// A per-axis product that ignores rotation: under a parent scaled (2, 1, 1), a child turned 90
// degrees about z still reports (2, 1, 1).
glm::vec3 Transform::LossyScale() const {
  if (m_lossyScaleDirty) {
    m_lossyScale = m_parent ? m_parent->LossyScale() * m_localScale : m_localScale;
    m_lossyScaleDirty = false;
  }
  return m_lossyScale;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
  return glm::vec3(LocalToWorldMatrix() * glm::vec4(local, 1.f));
}

// Needs an invertible matrix, so no scale in the chain may be zero on an axis.
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
  return glm::vec3(glm::inverse(LocalToWorldMatrix()) * glm::vec4(world, 1.f));
}

void Transform::RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
  const glm::quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
  SetPosition(point + q * (Position() - point));
  SetRotation(q * Rotation());
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
  const glm::vec3 toTarget = target - Position();
  if (glm::length(toTarget) < 1e-6f) return;
  const glm::vec3 z = glm::normalize(toTarget);
  glm::vec3 x = glm::cross(worldUp, z);
  if (glm::length(x) < 1e-6f) x = glm::cross(glm::vec3(0, 0, 1) == z ? glm::vec3(1, 0, 0) : glm::vec3(0, 0, 1), z);
  x = glm::normalize(x);
  // The cross product of two perpendicular unit vectors is already unit length, and this order
  // keeps the basis right-handed, as quat_cast requires.
  const glm::vec3 y = glm::cross(z, x);
  SetRotation(glm::quat_cast(glm::mat3(x, y, z)));
}

void Transform::DetachFromParent() {
  if (!m_parent) return;
  auto& siblings = m_parent->m_children;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  m_parent = nullptr;
  GetGameObject().RefreshActiveInHierarchy();
  m_worldDirty = false;  // so that marking reaches every descendant
  MarkWorldDirty();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == m_parent) return;
  if (parent && (parent == this || parent->IsChildOf(*this))) return;  // no cycles
  // Read the world pose and active state before detaching; afterwards the old parent no longer
  // contributes to them.
  const glm::vec3 worldPos = Position();
  const glm::quat worldRot = Rotation();
  const glm::vec3 worldScale = LossyScale();
  const bool wasActive = GetGameObject().ActiveInHierarchy();
  DetachFromParent();
  m_parent = parent;
  if (parent) parent->m_children.push_back(this);
  GetGameObject().RefreshActiveInHierarchy();
  m_worldDirty = false;  // so that marking reaches every descendant
  MarkWorldDirty();
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    const glm::vec3 parentScale = parent ? parent->LossyScale() : glm::vec3(1.f);
    // A world scale of 2 under a parent scale of -4 gives -0.5; the floor avoids dividing by zero.
    m_localScale = worldScale / glm::max(glm::abs(parentScale), glm::vec3(1e-6f)) * glm::sign(parentScale);
    MarkWorldDirty();
  }
  GetWorld().OnReparented(GetGameObject(), wasActive);
  OnParentChanged();
}

Transform* Transform::GetChild(std::size_t index) const {
  return index < m_children.size() ? m_children[index] : nullptr;
}

// Takes the first matching child at each level and never backtracks: with two children named "a",
// "a/b" searches only the first. An empty path gives null.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* child : current->m_children)
      if (child->Name() == part) {
        next = child;
        break;
      }
    if (!next) return nullptr;
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return current == this ? nullptr : const_cast<Transform*>(current);
}

Transform* Transform::FindDescendant(std::string_view name) const {
  for (Transform* child : m_children) {
    if (child->Name() == name) return child;
    if (Transform* found = child->FindDescendant(name)) return found;
  }
  return nullptr;
}

std::size_t Transform::SiblingIndex() const {
  if (!m_parent) return 0;
  const auto& s = m_parent->m_children;
  return static_cast<std::size_t>(std::find(s.begin(), s.end(), this) - s.begin());
}

// The index counts positions after removal: moving a to 1 in [a, b, c] gives [b, a, c]. Larger
// values are clamped to the end, and a root is left alone.
void Transform::SetSiblingIndex(std::size_t index) {
  if (!m_parent) return;
  auto& s = m_parent->m_children;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  s.insert(s.begin() + static_cast<std::ptrdiff_t>(std::min(index, s.size())), this);
}

void Transform::SetAsLastSibling() {
  if (m_parent) SetSiblingIndex(m_parent->m_children.size());
}

// A transform is not its own child here, which is why SetParent tests for itself separately.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = m_parent; t; t = t->m_parent)
    if (t == &ancestor) return true;
  return false;
}

Transform& Transform::Root() {
  Transform* t = this;
  while (t->m_parent) t = t->m_parent;
  return *t;
}

}  // namespace engine
