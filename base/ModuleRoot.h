#pragma once
#include <string_view>

#include "engine/core/object/Component.h"
#include "engine/core/object/Object.h"

namespace riftguard {

// The persistent root of the shell's long-lived components (timers, scene
// loading, ads, language, audio): one instance of the "Prefab/Module"
// template, kept across scene loads. Put it first on its object, so that a
// duplicate goes before its sibling components are created.
class ModuleRoot : public engine::Component {
 public:
  static constexpr std::string_view kTemplatePath = "Prefab/Module";
  static constexpr std::string_view kObjectName = "Module";

  // The module root, made from its template on first use (the object is
  // renamed "Module"); null when the template is missing.
  static ModuleRoot* Singleton();

 protected:
  // A second module root destroys its object at once: when added with
  // AddComponent it is gone before that call returns.
  void OnCreate() override;
  void OnDestroy() override;

 private:
  static inline engine::Handle<ModuleRoot> s_instance;
};

}  // namespace riftguard
