#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/object/Object.h"
#include "engine/core/time/Routine.h"

namespace engine {

class GameObject;
class Transform;
class World;

// Behaviour attached to a game object. The hooks run in this life order:
// OnCreate (when the object is first active), OnEnable, OnStart (before the
// component's first update), Update / LateUpdate every frame while enabled
// and active, OnDisable, OnDestroy. The application hooks reach every
// created component.
class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other);  // copies settings, never identity or life state
  Component& operator=(const Component&) = delete;
  ~Component() override = default;

  GameObject& GetGameObject() const { return *m_gameObject; }
  Transform& GetTransform() const;
  World& GetWorld() const;
  const std::string& Name() const;

  bool Enabled() const { return m_enabled; }
  void SetEnabled(bool enabled);
  // Enabled, created and on an object that is active in the hierarchy.
  bool IsActiveAndEnabled() const;

  // Routines belong to this component: they stop when it is destroyed or its
  // object is deactivated.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  Component* AsComponent() override { return this; }

  // This component as a T, or null. Answers like dynamic_cast, but each
  // kind of component is asked that only once per T; after that it is a
  // short lookup, cheap enough for type queries on every frame.
  template <class T>
  T* As();
  template <class T>
  const T* As() const {
    return const_cast<Component*>(this)->As<T>();
  }

 public:
  // False for kinds that never do per-frame work (transforms, plain
  // renderers, colliders): the world then skips them in its update walks,
  // which matters when every unit is drawn from dozens of pieces. A kind
  // that says false must not override Update or LateUpdate.
  virtual bool UsesFrameUpdates() const { return true; }
  // Finer: a kind with only one of the two hooks says false for the other,
  // and the world leaves it out of that walk. Such a kind must not override
  // the hook it declines.
  virtual bool UsesUpdate() const { return UsesFrameUpdates(); }
  virtual bool UsesLateUpdate() const { return UsesFrameUpdates(); }

 protected:
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnStart() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDestroy() {}
  virtual void OnFocusChanged(bool /*hasFocus*/) {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnQuit() {}

 private:
  friend class GameObject;
  friend class World;
  // One address per concrete kind of component.
  using KindKey = const void*;
  template <class T>
  static KindKey KeyOf() {
    static const char key = 0;
    return &key;
  }

  template <class T>
  static void SetClonerFor(Component& c) {
    c.m_kind = KeyOf<T>();
    if constexpr (std::is_copy_constructible_v<T>)
      c.m_cloner = [](const Component& original) -> std::unique_ptr<Component> {
        return std::make_unique<T>(static_cast<const T&>(original));
      };
  }
  using Cloner = std::unique_ptr<Component> (*)(const Component&);

  GameObject* m_gameObject = nullptr;
  Cloner m_cloner = nullptr;
  KindKey m_kind = nullptr;  // null when made outside AddComponent; As then asks dynamic_cast
  bool m_enabled = true;
  bool m_created = false;
  bool m_started = false;
  bool m_startQueued = false;
  bool m_destroying = false;
};

template <class T>
T* Component::As() {
  if constexpr (!std::is_base_of_v<Component, T>) {
    return dynamic_cast<T*>(this);
  } else {
    if (m_kind == KeyOf<std::remove_cv_t<T>>()) return static_cast<T*>(this);
    if (!m_kind) return dynamic_cast<T*>(this);
    // What dynamic_cast said of each kind met so far; per thread, so
    // parallel worlds never share it.
    thread_local std::vector<std::pair<KindKey, bool>> verdicts;
    for (const auto& [kind, isT] : verdicts)
      if (kind == m_kind) return isT ? static_cast<T*>(this) : nullptr;
    T* answer = dynamic_cast<T*>(this);
    verdicts.emplace_back(m_kind, answer != nullptr);
    return answer;
  }
}

template <class T>
T* ObjectAs(Object* object) {
  if (!object) return nullptr;
  if constexpr (std::is_same_v<std::remove_cv_t<T>, GameObject>) {
    return object->AsGameObject();
  } else if constexpr (std::is_base_of_v<Component, T>) {
    Component* component = object->AsComponent();
    return component ? component->As<T>() : nullptr;
  } else {
    return dynamic_cast<T*>(object);
  }
}

}  // namespace engine
