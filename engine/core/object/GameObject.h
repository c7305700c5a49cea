#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/object/Component.h"
#include "engine/core/object/Transform.h"

namespace engine {

class Scene;
class World;

// A named node of a scene: a transform, an ordered list of components and
// ordered children. Created, found and destroyed through its World.
class GameObject : public Object {
 public:
  ~GameObject() override;
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& Name() const { return m_name; }
  void SetName(std::string name) { m_name = std::move(name); }
  int Layer() const { return m_layer; }
  void SetLayer(int layer) { m_layer = layer; }
  const std::string& Tag() const { return m_tag; }
  void SetTag(std::string tag) { m_tag = std::move(tag); }

  bool ActiveSelf() const { return m_activeSelf; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);

  Transform& GetTransform() const { return *m_transform; }
  GameObject* Parent() const;
  World& GetWorld() const { return *m_world; }
  Scene& GetScene() const;
  // Still in the world and not yet being torn down.
  bool IsAlive() const { return !m_destroying; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  T& GetOrAddComponent();
  template <class T>
  std::vector<T*> GetComponents() const;
  // This object first, then its parents.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  // This object first, then its descendants depth first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // Removed at the end of the frame, like Destroy.
  void RemoveComponent(Component& component);
  const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

 private:
  friend class World;
  friend class Transform;
  GameObject(World& world, std::string name, std::unique_ptr<Transform> transform);
  // Recomputes the kept answer of ActiveInHierarchy here and below, after
  // this object's own flag or its parent changed.
  void RefreshActiveInHierarchy();
  Component& Attach(std::unique_ptr<Component> component);

  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

  World* m_world;
  std::string m_name;
  std::string m_tag;
  int m_layer = 0;
  bool m_activeSelf = true;
  bool m_activeInHierarchy = true;  // kept, since every frame asks it of every component
  bool m_destroying = false;
  bool m_underConstruction = false;  // built inside a template; hooks wait for the end
  Scene* m_scene = nullptr;
  std::size_t m_index = 0;  // slot in the world's object list
  Transform* m_transform;  // also m_components[0]
  std::vector<std::unique_ptr<Component>> m_components;
};

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>);
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  Component::SetClonerFor<T>(*component);
  return static_cast<T&>(Attach(std::move(component)));
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : m_components)
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
T& GameObject::GetOrAddComponent() {
  if (T* existing = GetComponent<T>()) return *existing;
  return AddComponent<T>();
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : m_components)
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (const Transform* t = m_transform; t; t = t->Parent()) {
    const GameObject& go = t->GetGameObject();
    if (!includeInactive && !go.ActiveInHierarchy()) continue;
    if (T* found = go.GetComponent<T>()) return found;
  }
  return nullptr;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
  if (!includeInactive && !ActiveInHierarchy()) return;
  for (const auto& c : m_components) {
    if (auto* t = dynamic_cast<T*>(c.get())) {
      out.push_back(t);
      if (firstOnly) return;
    }
  }
  for (Transform* child : m_transform->Children()) {
    child->GetGameObject().CollectInChildren(out, includeInactive, firstOnly);
    if (firstOnly && !out.empty()) return;
  }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren(out, includeInactive, true);
  return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren(out, includeInactive, false);
  return out;
}

}  // namespace engine
