#pragma once
#include <functional>
#include <string>

#include "engine/core/object/Component.h"
#include "engine/core/object/Scene.h"
#include "base/Multicast.h"

namespace riftguard {

using LoadSceneMode = engine::LoadSceneMode;

// Every scene change after the first goes through here, so the shell can
// keep its global pop-ups alive across the change. Lives on the module root.
class SceneLoader : public engine::Component {
 public:
  static inline SceneLoader* Instance = nullptr;
  static inline Multicast<> OnLoadSceneStart;
  static inline Multicast<> OnLoadSceneComplete;

  // Invokes OnLoadSceneStart, releases unused resources, loads the scene,
  // then calls onComplete and OnLoadSceneComplete once it is done.
  void LoadSceneAsync(const std::string& sceneName, LoadSceneMode mode, std::function<void()> onComplete = {});
  void UnloadSceneAsync(const std::string& sceneName, std::function<void()> onComplete = {});

 protected:
  void OnCreate() override { Instance = this; }
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }
};

}  // namespace riftguard
