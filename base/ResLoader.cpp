/*
 * Holds the loader in use and the static calls around it: the loader is made when first needed,
 * templates become objects in the running game's world, and deferred loads get a component to run
 * on.
 */
#include "base/ResLoader.h"

#include "base/GameHost.h"
#include "base/ModuleRoot.h"
#include "base/ResourcesLoader.h"

namespace riftguard {

ResLoader& ResLoader::CurrentLoader() {
  if (!s_currentLoader) s_currentLoader = std::make_unique<ResourcesLoader>();
  return *s_currentLoader;
}

void ResLoader::SetLoadMode(std::unique_ptr<ResLoader> loader) { s_currentLoader = std::move(loader); }

engine::GameObject* ResLoader::LoadAndInstantiate(std::string_view path, engine::Transform* parent) {
  const std::optional<engine::TemplateBuilder> builder = Load<engine::GameObject>(path);
  if (!builder || !*builder) return nullptr;
  return &GameHost::World().Instantiate(*builder, parent);
}

engine::Component* ResLoader::RoutineRunner() {
  // The handle reads empty once the root is destroyed, so it is then fetched anew.
  if (!s_routineRunner) s_routineRunner = ModuleRoot::Singleton();
  return s_routineRunner.Get();
}

}  // namespace riftguard
