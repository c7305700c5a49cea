/*
 * Keeps one module root across scene loads: Singleton() builds it from the template on demand,
 * OnCreate() claims the shared handle or removes a duplicate, and OnDestroy() empties the handle
 * so that a new root can be made.
 */
#include "base/ModuleRoot.h"

#include <string>

#include "engine/core/object/GameObject.h"
#include "engine/core/object/World.h"
#include "base/ResLoader.h"

namespace riftguard {

ModuleRoot* ModuleRoot::Singleton() {
  if (ModuleRoot* existing = s_instance.Get()) return existing;
  engine::GameObject* object = ResLoader::LoadAndInstantiate(kTemplatePath);
  if (!object) return nullptr;
  // An inactive template is created later; it then finds itself already set.
  ModuleRoot& root = object->GetOrAddComponent<ModuleRoot>();
  s_instance = &root;
  object->SetName(std::string(kObjectName));
  object->GetWorld().KeepAcrossLoads(*object);
  return &root;
}

void ModuleRoot::OnCreate() {
  if (s_instance && s_instance.Get() != this) {
    GetWorld().DestroyImmediate(GetGameObject());
    return;
  }
  s_instance = this;
  GetWorld().KeepAcrossLoads(GetGameObject());
}

void ModuleRoot::OnDestroy() {
  // A duplicate's own destruction must leave the first root's handle alone.
  if (s_instance.Get() == this) s_instance.Reset();
}

}  // namespace riftguard
