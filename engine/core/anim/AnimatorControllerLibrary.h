#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/anim/AnimatorController.h"

namespace engine {

// Controllers by name, so templates can name the controller a model uses.
// Usually registered as a world service by the application.
class AnimatorControllerLibrary {
 public:
  // A second controller with the same name replaces the first (with a
  // warning); animators already using the old one keep it.
  void Register(AnimatorController controller);
  // Null when no controller has this name.
  std::shared_ptr<const AnimatorController> Find(std::string_view name) const;
  std::size_t Count() const { return m_controllers.size(); }

 private:
  std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> m_controllers;
};

}  // namespace engine
