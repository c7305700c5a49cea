#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/time/Routine.h"

namespace engine {

class World;

// A loaded scene: a named set of root objects. The world also keeps one
// persistent scene for objects that survive scene loads.
class Scene {
 public:
  Scene(int handle, std::string name, bool persistent)
      : m_handle(handle), m_name(std::move(name)), m_persistent(persistent) {}
  int Handle() const { return m_handle; }
  const std::string& Name() const { return m_name; }
  bool IsPersistent() const { return m_persistent; }

 private:
  int m_handle;
  std::string m_name;
  bool m_persistent;
};

// Builds a scene's objects when it is loaded.
using SceneBuilder = std::function<void(World&)>;

enum class LoadSceneMode { Single, Additive };

// Progress of an asynchronous scene load or unload. A load whose activation
// is held back stops at 0.9 until SetAllowSceneActivation(true).
class SceneOperation final : public IAsyncOperation {
 public:
  bool IsDone() const override { return m_done; }
  float Progress() const override { return m_progress; }
  bool AllowSceneActivation() const { return m_allowActivation; }
  void SetAllowSceneActivation(bool allow) { m_allowActivation = allow; }
  // True when the scene name was unknown; the operation still completes.
  bool Failed() const { return m_failed; }

 private:
  friend class World;
  std::string m_sceneName;
  LoadSceneMode m_mode = LoadSceneMode::Single;
  bool m_unload = false;
  bool m_allowActivation = true;
  bool m_done = false;
  bool m_failed = false;
  float m_progress = 0.f;
};

}  // namespace engine
