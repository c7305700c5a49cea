#pragma once
#include <vector>

#include "engine/core/object/Component.h"

namespace engine {

// The enabled components of one kind, kept by the components themselves
// (added when enabled, removed when disabled or destroyed) in the world's
// creation order: objects in creation order, an object's components in
// their order. Systems read it every frame instead of walking the world.
class ComponentRoster {
 public:
  void Add(Component& component);
  void Remove(const Component& component);
  bool Contains(const Component& component) const;

  // Members that are still active and enabled, cast to their kind.
  template <class T>
  std::vector<T*> ActiveMembers() const {
    std::vector<T*> out;
    out.reserve(m_members.size());
    for (Component* c : m_members)
      if (c->IsActiveAndEnabled()) out.push_back(static_cast<T*>(c));
    return out;
  }
  std::size_t Size() const { return m_members.size(); }

 private:
  std::vector<Component*> m_members;
};

}  // namespace engine
