/*
 * Keeps immutable, shared controllers in a map keyed by each controller's own name.
 */
#include "engine/core/anim/AnimatorControllerLibrary.h"

#include "engine/core/app/Log.h"

namespace engine {

void AnimatorControllerLibrary::Register(AnimatorController controller) {
  auto shared = std::make_shared<const AnimatorController>(std::move(controller));
  // The pointer is copied in rather than moved, because a duplicate name still needs it for the
  // warning and the replacement.
  auto [it, inserted] = m_controllers.try_emplace(shared->name, shared);
  if (!inserted) {
    LogWarning("animator controller registered twice, the last one wins: " + shared->name);
    it->second = std::move(shared);
  }
}

std::shared_ptr<const AnimatorController> AnimatorControllerLibrary::Find(std::string_view name) const {
  auto it = m_controllers.find(name);
  return it == m_controllers.end() ? nullptr : it->second;
}

}  // namespace engine
