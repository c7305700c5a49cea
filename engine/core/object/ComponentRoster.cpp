/*
 * Keeps a vector of component pointers free of duplicates by inserting each new one at its place
 * under World::CreatedBefore, so readers need no sort.
 */
#include "engine/core/object/ComponentRoster.h"

#include <algorithm>

#include "engine/core/object/GameObject.h"
#include "engine/core/object/World.h"

namespace engine {

void ComponentRoster::Add(Component& component) {
  if (Contains(component)) return;
  const auto at = std::upper_bound(m_members.begin(), m_members.end(), &component,
                                   [](const Component* a, const Component* b) { return World::CreatedBefore(*a, *b); });
  m_members.insert(at, &component);
}

// Erasing keeps the others in order; a component that is not listed changes nothing.
void ComponentRoster::Remove(const Component& component) { std::erase(m_members, &component); }

bool ComponentRoster::Contains(const Component& component) const {
  return std::find(m_members.begin(), m_members.end(), &component) != m_members.end();
}

}  // namespace engine
