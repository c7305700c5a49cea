// The world's scene loading: scenes are built by registered builders and
// switched at the end of a frame.
#include <algorithm>

#include "engine/core/app/Log.h"
#include "engine/core/object/World.h"

namespace engine {

// --- Scenes ----------------------------------------------------------------

void World::RegisterScene(const std::string& name, SceneBuilder builder) {
  // Registering a name again replaces its earlier builder.
  m_sceneBuilders[name] = std::move(builder);
}

// Only queues the request. An unknown name is noticed in RunSceneSwitch, which marks the operation
// failed and done, so callers should look at both flags.
std::shared_ptr<SceneOperation> World::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  auto op = std::make_shared<SceneOperation>();
  op->m_sceneName = name;
  op->m_mode = mode;
  m_sceneOps.push_back(op);
  return op;
}

std::shared_ptr<SceneOperation> World::UnloadSceneAsync(const std::string& name) {
  auto op = std::make_shared<SceneOperation>();
  op->m_sceneName = name;
  op->m_unload = true;
  m_sceneOps.push_back(op);
  return op;
}

Scene* World::SceneByName(std::string_view name) const {
  for (const auto& s : m_scenes)
    if (!s->IsPersistent() && s->Name() == name) return s.get();
  return nullptr;
}

std::vector<Scene*> World::LoadedScenes() const {
  std::vector<Scene*> scenes;
  for (const auto& s : m_scenes)
    if (!s->IsPersistent()) scenes.push_back(s.get());
  return scenes;
}

void World::RunSceneSwitch() {
  // Operations run one after another; a load takes two frames to reach 0.9
  // and switches at the end of a frame once its activation is allowed.
  while (!m_sceneOps.empty()) {
    SceneOperation& op = *m_sceneOps.front();
    if (op.m_unload) {
      Scene* scene = SceneByName(op.m_sceneName);
      if (!scene) {
        LogError("cannot unload a scene that is not loaded: " + op.m_sceneName);
        op.m_failed = true;
      } else {
        // Objects hold a plain pointer to their scene, so they are destroyed before the scene
        // itself is erased.
        for (GameObject* root : RootObjects(*scene)) DestroyImmediate(*root);
        FreeDestroyed();
        // Compared before the erase, while the pointer still refers to a live scene.
        const bool wasActive = scene == m_activeScene;
        std::erase_if(m_scenes, [scene](const auto& s) { return s.get() == scene; });
        if (wasActive) {
          auto loaded = LoadedScenes();
          // There must be an active scene for new root objects, so an Empty one is made when the
          // last scene goes.
          if (loaded.empty()) {
            m_scenes.push_back(std::make_unique<Scene>(m_nextSceneHandle++, "Empty", false));
            loaded.push_back(m_scenes.back().get());
          }
          m_activeScene = loaded.front();
        }
      }
      op.m_progress = 1.f;
      op.m_done = true;
      m_sceneOps.erase(m_sceneOps.begin());
      // Unloads and failed loads finish within this call, and the next operation gets its turn in
      // the same frame.
      continue;
    }
    if (!HasScene(op.m_sceneName)) {
      LogError("unknown scene: " + op.m_sceneName);
      op.m_failed = true;
      op.m_progress = 1.f;
      op.m_done = true;
      m_sceneOps.erase(m_sceneOps.begin());
      continue;
    }
    if (op.m_progress < 0.9f) {
      // Starting from 0, the first call gives 0.45 and the second 0.9, so the third is the
      // earliest that can switch.
      op.m_progress = std::min(0.9f, op.m_progress + 0.45f);
      return;
    }
    // A load waiting for permission also holds up the operations queued behind it.
    if (!op.m_allowActivation) return;
    // The queue may hold the last reference to the operation, and op refers into it, so this copy
    // keeps it alive through the switch.
    auto keepAlive = m_sceneOps.front();
    m_sceneOps.erase(m_sceneOps.begin());
    SwitchScene(op);
    return;  // one scene switch per frame
  }
}

void World::SwitchScene(SceneOperation& op) {
  if (op.m_mode == LoadSceneMode::Single) {
    for (Scene* scene : LoadedScenes())
      for (GameObject* root : RootObjects(*scene)) DestroyImmediate(*root);
    FreeDestroyed();
    std::erase_if(m_scenes, [](const auto& s) { return !s->IsPersistent(); });
  }
  m_scenes.push_back(std::make_unique<Scene>(m_nextSceneHandle++, op.m_sceneName, false));
  // In Single mode the old active scene has just been deleted, so there is nothing to go back to.
  Scene* previousActive = op.m_mode == LoadSceneMode::Single ? nullptr : m_activeScene;
  // The new scene is active while the builder runs, because that is where parentless objects go.
  // An additive load restores the previous one afterwards.
  m_activeScene = m_scenes.back().get();
  // Copied, so a builder that registers its own scene name again does not replace the function
  // while it is running.
  const SceneBuilder builder = m_sceneBuilders[op.m_sceneName];
  // The builder's objects run their creation hooks once the scene is whole.
  ++m_buildDepth;
  builder(*this);
  // Creation hooks run here while the new scene is still active, so root objects they create also
  // land in it.
  EndBuild();
  if (previousActive) m_activeScene = previousActive;
  // Marked done last, so hooks run during the switch still see the operation as unfinished.
  op.m_progress = 1.f;
  op.m_done = true;
}

}  // namespace engine
