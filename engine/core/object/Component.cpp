/*
 * Answers questions about the owning object through m_gameObject and switches the component on and
 * off. Hooks follow the enabled flag only while the component is created, not being destroyed and
 * on an active object; routines are filed with the world under the component's id, which is how
 * they are stopped together.
 */
#include "engine/core/object/Component.h"

#include "engine/core/app/Log.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/World.h"

namespace engine {

Component::Component(const Component& other) : Object(other), m_kind(other.m_kind), m_enabled(other.m_enabled) {}

Transform& Component::GetTransform() const { return m_gameObject->GetTransform(); }
World& Component::GetWorld() const { return m_gameObject->GetWorld(); }
const std::string& Component::Name() const { return m_gameObject->Name(); }

bool Component::IsActiveAndEnabled() const {
  return m_enabled && m_created && !m_destroying && m_gameObject->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (m_enabled == enabled) return;
  m_enabled = enabled;
  // The flag is stored by now, so toggling under an inactive object changes the setting without
  // running a hook.
  if (!m_created || m_destroying || !m_gameObject->ActiveInHierarchy()) return;
  if (enabled) {
    OnEnable();
    GetWorld().QueueStart(*this);
  } else {
    OnDisable();
  }
}

RoutineId Component::StartRoutine(Routine routine) {
  if (m_destroying || !m_gameObject->ActiveInHierarchy()) {
    LogWarning("a routine cannot start on the inactive object " + Name());
    return 0;
  }
  return GetWorld().Routines().Start(std::move(routine), Id());
}

void Component::StopRoutine(RoutineId id) { GetWorld().Routines().Stop(id); }
void Component::StopAllRoutines() { GetWorld().Routines().StopAll(Id()); }

}  // namespace engine
