/*
 * Ties an object's components and active state to its world. The object owns its components, and
 * keeps a flag telling whether it and its ancestors are active. SetActive refreshes that flag down
 * the tree first, then tells the world, and only if the outcome changed.
 */
#include "engine/core/object/GameObject.h"

#include "engine/core/object/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name, std::unique_ptr<Transform> transform)
    : m_world(&world), m_name(std::move(name)), m_transform(transform.get()) {
  m_transform->m_gameObject = this;
  m_components.push_back(std::move(transform));
}

GameObject::~GameObject() {
  // Components go first, newest first, while the object is still whole.
  while (!m_components.empty()) m_components.pop_back();
}

bool GameObject::ActiveInHierarchy() const { return m_activeInHierarchy; }

void GameObject::RefreshActiveInHierarchy() {
  const Transform* parent = m_transform->Parent();
  // The parent's kept flag already accounts for its own ancestors, so one step up is enough,
  // provided parents are refreshed before children.
  const bool now = m_activeSelf && (!parent || parent->GetGameObject().m_activeInHierarchy);
  if (now == m_activeInHierarchy) return;  // the objects below already agree with this one
  m_activeInHierarchy = now;
  for (Transform* child : m_transform->Children()) child->GetGameObject().RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
  if (m_activeSelf == active || m_destroying) return;
  const bool was = ActiveInHierarchy();
  m_activeSelf = active;
  RefreshActiveInHierarchy();
  const bool now = ActiveInHierarchy();
  // Under an inactive parent both values are false, so only the object's own flag changes and the
  // world is not called.
  if (was && !now) m_world->Deactivate(*this);
  if (!was && now) m_world->Activate(*this);
}

GameObject* GameObject::Parent() const {
  return m_transform->Parent() ? &m_transform->Parent()->GetGameObject() : nullptr;
}

Scene& GameObject::GetScene() const { return *m_scene; }

Component& GameObject::Attach(std::unique_ptr<Component> component) {
  component->m_gameObject = this;
  Component& ref = *component;
  m_components.push_back(std::move(component));
  m_world->OnComponentAttached(ref);
  return ref;
}

void GameObject::RemoveComponent(Component& component) { m_world->Destroy(component); }

}  // namespace engine
