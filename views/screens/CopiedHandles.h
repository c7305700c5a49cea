#pragma once
#include <cstddef>
#include <type_traits>
#include <vector>

#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"

namespace riftguard {

// A copied object keeps the references of the original's components; these
// move a reference that pointed into the original's branch to the same
// place in the copy's branch. A reference outside the branch is cleared.
inline engine::Transform* SamePlaceIn(const engine::Transform& originalRoot, engine::Transform& copyRoot,
                                      const engine::Transform& target) {
  std::vector<std::size_t> path;
  for (const engine::Transform* t = &target; t != &originalRoot; t = t->Parent()) {
    if (!t) return nullptr;
    path.push_back(t->SiblingIndex());
  }
  engine::Transform* at = &copyRoot;
  for (auto it = path.rbegin(); it != path.rend() && at; ++it) at = at->GetChild(*it);
  return at;
}

template <class T>
void MoveToCopy(engine::Handle<T>& handle, const engine::Transform& originalRoot, engine::Transform& copyRoot) {
  const T* target = handle.Get();
  if (!target) return;
  engine::Transform* at = SamePlaceIn(originalRoot, copyRoot, target->GetTransform());
  if constexpr (std::is_same_v<T, engine::GameObject>)
    handle = engine::Handle<T>(at ? &at->GetGameObject() : nullptr);
  else
    handle = engine::Handle<T>(at ? at->GetGameObject().template GetComponent<T>() : nullptr);
}

template <class T>
void MoveToCopy(std::vector<engine::Handle<T>>& handles, const engine::Transform& originalRoot,
                engine::Transform& copyRoot) {
  for (engine::Handle<T>& handle : handles) MoveToCopy(handle, originalRoot, copyRoot);
}

}  // namespace riftguard
