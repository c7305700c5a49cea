/*
 * Runs scene loads and unloads as routines on this component: each starts the world's operation,
 * and WaitThen() checks it once a frame until it is done. Only loads are announced to the static
 * listener lists.
 */
#include "base/SceneLoader.h"

#include "engine/core/object/World.h"
#include "engine/core/resources/ResourceStore.h"

namespace riftguard {
namespace {

engine::Routine WaitThen(std::shared_ptr<engine::SceneOperation> op, std::function<void()> onComplete,
                         bool announce) {
  while (!op->IsDone()) co_await engine::NextFrame{};
  // The caller's own callback comes first, so the listeners find its work already done.
  if (onComplete) onComplete();
  if (announce) SceneLoader::OnLoadSceneComplete.Invoke();
}

}  // namespace

void SceneLoader::LoadSceneAsync(const std::string& sceneName, LoadSceneMode mode, std::function<void()> onComplete) {
  OnLoadSceneStart.Invoke();
  if (auto* resources = GetWorld().Service<engine::ResourceStore>()) resources->UnloadUnused();
  StartRoutine(WaitThen(GetWorld().LoadSceneAsync(sceneName, mode), std::move(onComplete), true));
}

void SceneLoader::UnloadSceneAsync(const std::string& sceneName, std::function<void()> onComplete) {
  StartRoutine(WaitThen(GetWorld().UnloadSceneAsync(sceneName), std::move(onComplete), false));
}

}  // namespace riftguard
