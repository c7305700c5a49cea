#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/object/GameObject.h"
#include "engine/core/object/Scene.h"
#include "engine/core/object/Services.h"
#include "engine/core/time/Routine.h"
#include "engine/core/time/Time.h"

namespace engine {

// Builds a copy of a template under the given parent (may be null) and
// returns its root.
using TemplateBuilder = std::function<GameObject&(World&, Transform* parent)>;

// The object world of one running game: every game object, the loaded
// scenes, frame time and routines. Single-threaded.
class World {
 public:
  explicit World(IClock& clock);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  Time& GetTime() { return m_time; }
  const Time& GetTime() const { return m_time; }
  RoutineScheduler& Routines() { return m_routines; }
  // False when frames are never drawn (batch runs): looks that only move
  // drawn pieces may skip their work, as long as they keep the battle's
  // state as it would be. Set before objects are made (the application does):
  // pure looks made in an undrawn world stay out of its late updates.
  bool Drawing() const { return m_drawing; }
  void SetDrawing(bool drawing) { m_drawing = drawing; }
  Services& GetServices() { return m_services; }
  template <class T>
  T* Service() const {
    return m_services.Get<T>();
  }

  // --- Objects ---------------------------------------------------------
  // New objects go into the active scene (or the parent's scene).
  GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
  template <class TransformT>
  GameObject& CreateGameObjectWith(std::string name, Transform* parent = nullptr);

  // Runs a template builder; the hooks of everything it creates run once the
  // whole copy exists, so components can find their siblings and children.
  GameObject& Instantiate(const TemplateBuilder& builder, Transform* parent = nullptr);
  // Copies a live object with its children and components. References that
  // components hold to other objects are copied as they are.
  GameObject& Clone(const GameObject& original, Transform* parent = nullptr);

  // Deferred to the end of the frame; hooks run then.
  void Destroy(GameObject& object);
  void Destroy(Component& component);
  void DestroyImmediate(GameObject& object);
  void DestroyImmediate(Component& component);

  // First active object with this name in creation order, across the loaded
  // scenes and the persistent scene.
  GameObject* Find(std::string_view name) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
  // Moves a root object (and its children) into the persistent scene.
  void KeepAcrossLoads(GameObject& object);
  std::vector<GameObject*> RootObjects(const Scene& scene) const;
  std::size_t ObjectCount() const;
  // The order FindObjectsOfType walks: objects by creation, then an
  // object's components in their order.
  static bool CreatedBefore(const Component& a, const Component& b);

  // --- Scenes ----------------------------------------------------------
  void RegisterScene(const std::string& name, SceneBuilder builder);
  bool HasScene(const std::string& name) const { return m_sceneBuilders.count(name) > 0; }
  // Loads at the end of this frame (the switch step).
  std::shared_ptr<SceneOperation> LoadSceneAsync(const std::string& name,
                                                 LoadSceneMode mode = LoadSceneMode::Single);
  std::shared_ptr<SceneOperation> UnloadSceneAsync(const std::string& name);
  Scene& ActiveScene() const { return *m_activeScene; }
  Scene& PersistentScene() const { return *m_persistentScene; }
  Scene* SceneByName(std::string_view name) const;
  std::vector<Scene*> LoadedScenes() const;

  // --- Frame steps, called in this order by the application -----------
  void BeginFrame() { m_time.BeginFrame(); }
  void RunPendingStarts();
  void RunUpdates();
  void RunRoutines() { m_routines.RunFrameStep(); }
  void RunLateUpdates();
  void RunEndOfFrameRoutines() { m_routines.RunEndOfFrameStep(); }
  void ProcessDestroys();
  void RunSceneSwitch();

  // --- Application events, delivered to every created component --------
  void BroadcastFocus(bool hasFocus);
  void BroadcastPause(bool paused);
  void BroadcastQuit();

  // Destroys every object, persistent ones included.
  void Clear();

 private:
  friend class GameObject;
  friend class Component;
  friend class Transform;

  GameObject& NewObject(std::string name, std::unique_ptr<Transform> transform, Transform* parent);
  void OnComponentAttached(Component& component);
  void OnReparented(GameObject& object, bool wasActiveInHierarchy);
  void SetSceneRecursive(GameObject& object, Scene* scene);
  void Activate(GameObject& root);    // creates pending components, enables
  void Deactivate(GameObject& root);  // disables, stops routines
  void CreateAndEnable(Component& c);
  void QueueStart(Component& c);
  void TearDown(GameObject& object);
  void TearDown(Component& component);
  void FreeDestroyed();
  void SwitchScene(SceneOperation& op);
  void EndBuild();
  template <class F>
  void ForEachCreated(F&& f);
  template <class F>
  void ForEachUpdatable(const std::vector<ObjectId>& order, F&& f);

  Time m_time;
  bool m_drawing = true;
  RoutineScheduler m_routines;
  Services m_services;
  std::vector<std::unique_ptr<GameObject>> m_objects;  // creation order
  std::vector<ObjectId> m_componentOrder;               // creation order
  std::vector<ObjectId> m_updateOrder;                  // the ones with an Update, creation order
  std::vector<ObjectId> m_lateUpdateOrder;              // the ones with a LateUpdate, creation order
  std::vector<std::uint32_t> m_scenePass;               // ForEachUpdatable's second walk, kept for its capacity
  std::vector<ObjectId> m_startQueue;
  std::vector<ObjectId> m_destroyQueue;
  bool m_hasTornDown = false;

  std::unordered_map<std::string, SceneBuilder> m_sceneBuilders;
  std::vector<std::unique_ptr<Scene>> m_scenes;  // persistent first
  Scene* m_persistentScene = nullptr;
  Scene* m_activeScene = nullptr;
  int m_nextSceneHandle = 1;
  std::vector<std::shared_ptr<SceneOperation>> m_sceneOps;

  int m_buildDepth = 0;
  std::vector<ObjectId> m_built;  // objects created inside the current build
};

template <class TransformT>
GameObject& World::CreateGameObjectWith(std::string name, Transform* parent) {
  static_assert(std::is_base_of_v<Transform, TransformT>);
  auto transform = std::make_unique<TransformT>();
  Component::SetClonerFor<TransformT>(*transform);
  return NewObject(std::move(name), std::move(transform), parent);
}

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
  for (const auto& o : m_objects) {
    if (!o || o->m_destroying || (!includeInactive && !o->ActiveInHierarchy())) continue;
    if (T* c = o->GetComponent<T>()) return c;
  }
  return nullptr;
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> out;
  for (const auto& o : m_objects) {
    if (!o || o->m_destroying || (!includeInactive && !o->ActiveInHierarchy())) continue;
    for (T* c : o->GetComponents<T>()) out.push_back(c);
  }
  return out;
}

}  // namespace engine
